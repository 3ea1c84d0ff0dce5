// UI_Map: drawing the mini map and choosing its stage.
#include "lobby/campaign/UI_Map.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/CampaignModels.h"
#include "backend/state/GameDataManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/campaign/CampaignIds.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_StageItem.h"
#include "platform/engine/Log.h"

namespace {

using engine::Log;

// The avatar a stage button shows: the first monster marked as the boss ("BB" or "bb" in its
// symbol), else the last monster; none when the holder has no monsters for that stage.
std::string BossSymbol(const MapInfo* map, std::size_t stage) {
  if (map == nullptr || stage >= map->StageInfoList.size() || !map->StageInfoList[stage]) {
    Log::Warning("UI_Map: no monsters known for stage " + std::to_string(stage + 1));
    return "";
  }
  const std::vector<StageMonster>& monsters = map->StageInfoList[stage]->StageMonsters;
  for (const StageMonster& monster : monsters) {
    if (monster.BoSymbol.find("BB") != std::string::npos || monster.BoSymbol.find("bb") != std::string::npos) {
      return monster.BoSymbol;
    }
  }
  if (monsters.empty()) {
    Log::Warning("UI_Map: stage " + std::to_string(stage + 1) + " has no monsters");
    return "";
  }
  return monsters.back().BoSymbol;
}

int StarsOf(const StagePreview& preview) {
  const std::string& text = preview.stage_history.stage_star;
  const int stars = lobby::campaign::DecimalOrZero(text);
  if (stars == 0 && text != "0" && !text.empty()) {
    Log::Warning("UI_Map: stage " + preview.name + " has unreadable stars '" + text + "'");
  }
  return stars;
}

}  // namespace

int UI_Map::GetStageByName(const std::string& name) {
  return lobby::campaign::StageNumber(name);
}

void UI_Map::Install(int map) {
  // Owned by the view: a view destroyed mid-fetch drops the rest, and the overlay scope takes
  // the overlay down with it.
  engine::Spawn(Draw(map), engine::Ref<UI_Map>(this));
}

engine::Task<void> UI_Map::Draw(int map) {
  const engine::Ref<UI_Map> self(this);
  BusyOverlayScope busy;
  // A drawing that ends after a newer one started is dropped, so the stages and the chests
  // (and their claim) never belong to another map than the one last opened.
  const int generation = ++drawGeneration_;
  isLoadDone = false;
  mapID = map;
  co_await BackendConnection::Instance()->FetchMapInfo(map);
  if (!self || generation != drawGeneration_) co_return;
  currentMapData = GameDataManager::Instance()->currentSelectedMapData;
  DrawStages();
  InstallChests();
  isLoadDone = true;
}

void UI_Map::DrawStages() {
  GameDataManager* holder = GameDataManager::Instance();
  static const std::vector<StagePreview> kNoStages;
  const std::vector<StagePreview>& previews = currentMapData ? currentMapData->list_levels : kNoStages;
  if (previews.size() != stages.size()) {
    Log::Warning("UI_Map: map " + std::to_string(mapID) + " has " + std::to_string(previews.size()) +
                 " stages for " + std::to_string(stages.size()) + " stage buttons");
  }
  const int previewCount = static_cast<int>(previews.size());
  int currentIndex = -1;
  int currentStars = 0;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    UI_StageItem* button = stages[i].Get();
    if (button == nullptr) continue;
    // A button beyond the map's stages stands for nothing.
    button->gameObject()->SetActive(i < previews.size());
    if (i >= previews.size()) continue;
    const StagePreview& preview = previews[i];
    const int stars = StarsOf(preview);
    button->Install(preview.unlocked, stars, preview.name, BossSymbol(holder->MapInfo.get(), i));
    const bool current = currentIndex < 0 && preview.unlocked &&
                         (stars == 0 || GetStageByName(preview.name) == previewCount);
    if (current) {
      currentIndex = static_cast<int>(i);
      currentStars = stars;
      holder->currentStage = GetStageByName(preview.name);
    }
    SetActive(button->selected, current);
  }
  SubscribeStages();
  SetActive(buttonNextMap, currentIndex == 9 && currentStars > 0);
}

void UI_Map::SubscribeStages() {
  // One subscription a button, however often the map is drawn.
  for (auto& [button, id] : stageSubscriptions_) {
    if (UI_StageItem* live = button.Get()) live->onSelect.RemoveListener(id);
  }
  stageSubscriptions_.clear();
  const engine::Ref<UI_Map> self(this);
  for (const engine::Ref<UI_StageItem>& button : stages) {
    if (!button) continue;
    const engine::ListenerId id = button->onSelect.AddListener([self](const std::string& stageId) {
      if (self) self->OnSelectStage(stageId);
    });
    stageSubscriptions_.emplace_back(button, id);
  }
}

void UI_Map::OnSelectStage(const std::string& stageId) {
  SoundsManager::Instance()->PlayButtonSound();
  const auto chosen = std::find_if(stages.begin(), stages.end(), [&](const engine::Ref<UI_StageItem>& button) {
    return button && button->mapID == stageId;
  });
  if (chosen == stages.end()) {
    Log::Warning("UI_Map: no stage button for '" + stageId + "'");
    return;
  }
  for (const engine::Ref<UI_StageItem>& button : stages) {
    if (button) SetActive(button->selected, button == *chosen);
  }
  GameDataManager::Instance()->currentStage = GetStageByName(stageId);
}

void UI_Map::GoToNextMap() {
  if (LobbyLevelSelect* screen = Panel<LobbyLevelSelect>()) {
    screen->BackMiniMapToChapter();
  } else {
    Log::Warning("UI_Map: no LobbyLevelSelect panel to go back to");
  }
}

void UI_Map::OnDestroy() {
  for (auto& [button, id] : stageSubscriptions_) {
    if (UI_StageItem* live = button.Get()) live->onSelect.RemoveListener(id);
  }
  stageSubscriptions_.clear();
}
