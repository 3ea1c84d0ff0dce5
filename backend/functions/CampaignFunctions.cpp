// The gateway's campaign operations: chapter, map and stage fetches, the star-chest claim
// and the campaign battle start. Replies are read with the engine's JSON utility and kept in
// GameDataManager; a reply that cannot be read leaves the holder as it was.
#include <boost/json.hpp>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "backend/BackendConnection.h"
#include "backend/functions/StartedBattle.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/ChapterData.h"
#include "backend/records/MapData.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/PrepareBattleToServer.h"
#include "backend/records/RewardData.h"
#include "backend/records/StageTessor.h"
#include "backend/state/GameDataManager.h"
#include "platform/json/EnumExtension.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using engine::Log;

namespace {

// A request of one text member, written compact and escaped: {"name_of_map":"WC1_M3"}.
std::string OneKeyRequest(std::string_view key, const std::string& value) {
  boost::json::object request;
  request[key] = value;
  return boost::json::serialize(request);
}

std::string ChapterId(int chapter) {
  return "WC" + std::to_string(chapter);
}
std::string MapId(int map) {
  return "WC1_M" + std::to_string(map);
}

int ParseDecimal(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
  }
  return value;
}

// The selected stage made from a stage reply; throws on anything it cannot convert.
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
    info.StageReward.EXPReward = rewards[0].name;
    info.StageReward.TokenReward = rewards[1].name;
  }
  info.StageHistory.IsUnlock = true;
  info.StageHistory.Stars = ParseDecimal(stage.stage_history.stage_star);
  return info;
}

// One entry of a map's stage list: the id and the monsters' id, name and symbol only.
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

}  // namespace

engine::Task<bool> BackendConnection::FetchChapterInfo(int chapterID) {
  std::optional<std::string> reply = co_await SendDataServer2(
      "get_pve_user_chapter", OneKeyRequest("name_of_chapter", ChapterId(chapterID)));
  try {
    std::optional<ChapterData> chapter = json::JsonUtility::FromJson<ChapterData>(reply);
    if (!chapter) co_return false;
    GameDataManager::Instance()->currentSelectedChapterData =
        std::make_shared<ChapterData>(std::move(*chapter));
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}

engine::Task<bool> BackendConnection::FetchMapInfo(int mapID) {
  std::optional<std::string> reply =
      co_await SendDataServer2("get_pve_user_map", OneKeyRequest("name_of_map", MapId(mapID)));
  try {
    std::optional<MapData> map = json::JsonUtility::FromJson<MapData>(reply);
    if (!map) co_return false;
    GameDataManager::Instance()->currentSelectedMapData = std::make_shared<MapData>(std::move(*map));
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}

engine::Task<bool> BackendConnection::FetchMapMonsterInfo(int mapID) {
  GameDataManager* data = GameDataManager::Instance();
  if (!data->MapInfo) data->MapInfo = std::make_shared<::MapInfo>();
  // Screens may hold the map record: it is refilled in place.
  std::shared_ptr<::MapInfo> map = data->MapInfo;
  map->StageInfoList.clear();
  map->MapID = "M" + std::to_string(mapID);
  for (int stage = 1; stage <= 10; ++stage) {
    std::optional<std::string> reply = co_await SendDataServer2(
        "get_pve_user_stage", OneKeyRequest("name_of_level", PrepareBattleToServer::LevelId(mapID, stage)));
    try {
      std::optional<StageTessor> tessor = json::JsonUtility::FromJson<StageTessor>(reply);
      if (!tessor) co_return false;
      GameDataManager* holder = GameDataManager::Instance();
      holder->StageTessor = std::make_shared<StageTessor>(std::move(*tessor));
      map->StageInfoList.push_back(ToMapStage(*holder->StageTessor));
    } catch (const std::exception&) {
      co_return false;
    }
  }
  co_return true;
}

engine::Task<bool> BackendConnection::FetchStageInfo(int mapID, int stageID) {
  const std::string request = OneKeyRequest("name_of_level", PrepareBattleToServer::LevelId(mapID, stageID));
  Log::Info("json stage info = " + request);
  std::optional<std::string> reply = co_await SendDataServer2("get_pve_user_stage", request);
  try {
    std::optional<StageTessor> tessor = json::JsonUtility::FromJson<StageTessor>(reply);
    if (!tessor) co_return false;
    GameDataManager* holder = GameDataManager::Instance();
    holder->StageTessor = std::make_shared<StageTessor>(std::move(*tessor));
    // The selected stage changes only once the whole conversion went through.
    holder->StageInfo = std::make_shared<StageInfo>(ToStageInfo(*holder->StageTessor));
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}

engine::Task<std::optional<RewardData>> BackendConnection::ClaimPVEReward(int mapID, int rewaredIndex) {
  ClaimChestServerStruct request;
  request.name_of_map = MapId(mapID);
  request.map_reward_index = rewaredIndex;
  std::optional<std::string> reply =
      co_await SendDataServer2("claim_pve_map_reward", json::Serialize(request));
  try {
    co_return json::JsonUtility::FromJson<RewardData>(reply);
  } catch (const std::exception&) {
  }
  co_return std::nullopt;
}

engine::Task<bool> BackendConnection::FetchDataBattle(int formationID, int mapID, int stageID) {
  PrepareBattleToServer request;
  request.level_id = PrepareBattleToServer::LevelId(mapID, stageID);
  request.teamIndex = formationID;
  std::optional<std::string> reply = co_await SendDataServer2("start_battle", json::Serialize(request));
  co_return backend_functions::StoreStartedBattle(reply);
}
