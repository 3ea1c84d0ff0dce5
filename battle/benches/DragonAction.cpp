/*
 * Maps each named action to the rig method that plays it, so a skill table can hold an action as
 * plain data.
 */
#include "battle/benches/DragonAction.h"

#include "frame/rigs/DragonBodyManager.h"

void PlayDragonAction(DragonBodyManager& dragon, DragonAction action) {
  // There is no default case, so a new action needs its own case here or it plays nothing.
  switch (action) {
    case DragonAction::Hit:
      dragon.Hit();
      break;
    case DragonAction::Attack:
      dragon.Attack();
      break;
    case DragonAction::Buff:
      dragon.Buff();
      break;
    case DragonAction::Skill:
      dragon.Skill();
      break;
    case DragonAction::Ultimate:
      dragon.Ultimate();
      break;
  }
}
