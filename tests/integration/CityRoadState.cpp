/*
 * Reads the city's state into text and small values so that callers can compare it or wait on it.
 * One part reads the data store, the rest reads what the scene's controllers and panels show. Both
 * go through the singletons' Instance(), looked up on each call, and a null one gives an empty or
 * neutral answer instead of a failure. The functions only read, and the order in which they are
 * called does not matter.
 */
#include "tests/integration/CityRoadState.h"

#include <fmt/format.h>

#include "city/BuildingCityManage.h"
#include "city/BuildingController.h"
#include "city/BuildingSceneController.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/StorageController.h"
#include "city/TaskInfo.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_CollectIcon.h"
#include "city/UI_ElementalZoneManage.h"
#include "city/UI_FullIcon.h"
#include "city/UI_ResourceNode.h"
#include "city/UI_SkipPopup.h"
#include "city/UI_WorkerNode.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/integration/MainRoadState.h"

namespace main_road {
namespace {

using namespace QV::Building;

// A game object is asked directly, a component through the object that owns it; the choice is made
// at compile time. An empty reference counts as not shown, and so does a control whose parent is
// switched off.
template <class Control>
bool Shown(const engine::Ref<Control>& control) {
  if constexpr (std::is_same_v<Control, engine::GameObject>) {
    return control && control->activeInHierarchy();
  } else {
    return control && control->gameObject()->activeInHierarchy();
  }
}

const char* Word(bool shown) {
  return shown ? "shown" : "hidden";
}

// A completed task may still be kept by its building, so having a task is not enough to count as
// running.
bool TaskRuns(const IBuilding& building) {
  const std::shared_ptr<TaskInfo> task = building.UpgradeTaskOnRunning();
  return task && !task->IsTaskCompleted();
}

// " GOLD_MINE WH ..." for the buildings whose upgrade task runs; " none" when none does.
std::string RunningUpgradeTasks() {
  // Each code brings its own leading space, as " none" does, so the caller appends the result
  // straight after a colon.
  std::string codes;
  const BuildingSceneController* scene = BuildingSceneController::Instance();
  // With no scene controller the zone is null too, so one test covers both cases; the elemental
  // zone below is fetched the same way.
  if (const BuildingCityManage* zone = scene != nullptr ? scene->buildingCityManage.Get() : nullptr) {
    for (const auto& node : zone->listConstructNode) {
      if (!node) continue;
      if (const auto* mine = node->GetComponentInChildren<BuildingController>(true); mine && TaskRuns(*mine))
        codes += " " + mine->BuildingCode();
      // Checked independently of the mine above, so a node holding both kinds of building would
      // report both.
      if (const auto* storage = node->GetComponentInChildren<StorageController>(true); storage && TaskRuns(*storage))
        codes += " WH";
    }
  }
  if (const UI_ElementalZoneManage* zone = scene != nullptr ? scene->elementalZoneManage.Get() : nullptr) {
    for (const auto& temple : zone->listBuilding) {
      if (temple && TaskRuns(*temple)) codes += " " + temple->BuildingCode();
    }
  }
  return codes.empty() ? " none" : codes;
}

}  // namespace

bool CityShown() {
  return UI_BuildingSceneController::Instance() != nullptr;
}

std::string DescribeCityStore() {
  // These are the stored numbers, not the counters on screen; a difference between the two shows
  // up as two differing texts.
  const GameData* store = GameData::Instance();
  if (store == nullptr) return "none";
  std::string text = fmt::format("totals vyre {} gold {} iron {} wood {}; buildings", store->VyreAmount->CurrentAmount,
                                 store->GoldAmount->CurrentAmount, store->IronAmount->CurrentAmount,
                                 store->WoodAmount->CurrentAmount);
  for (const auto& b : store->ListResourceUserBuildings())
    text += fmt::format(" {} {}/{}", b->BuildingCode, b->AvailableResource, b->ResourceMaxCap);
  for (const auto& b : store->ListElementalUserBuildings())
    text += fmt::format(" {} {}/{}", b->BuildingCode, b->AvailableVyre, b->VyreTokenMaxCap);
  // The warehouse part is written only when the store has a record for it, in the order gold,
  // iron, wood.
  if (const auto storage = store->GetStorageUserBuildingData())
    text += fmt::format(" warehouse {}/{}/{}", storage->StoreMaxCapGold, storage->StoreMaxCapIron, storage->StoreMaxCapWood);
  return text;
}

std::string DescribeCityScreen() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  if (root == nullptr) return "";
  // Counter texts are put in quotes so that an empty one still shows as "" in the line.
  std::string screen = "city counters:";
  for (const auto& node : root->listResourceNodes) {
    if (node && node->resourceText) screen += " \"" + node->resourceText->text + "\"";
  }
  if (const UI_WorkerNode* worker = root->workerNodeUI.Get(); worker != nullptr && worker->amountText)
    screen += "; workers \"" + worker->amountText->text + "\"";
  screen += "\ncity buildings:";
  const BuildingSceneController* scene = BuildingSceneController::Instance();
  // Without a zone the heading is still written, just with nothing after it, so the number of
  // lines stays the same.
  if (const BuildingCityManage* zone = scene != nullptr ? scene->buildingCityManage.Get() : nullptr) {
    for (const auto& node : zone->listConstructNode) {
      if (!node) continue;
      // The mine is looked for first; a node is described as a warehouse only when it has none.
      if (const auto* mine = node->GetComponentInChildren<BuildingController>(true)) {
        // The icon itself is tested before its contentNode is read, since a building may have no
        // icon set.
        screen += fmt::format(" {} {} harvest {}", mine->BuildingCode(),
                              mine->BuildingState == ::BuildingState::Active ? "active" : "locked",
                              Word(mine->UICollectIcon && Shown(mine->UICollectIcon->contentNode)));
      } else if (const auto* storage = node->GetComponentInChildren<StorageController>(true)) {
        screen += fmt::format(" WH full {}", Word(storage->UIFullIcon && Shown(storage->UIFullIcon->contentNode)));
      }
    }
  }
  if (const UI_ElementalZoneManage* zone = scene != nullptr ? scene->elementalZoneManage.Get() : nullptr) {
    for (const auto& temple : zone->listBuilding) {
      if (temple)
        screen += fmt::format(" {} {}", temple->BuildingCode(), temple->LockState() ? "locked" : "active");
    }
  }
  screen += "\n";
  // The upgrades running on the client (a task kept and not completed) and the skip popup;
  // their countdowns are left out, as they change every second.
  screen += "city upgrade tasks:" + RunningUpgradeTasks() + "; skip popup " +
            Word(root->GetResourceZoneUI<UI_SkipPopup>() != nullptr &&
                 root->GetResourceZoneUI<UI_SkipPopup>()->IsShowContent()) +
            "\n";
  return screen;
}

bool CityBusyOverlayShown() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  const UI_Progressing* overlay = root != nullptr ? root->GetUI<UI_Progressing>() : nullptr;
  // The overlay panel can exist while idle, so it is its content that decides.
  return overlay != nullptr && Shown(overlay->content);
}

std::optional<ShownBox> ReadCityMessageBox() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  MessageBox* box = root != nullptr ? root->GetUI<MessageBox>() : nullptr;
  // No box and an inactive box both give nullopt. An active box is returned even if a text element
  // is missing, with "" in its place.
  if (box == nullptr || !box->gameObject()->activeInHierarchy()) return std::nullopt;
  return ShownBox{box->titleText ? box->titleText->text : "", box->messageText ? box->messageText->text : ""};
}

}  // namespace main_road
