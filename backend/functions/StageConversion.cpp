/*
 * Turns the server's stage record into the StageInfo that the screens use. ToStageInfo builds the
 * full stage with monsters, rewards and stars, while ToMapStage builds a slim entry for a map's
 * list. Both fill a fresh object and touch no shared state, so an exception leaves nothing half
 * stored.
 */
#include "backend/functions/StageConversion.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "platform/json/EnumExtension.h"

namespace backend_functions {

namespace {

// The stars of a stage history: a whole decimal number and nothing else.
int ParseDecimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reads 3x as 3 without an error, so the stop position is compared with the end too.
  // 3 passes, while 3x, an empty text and a number too large for int throw.
  if (text.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
  }
  return value;
}

}  // namespace

StageInfo ToStageInfo(const StageTessor& stage) {
  StageInfo info;
  info.StageID = stage.name;
  for (const demon_data& demon : stage.list_demons) {
    StageMonster monster;
    monster.MonsterID = demon.data.id;
    monster.MonsterName = demon.data.name;
    monster.BoSymbol = demon.data.boSymbol;
    monster.Pos = demon.slotNumber;
    monster.HP = static_cast<float>(demon.data.stat.hp.value);
    monster.MonsterClass = EnumExtension::ParseEnum<DragonClass>(demon.data.class_);
    monster.MonsterElement = EnumExtension::ParseEnum<Element>(demon.data.type);
    info.StageMonsters.push_back(std::move(monster));
  }
  const std::vector<reward>& rewards = stage.stage_reward.rewards;
  if (rewards.empty()) {
    info.StageReward.EXPReward = "0";
    info.StageReward.TokenReward = "0";
  } else {
    // The experience reward, then the token reward; a list of one has no token reward.
    if (rewards.size() < 2) throw std::out_of_range("Index was out of range: the stage has one reward.");
    // Position alone tells the rewards apart; entries after the second are ignored.
    info.StageReward.EXPReward = rewards[0].name;
    info.StageReward.TokenReward = rewards[1].name;
  }
  info.StageHistory.IsUnlock = true;
  info.StageHistory.Stars = ParseDecimal(stage.stage_history.stage_star);
  return info;
}

// The fields not set here keep their defaults. No enum or number is parsed, so a stage that
// ToStageInfo refuses can still be listed.
std::shared_ptr<StageInfo> ToMapStage(const StageTessor& stage) {
  auto info = std::make_shared<StageInfo>();
  info->StageID = stage.name;
  for (const demon_data& demon : stage.list_demons) {
    StageMonster monster;
    monster.MonsterID = demon.data.id;
    monster.MonsterName = demon.data.name;
    monster.BoSymbol = demon.data.boSymbol;
    info->StageMonsters.push_back(std::move(monster));
  }
  return info;
}

}  // namespace backend_functions
