#pragma once
// UI_Map: the mini map of one map: its ten stage buttons with their stars and locks, the
// stage the fight will start (preselected: the first unlocked stage without stars, or the
// last stage once every stage has stars, which also shows the next-map button), and the
// 15-star and 30-star chests.
//
// Drawing fetches the map ("get_pve_user_map") and draws from what the game-data holder
// holds afterwards; the monsters of its stages come from the holder's MapInfo, fetched by the
// chapter view before. A stage list, monster list or chest list shorter or longer than the
// buttons is drawn as far as both go and logged. A chest claim ("claim_pve_map_reward") runs
// once at a time; a refused claim changes nothing and leaves the chests usable. The busy
// overlay comes down on every path; a view destroyed meanwhile drops the rest.
//
// Files by aspect: UI_Map.cpp (drawing and the stage choice), UI_MapChests.cpp (the chests).
#include <memory>
#include <string>
#include <vector>

#include "backend/records/MapData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

class UI_ClaimReward;
class UI_StageItem;
class UI_StarChest;

namespace ui {
class Text;
}

class UI_Map : public engine::Behaviour {
 public:
  static constexpr int kFirstChestStars = 15;
  static constexpr int kSecondChestStars = 30;

  // Draws map mapID (a map number); returns at the first wait.
  void Install(int mapID);
  // A stage button's selection: that stage marked alone and made the holder's currentStage.
  void OnSelectStage(const std::string& stageId);
  // The chests' presses: a claim only when unclaimed with enough stars; the analytics event
  // "open_chapter_chest" in every case.
  void ClaimChest15();
  void ClaimChest30();
  engine::Task<void> ClaimChestTask(int rewardIndex);
  void Show15StarChestInfo();
  void Show30StarChestInfo();
  // Back to the chapter view, drawn again, where the next map is chosen.
  void GoToNextMap();
  static int GetStageByName(const std::string& name);

  // Scene-set.
  std::vector<engine::Ref<UI_StageItem>> stages;  // stage order
  engine::Ref<UI_StarChest> chest15;
  engine::Ref<UI_StarChest> chest30;
  engine::Ref<ui::Text> starChestRewardText;
  engine::Ref<engine::GameObject> mapRewardInfo;
  engine::Ref<engine::GameObject> buttonNextMap;
  engine::Ref<UI_ClaimReward> uI_ClaimReward;

  std::shared_ptr<MapData> currentMapData;
  int mapID = 0;
  bool isLoadDone = false;
  bool IsClaiming() const { return claiming_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> Draw(int map);
  void DrawStages();
  void SubscribeStages();
  void InstallChests();
  // The chest entry of the shown map at index, or none (logged) when the map has fewer.
  const reward* ChestEntry(int index) const;
  void ShowChestInfo(int index);
  void StartClaim(int index, int needed);

  std::vector<std::pair<engine::Ref<UI_StageItem>, engine::ListenerId>> stageSubscriptions_;
  bool claiming_ = false;
  int drawGeneration_ = 0;
};
