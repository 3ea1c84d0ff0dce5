#pragma once
// Puts a stored battle where scene "Battle" reads it: the reply as the holder's battle, its
// opponents as the stage (or the arena opponent), its team as the formation, and each team
// dragon the hero lacks added to the hero's list with a rig from the dragon catalogue. The
// scene can then be opened as after a fight the server answered.
#include <string>

#include "backend/records/StoredBattle.h"

namespace battle {

void StoreBattle(const StoredBattle& stored);

}  // namespace battle
