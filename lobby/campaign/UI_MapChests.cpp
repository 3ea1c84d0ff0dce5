// UI_Map: the two star chests, their information and the claim.
#include <optional>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/RewardData.h"
#include "backend/state/GameDataManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_ClaimReward.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/UI_HUD.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_StarChest.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunningMark.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using engine::Log;

void SetInteractable(const engine::Ref<UI_StarChest>& chest, bool interactable) {
  if (chest && chest->claimButton) chest->claimButton->interactable = interactable;
}

}  // namespace

// The pointer leads into currentMapData's own list, so don't keep it across a wait or a new
// drawing, which may replace that record. Only the upper end of index is tested; it must not be
// negative, and the callers pass 0 or 1.
const reward* UI_Map::ChestEntry(int index) const {
  if (currentMapData && index < static_cast<int>(currentMapData->map_reward.size())) {
    return &currentMapData->map_reward[index];
  }
  Log::Warning("UI_Map: map " + std::to_string(mapID) + " has no chest " + std::to_string(index + 1));
  return nullptr;
}

void UI_Map::InstallChests() {
  const int stars = currentMapData ? currentMapData->map_history.stage_star : 0;
  // Position ties everything together: index 0 is the 15-star chest and 1 the 30-star chest, in
  // this table, in map_reward and in the index sent with a claim. Without a map record the stars
  // count as 0.
  const std::pair<UI_StarChest*, int> chests[] = {{chest15.Get(), kFirstChestStars},
                                                  {chest30.Get(), kSecondChestStars}};
  for (int index = 0; index < 2; ++index) {
    auto [chest, needed] = chests[index];
    if (chest == nullptr) continue;
    // A chest the map does not list is drawn shut; a press finds no entry and claims nothing.
    const reward* entry = ChestEntry(index);
    chest->Install(stars, needed, entry != nullptr && entry->claimed);
  }
}

void UI_Map::ClaimChest15() {
  StartClaim(0, kFirstChestStars);
}

void UI_Map::ClaimChest30() {
  StartClaim(1, kSecondChestStars);
}

void UI_Map::StartClaim(int index, int needed) {
  const reward* entry = ChestEntry(index);
  const int stars = currentMapData ? currentMapData->map_history.stage_star : 0;
  // With 17 stars, index 0 passes (17 >= 15) and index 1 does not (17 < 30).
  if (entry != nullptr && !entry->claimed && stars >= needed) {
    engine::Spawn(ClaimChestTask(index), engine::Ref<UI_Map>(this));
  }
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_chapter_chest);
}

engine::Task<void> UI_Map::ClaimChestTask(int rewardIndex) {
  // A second press while a claim is answered would claim the same chest twice.
  if (claiming_) {
    Log::Info("UI_Map: a chest claim is already running");
    co_return;
  }
  const engine::Ref<UI_Map> self(this);
  // Marked only after the test above, which would otherwise see its own mark; leaving by any
  // co_return ends it.
  engine::RunningMark<UI_Map> running(*this, &UI_Map::claiming_);
  BusyOverlayScope busy;
  SetInteractable(chest15, false);
  SetInteractable(chest30, false);

  BackendConnection* gateway = BackendConnection::Instance();
  // Copied because a new Install may change mapID during the waits, while the claim, the log line
  // and the refetch must name the same map.
  const int map = mapID;
  const std::optional<RewardData> rewardData = co_await gateway->ClaimPVEReward(map, rewardIndex);
  // The view may be destroyed during a wait, so this test comes before any member is touched and
  // is repeated after each later wait.
  if (!self) co_return;
  if (!rewardData) {
    Log::Warning("UI_Map: the claim of chest " + std::to_string(rewardIndex + 1) + " of map " +
                 std::to_string(map) + " got no reward");
    InstallChests();  // usable again, as they were
    co_return;
  }
  // Shown before the fetches below, so the reward does not wait for them.
  if (UI_ClaimReward* popup = uI_ClaimReward.Get()) {
    popup->Install(*rewardData);
    popup->gameObject()->SetActive(true);
  }
  co_await gateway->FetchMapInfo(map);
  if (!self) co_return;
  co_await gateway->FetchDataHero();
  if (!self) co_return;
  // InstallChests reads only currentMapData, so the refetched record is taken over first;
  // otherwise the chests would be drawn from the one held before the claim.
  currentMapData = GameDataManager::Instance()->currentSelectedMapData;
  InstallChests();

  // Not awaited, without an owner, as the hub starts its own chains.
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) engine::Spawn(hub->SyncData());
  if (UI_HUD* hud = Panel<UI_HUD>()) hud->RefreshInfomationText();
  if (LobbyLevelSelect* screen = Panel<LobbyLevelSelect>()) {
    engine::Spawn(screen->SyncData(), engine::Ref<LobbyLevelSelect>(screen));
    screen->RefreshTokenInformation();
  }
}

void UI_Map::Show15StarChestInfo() {
  ShowChestInfo(0);
}

void UI_Map::Show30StarChestInfo() {
  ShowChestInfo(1);
}

void UI_Map::ShowChestInfo(int index) {
  const reward* entry = ChestEntry(index);
  // Without an entry the text and the panel stay as they were.
  if (entry == nullptr) return;
  SetText(starChestRewardText, entry->name);
  SetActive(mapRewardInfo, true);
}
