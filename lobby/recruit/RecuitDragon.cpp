/*
 * Walks the dragon catalogue with a process-wide counter and adds one entry per call to the hero's
 * list.
 */
#include "lobby/recruit/RecuitDragon.h"

#include <cstddef>

#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "platform/engine/Log.h"

void RecuitDragon::RecuitRandomDragon() {
  if (CountDragon < kMostPerProcess) {
    const auto& catalogue = DragonManager::Instance()->ListOfDragon();
    const auto index = static_cast<std::size_t>(CountDragon);
    if (index < catalogue.size() && catalogue[index]) {
      HeroManager::Instance()->PlayerHero().ListDragons->push_back(catalogue[index]);
      // Counted only after a successful add, so a call that found no dragon leaves the same index
      // for the next one.
      ++CountDragon;
    } else {
      engine::Log::Warning("RecuitRandomDragon: no catalogue dragon at " + std::to_string(index));
    }
  }
  if (OnRecuitedDragon.listenerCount() > 0) OnRecuitedDragon.Invoke();
}
