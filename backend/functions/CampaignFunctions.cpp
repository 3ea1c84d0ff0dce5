// The gateway's campaign operations: chapter, map and stage fetches, the star-chest claim
// and the campaign battle start. Replies are read with the engine's JSON utility and kept in
// GameDataManager; a reply that cannot be read leaves the holder as it was.
#include <boost/json.hpp>
#include <exception>

#include "backend/BackendConnection.h"
#include "backend/functions/StageConversion.h"
#include "backend/functions/StartedBattle.h"
#include "backend/records/ChapterData.h"
#include "backend/records/MapData.h"
#include "backend/records/PrepareBattleToServer.h"
#include "backend/records/RewardData.h"
#include "backend/records/StageTessor.h"
#include "backend/state/GameDataManager.h"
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

// The number is appended without padding or a range check: 1 gives "WC1", 12 gives "WC12".
std::string ChapterId(int chapter) {
  return "WC" + std::to_string(chapter);
}
// The chapter part is fixed to WC1, so the map number alone tells maps apart: 3 gives "WC1_M3".
std::string MapId(int map) {
  return "WC1_M" + std::to_string(map);
}

}  // namespace

engine::Task<bool> BackendConnection::FetchChapterInfo(int chapterID) {
  std::optional<std::string> reply = co_await SendDataServer2(
      "get_pve_user_chapter", OneKeyRequest("name_of_chapter", ChapterId(chapterID)));
  // The call is awaited before the try, so only failures while reading or storing become false; an
  // exception thrown by the call itself reaches the awaiter.
  try {
    std::optional<ChapterData> chapter = json::JsonUtility::FromJson<ChapterData>(reply);
    if (!chapter) co_return false;
    // A fresh record replaces the old one, so code still holding the earlier pointer keeps its
    // unchanged data.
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

// Asks for stages 1 to 10 one at a time, so StageInfoList ends up in stage order. The first reply
// that gives no record, or that throws while being read or converted, ends the run with false. The
// stages added before it stay in the list: if stage 4 fails, stages 1 to 3 remain.
engine::Task<bool> BackendConnection::FetchMapMonsterInfo(int mapID) {
  GameDataManager* data = GameDataManager::Instance();
  if (!data->MapInfo) data->MapInfo = std::make_shared<::MapInfo>();
  // Screens may hold the map record: it is refilled in place.
  std::shared_ptr<::MapInfo> map = data->MapInfo;
  // Clearing before the first await means a screen sharing this record sees an empty list that
  // grows by one stage per reply.
  map->StageInfoList.clear();
  map->MapID = "M" + std::to_string(mapID);
  for (int stage = 1; stage <= 10; ++stage) {
    std::optional<std::string> reply = co_await SendDataServer2(
        "get_pve_user_stage", OneKeyRequest("name_of_level", PrepareBattleToServer::LevelId(mapID, stage)));
    try {
      std::optional<StageTessor> tessor = json::JsonUtility::FromJson<StageTessor>(reply);
      if (!tessor) co_return false;
      GameDataManager* holder = GameDataManager::Instance();
      // Each pass replaces the holder's StageTessor, which FetchStageInfo also sets, so after a
      // full run it is the record of stage 10. The conversion below reads it from the holder
      // because the local one has been moved from.
      holder->StageTessor = std::make_shared<StageTessor>(std::move(*tessor));
      map->StageInfoList.push_back(backend_functions::ToMapStage(*holder->StageTessor));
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
    // This is replaced before the conversion runs; if the conversion throws, StageTessor is
    // already the new stage while StageInfo is still the previous one.
    holder->StageTessor = std::make_shared<StageTessor>(std::move(*tessor));
    // The selected stage changes only once the whole conversion went through.
    holder->StageInfo = std::make_shared<StageInfo>(backend_functions::ToStageInfo(*holder->StageTessor));
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}

// Hands the reward to the caller and stores nothing. A reply that gives no record and one that
// throws while being read both come back as nullopt.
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

// The formation number travels as teamIndex, and the level id is built by the same LevelId helper
// as the stage fetches. StoreStartedBattle takes the reply and its answer is the result.
engine::Task<bool> BackendConnection::FetchDataBattle(int formationID, int mapID, int stageID) {
  PrepareBattleToServer request;
  request.level_id = PrepareBattleToServer::LevelId(mapID, stageID);
  request.teamIndex = formationID;
  std::optional<std::string> reply = co_await SendDataServer2("start_battle", json::Serialize(request));
  co_return backend_functions::StoreStartedBattle(reply);
}
