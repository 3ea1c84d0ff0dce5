/*
 * Turns the player's level into a slot count and activates that many from the front of
 * constructNode; nothing is deactivated, so a later call can only add slots.
 */
#include "city/ConstructButtonController.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace QV::Building {

int ConstructButtonController::SlotsFor(ResourceType type, int userLevel) {
  // Level 9 gives 1 slot and level 10 gives 2; for gold these become 2 and 4.
  const int slots = userLevel >= 20 ? 3 : userLevel >= 10 ? 2 : 1;
  return type == ResourceType::Gold ? slots * 2 : slots;
}

void ConstructButtonController::UnlockConstructButton(int userLevel) {
  const int wanted = SlotsFor(resourceType, userLevel);
  const int shown = std::min<int>(wanted, static_cast<int>(constructNode.size()));
  if (shown < wanted) {
    engine::Log::Warning("Construct slots: " + gameObject()->name() + " has " + std::to_string(constructNode.size()) +
                         " of the " + std::to_string(wanted) + " slots of level " + std::to_string(userLevel));
  }
  for (int i = 0; i < shown; ++i) {
    if (engine::GameObject* slot = constructNode[static_cast<std::size_t>(i)].Get()) slot->SetActive(true);
  }
}

}  // namespace QV::Building
