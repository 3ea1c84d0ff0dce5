/*
 * Composes stage ids without zero padding: map 1, stage 3 gives "WC1_M1_ST3".
 */
#include "backend/records/PrepareBattleToServer.h"

std::string PrepareBattleToServer::LevelId(int map, int stage) {
  return "WC1_M" + std::to_string(map) + "_ST" + std::to_string(stage);
}
