/*
 * Keeps the installed PlayerSelections in a function-local static, made on first use; installing
 * null puts a new NoPlayerSelections back, so Installed always has an object.
 */
#include "frame/startup/PlayerSelections.h"

#include <utility>

namespace {

std::shared_ptr<PlayerSelections>& Slot() {
  static std::shared_ptr<PlayerSelections> selections = std::make_shared<NoPlayerSelections>();
  return selections;
}

}  // namespace

PlayerSelections& PlayerSelections::Installed() {
  return *Slot();
}

void PlayerSelections::Install(std::shared_ptr<PlayerSelections> selections) {
  Slot() = selections ? std::move(selections) : std::make_shared<NoPlayerSelections>();
}
