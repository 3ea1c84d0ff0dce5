#include "lobby/campaign/UI_Chapter.h"

#include <cstddef>

#include "backend/BackendConnection.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/ChapterData.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/campaign/CampaignIds.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_MapItem.h"
#include "platform/engine/Log.h"

using engine::Log;

void UI_Chapter::Install(int chapterID) {
  // Owned by the view: a view destroyed mid-fetch drops the rest.
  engine::Spawn(Draw(chapterID), engine::Ref<UI_Chapter>(this));
}

void UI_Chapter::InstallAgain() {
  Install(GameDataManager::Instance()->currentChapter);
}

engine::Task<void> UI_Chapter::Draw(int chapterID) {
  const engine::Ref<UI_Chapter> self(this);
  BusyOverlayScope busy;
  isLoadDone = false;
  // Not tested: the chapter is drawn from what the holder holds after the fetch.
  co_await BackendConnection::Instance()->FetchChapterInfo(chapterID);
  if (!self) co_return;

  const std::shared_ptr<ChapterData> chapter = GameDataManager::Instance()->currentSelectedChapterData;
  if (!chapter) Log::Warning("UI_Chapter: no record of chapter " + std::to_string(chapterID));
  const std::vector<MapStatus> noMaps;
  const std::vector<MapStatus>& entries = chapter ? chapter->list_maps : noMaps;
  const int currentMap = chapter ? ChapterData::GetMapByName(chapter->chapter_history.current_map) : 0;
  if (entries.size() != maps.size()) {
    Log::Warning("UI_Chapter: chapter " + std::to_string(chapterID) + " lists " + std::to_string(entries.size()) +
                 " maps for " + std::to_string(maps.size()) + " map buttons");
  }
  Unsubscribe();
  const engine::Ref<UI_Chapter> owner(this);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    UI_MapItem* button = maps[i].Get();
    if (button == nullptr) continue;
    const int number = static_cast<int>(i) + 1;
    // A button the record does not list is a map the player cannot open yet.
    const bool listed = i < entries.size();
    button->Install(lobby::campaign::MapButtonId(number), !listed || !entries[i].unlocked, currentMap == number,
                    listed ? entries[i].star : 0);
    const engine::ListenerId id = button->onClick.AddListener([owner](const std::string& mapID) {
      if (owner) owner->OnClickMap(mapID);
    });
    mapSubscriptions_.emplace_back(maps[i], id);
  }
  isLoadDone = true;
}

void UI_Chapter::OnClickMap(const std::string& mapID) {
  engine::Spawn(OpenMap(mapID), engine::Ref<UI_Chapter>(this));
}

engine::Task<void> UI_Chapter::OpenMap(std::string mapID) {
  const int map = ChapterData::GetMapByName(mapID);
  if (map <= 0) {
    Log::Warning("UI_Chapter: '" + mapID + "' names no map");
    co_return;
  }
  const engine::Ref<UI_Chapter> self(this);
  GameDataManager* holder = GameDataManager::Instance();
  holder->currentMap = map;
  BusyOverlayScope busy;
  // The fetch empties the held stages before it refills them; one that fails puts back the
  // monsters held before, so the stage buttons show what they showed.
  const MapInfo kept = holder->MapInfo ? *holder->MapInfo : MapInfo{};
  const bool fetched = co_await BackendConnection::Instance()->FetchMapMonsterInfo(map);
  if (!self) co_return;
  if (!fetched) {
    Log::Warning("UI_Chapter: the monsters of map " + std::to_string(map) + " could not be fetched");
    if (holder->MapInfo) *holder->MapInfo = kept;
  }
  // The mini map's drawing shows the overlay again and takes it down at its end.
  busy.End();
  if (UI_Map* mini = miniMap.Get()) {
    mini->gameObject()->SetActive(true);
    mini->Install(map);
  } else {
    Log::Warning("UI_Chapter: no mini map to open map " + std::to_string(map) + " on");
  }
  gameObject()->SetActive(false);
}

void UI_Chapter::OnDisable() {
  Unsubscribe();
}

void UI_Chapter::Unsubscribe() {
  for (auto& [button, id] : mapSubscriptions_) {
    if (UI_MapItem* live = button.Get()) live->onClick.RemoveListener(id);
  }
  mapSubscriptions_.clear();
}
