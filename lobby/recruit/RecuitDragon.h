#pragma once
// RecuitDragon: adds the next dragon of the scene-set dragon catalogue (DragonManager's
// ListOfDragon) to the player hero's dragons in memory, without a server call, at most 3 per
// process. Nothing in the game calls it; a scene may bind it. The next dragon fetch replaces
// the list.
#include "backend/records/DragonInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class RecuitDragon : public engine::Behaviour {
 public:
  static constexpr int kMostPerProcess = 3;

  // Dragons recruited so far in this process.
  static inline int CountDragon = 0;
  // Raised after every RecuitRandomDragon, whether a dragon was added or not; nothing listens.
  static inline engine::Event<> OnRecuitedDragon;

  // Adds the catalogue dragon at index CountDragon while fewer than three were added; a
  // catalogue without that dragon adds nothing.
  void RecuitRandomDragon();
  // The dragon unchanged.
  static DragonInfo RandomDragonStat(DragonInfo dragon) { return dragon; }
};
