/*
 * Shows a building's next level with its costs and runs the upgrade, the way to the skip popup and
 * the choice of a leader dragon. ShowWith takes the zone's registry and then the building, and
 * fills the content by the building's concrete type; each filler also restores a running upgrade
 * and rebinds the button. Upgrade and ConfirmLeader are coroutines that outlast a press, so they
 * keep Refs to the popup and the building and check them after the await. Hide drops both
 * references, and that is how late answers learn that the popup has moved on.
 */
#include "city/UI_UpgradePopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "backend/BackendConnection.h"
#include "backend/records/DragonInfo.h"
#include "backend/state/HeroManager.h"
#include "city/BuildingController.h"
#include "city/BuildingSceneController.h"
#include "city/CityBusyOverlay.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/IBuildingUIManage.h"
#include "city/LogicHelper.h"
#include "city/StorageController.h"
#include "city/TaskInfo.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_ConfirmWorker2.h"
#include "city/UI_DragonList.h"
#include "city/UI_LeaderDragonCard.h"
#include "city/UI_ProgressItem.h"
#include "city/UI_ResourceCostItem.h"
#include "city/UI_SkipPopup.h"
#include "city/UpgradeTimeText.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

using engine::Log;

// Popup amounts follow the current culture, unlike the fixed texts around them.
std::string General(float value) { return engine::Culture::Current().FormatGeneral(value); }

template <class T>
T* At(const std::vector<engine::Ref<T>>& items, std::size_t index) {
  // A scene may wire fewer rows than the code addresses; a missing index gives null, which the
  // callers skip.
  return index < items.size() ? items[index].Get() : nullptr;
}

void ShowItem(UIBase* item, bool shown) {
  if (item == nullptr) return;
  if (shown) {
    item->Show();
  } else {
    item->Hide();
  }
}

const char* ResourceWord(ResourceType type) {
  switch (type) {
    case ResourceType::Vyre: return "Vyre";
    case ResourceType::Gold: return "Gold";
    case ResourceType::Iron: return "Iron";
    case ResourceType::Wood: return "Wood";
  }
  return "";
}

// gain = next - current, clamped into 0..next.
float Gain(float current, float next) { return std::clamp(next - current, 0.0f, std::max(next, 0.0f)); }

// Gives the part of the record that the three building kinds share. The pointer is borrowed from
// the controller, so it must not be kept across an await. Null means no building, an unknown kind
// or a building without a record.
const ClientUserBuildingData* RecordOf(IBuilding* building) {
  if (auto* resource = dynamic_cast<BuildingController*>(building)) return resource->UserBuildingData.get();
  if (auto* storage = dynamic_cast<StorageController*>(building)) return storage->UserBuildingData.get();
  if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building)) return elemental->UserBuildingData.get();
  return nullptr;
}

void HideWorker2Popup() {
  // Goes through the scene's root controller rather than worker2Popup_, so it also works when this
  // popup never bound a team 2 fee or is already gone.
  if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) {
    if (auto* popup = root->GetUI<UI_ConfirmWorker2>()) popup->Hide();
  }
}

}  // namespace

// ---- life cycle ----

void UI_UpgradePopup::Show() {
  SetActive(contentNode, true);
  if (ui::Button* button = upgradeButton.Get()) {
    // Clears what an earlier building left, which may be BindWorker2's confirm step, and keeps
    // repeated Shows from stacking listeners so that one press would upgrade twice.
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref, not this, so a press after the popup is gone does nothing.
    button->onClick.AddListener([self = engine::Ref<UI_UpgradePopup>(this)] {
      if (UI_UpgradePopup* live = self.Get()) live->UpgradeClick();
    });
  }
  SetActive(buttonDragonList, true);
  SetActive(buttonConfirmChooseDragon, false);
}

void UI_UpgradePopup::Hide() {
  SetActive(contentNode, false);
  // The list is reached through the registry, so it must be hidden before uiManage_ is cleared
  // below.
  if (IBuildingUIManage* zone = UIManage()) {
    if (auto* list = zone->GetUI<UI_DragonList>()) list->Hide();
  }
  // From here Holds is false for the old building, so an upgrade or leader answer still on its way
  // does not redraw the closed popup.
  chooseBuilding_ = {};
  uiManage_ = {};
}

void UI_UpgradePopup::Back() { throw std::logic_error("UI_UpgradePopup::Back is not implemented"); }
void UI_UpgradePopup::Next() { throw std::logic_error("UI_UpgradePopup::Next is not implemented"); }

bool UI_UpgradePopup::IsShowContent() const {
  const engine::GameObject* content = contentNode.Get();
  return content != nullptr && content->activeInHierarchy();
}

IBuilding* UI_UpgradePopup::ChooseBuilding() const { return dynamic_cast<IBuilding*>(chooseBuilding_.Get()); }
IBuildingUIManage* UI_UpgradePopup::UIManage() const { return dynamic_cast<IBuildingUIManage*>(uiManage_.Get()); }
bool UI_UpgradePopup::Holds(const engine::Component* building) const {
  // The null test matters when the popup holds nothing: Get() is then null too, and null would
  // match null.
  return building != nullptr && chooseBuilding_.Get() == building;
}

void UI_UpgradePopup::ShowWith(const std::any& argument) {
  // Runs for both calls, so the plain upgrade listener is back before a filler may replace it with
  // the team 2 one.
  Show();
  // The registry has to be sent before the building: ResolveLeader, reached from the building
  // call, finds the dragon list through it.
  if (IBuildingUIManage* const* zone = std::any_cast<IBuildingUIManage*>(&argument)) {
    uiManage_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(*zone));
    return;
  }
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  if (building == nullptr || *building == nullptr) return;
  chooseBuilding_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(*building));
  if (auto* resource = dynamic_cast<BuildingController*>(*building)) {
    SetBuildingData(*resource);
  } else if (auto* storage = dynamic_cast<StorageController*>(*building)) {
    SetStorageData(*storage);
  } else if (auto* elemental = dynamic_cast<ElementalBuildingController*>(*building)) {
    // Goes first because the icon and the bonus marks below depend on the ChooseDragon it settles.
    ResolveLeader(*elemental);
    SetSprite(buildingIcon, ChooseDragon ? ChooseDragon->Avatar : engine::Sprite{});
    SetElementalBuildingData(*elemental);
  }
}

bool UI_UpgradePopup::OpenIn(IBuildingUIManage& zone, IBuilding& building) {
  UI_UpgradePopup* popup = zone.GetUI<UI_UpgradePopup>();
  if (popup == nullptr) {
    engine::Log::Info("ShowUpgradePopup: " + IBuildingUIManage::NoPopupLine("UI_UpgradePopup"));
    return false;
  }
  // Each any is built from a reference to the interface, which gives the exact pointer type that
  // ShowWith casts to.
  popup->ShowWith(std::any(&zone));
  popup->ShowWith(std::any(&building));
  return true;
}

bool UI_UpgradePopup::OpenSkipIn(IBuildingUIManage& zone, IBuilding& building) {
  // The upgrade popup is opened first because OnSkipClick takes building and registry from it.
  if (!OpenIn(zone, building)) return false;
  // May return without opening anything, for instance when no upgrade is running, so the result is
  // read from the skip popup itself.
  zone.GetUI<UI_UpgradePopup>()->OnSkipClick();
  // The camera stays frozen only while a skip popup is up to close.
  const UI_SkipPopup* skip = zone.GetUI<UI_SkipPopup>();
  return skip != nullptr && skip->IsShowContent();
}

void UI_UpgradePopup::RefreshIn(IBuildingUIManage& zone, IBuilding& building) {
  UI_UpgradePopup* popup = zone.GetUI<UI_UpgradePopup>();
  // A refresh does not open a closed popup. An open one is refilled with the building given,
  // whichever it showed before.
  if (popup == nullptr || !popup->IsShowContent()) return;
  popup->ShowWith(std::any(&zone));
  popup->ShowWith(std::any(&building));
}

// ---- buttons ----

void UI_UpgradePopup::IsUpgradeButtonEnable(bool enable) {
  // The two controls are opposites: the skip button shows exactly when upgrading is disabled.
  if (ui::Button* button = upgradeButton.Get()) button->interactable = enable;
  SetActive(skipButton, !enable);
}

void UI_UpgradePopup::ShowSkipCountdown(std::int64_t seconds) {
  ui::Button* skip = skipButton.Get();
  if (skip == nullptr) return;
  // Inactive children are searched too, so the label is found even while it is hidden.
  if (auto* text = skip->gameObject()->GetComponentInChildren<ui::Text>(/*includeInactive=*/true))
    text->text = SkipCountdownText(seconds);
}

void UI_UpgradePopup::Update() {
  // Polled while the popup updates, so the end of an upgrade needs no event: once the task is gone
  // or completed, the upgrade button comes back and the skip button goes.
  IBuilding* building = ChooseBuilding();
  const std::shared_ptr<TaskInfo> task = building != nullptr ? building->UpgradeTaskOnRunning() : nullptr;
  if (!task || task->IsTaskCompleted()) {
    IsUpgradeButtonEnable(true);
    return;
  }
  const std::int32_t left = task->CrrDuration();
  // Below one second the label keeps its last text until the task completes.
  if (left >= 1) ShowSkipCountdown(left);
}

std::int64_t UI_UpgradePopup::RemainingSeconds(const ClientUserBuildingData& record) const {
  // An unknown end counts as no time left. A known end that has passed gives a negative number,
  // which callers must handle.
  if (!record.NextUpgradeTime) return 0;
  return engine::SecondsBetween(localNow(), *record.NextUpgradeTime);
}

void UI_UpgradePopup::RestoreRunningUpgrade(IBuilding& building, const ClientUserBuildingData& record) {
  // The record keeps only the end time, so a running upgrade is rebuilt as a task that starts now
  // and lasts what is left: an end 90 seconds ahead gives a 90 second task.
  const std::int64_t remaining = RemainingSeconds(record);
  if (remaining <= 0) return;
  SetActive(skipButton, true);
  auto task = std::make_shared<TaskInfo>(static_cast<std::int32_t>(remaining), localNow());
  ShowSkipCountdown(remaining);
  if (ui::Button* button = upgradeButton.Get()) button->interactable = false;
  // The fillers call this before they ask UpgradeTaskOnRunning for the button state, so that a
  // restored task can count there.
  building.RunUpgradeTask(std::move(task));
}

void UI_UpgradePopup::BindWorker2(const ClientUserBuildingData& record, bool withCode) {
  // Reset before the early returns, so the fee of an earlier building cannot carry over.
  worker2Fee_ = 0;
  const UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  // Each return from here on leaves the plain listener from Show in place, except those after the
  // listeners are removed.
  if (root == nullptr || !root->IsWorker2() || root->IsWorkerFull()) return;
  const GameData* store = GameData::Instance();
  const auto row = store != nullptr ? store->GetBuildingInfoServer(record.BuildingType, withCode ? record.BuildingCode : "")
                                    : std::nullopt;
  if (!row) {
    Log::Warning("UI_UpgradePopup: no building table row for " + record.BuildingCode + "; no worker-2 fee");
    return;
  }
  // Seconds of upgrade one Vyre buys on team 2; the fee is counted in whole seconds from here.
  const std::int64_t secondsPerVyre = std::llround(static_cast<double>(row->builder_2_fee_divier) * 3600.0);
  // Also catches a divider that rounds to nothing: 0.0001 hours is 0.36 seconds, which becomes 0.
  // The division below needs a positive number.
  if (secondsPerVyre <= 0) {
    Log::Warning(fmt::format("UI_UpgradePopup: worker-2 fee divider {} of {} is 0 or below; the plain upgrade stays",
                             row->builder_2_fee_divier, record.BuildingCode));
    return;
  }
  // An upgrade shorter than the time one Vyre buys would cost 0, so it stays a plain one. A
  // maximum level record, with TimeUpgrade 0, ends here too.
  if (secondsPerVyre > record.TimeUpgrade) return;
  // Whole Vyre, rounded down: a divider of 0.5 gives 1800 seconds per Vyre, so 7200 seconds cost 4
  // and 8000 also cost 4.
  worker2Fee_ = static_cast<int>(record.TimeUpgrade / secondsPerVyre);
  worker2Popup_ = root->GetUI<UI_ConfirmWorker2>();
  ui::Button* button = upgradeButton.Get();
  if (button == nullptr) return;
  // The plain listener must go, or one press would start the upgrade and ask for confirmation at
  // once.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self = engine::Ref<UI_UpgradePopup>(this)] {
    UI_UpgradePopup* live = self.Get();
    if (live == nullptr) return;
    UI_ConfirmWorker2* popup = live->worker2Popup_.Get();
    if (popup == nullptr) {
      Log::Info("UpgradeClick: " + IBuildingUIManage::NoPopupLine("UI_ConfirmWorker2"));
      return;
    }
    popup->Show();
    // The fee is read at the press, and the upgrade starts only from the callback handed over
    // here.
    popup->SetInfo(live->worker2Fee_, [self] {
      if (UI_UpgradePopup* again = self.Get()) again->UpgradeClick();
    });
  });
}

// ---- content ----

void UI_UpgradePopup::SetBuildingData(BuildingController& building) {
  const ResourceUserBuildingData* record = building.UserBuildingData.get();
  if (record == nullptr) {
    Log::Warning("UI_UpgradePopup: the building has no record");
    return;
  }
  // A resource building uses two rows, production and capacity. The third is hidden because the
  // warehouse filler shows all three.
  ShowItem(At(progressItems, 2), false);
  ShowItem(At(progressItems, 1), true);
  ShowItem(At(progressItems, 0), true);
  const ResourceType type = building.BuildingResourceInfo().ResourceType;
  if (const GameData* store = GameData::Instance()) SetSprite(buildingIcon, store->GetBuildingSprite(type));

  const float rate = record->ProductivityRate;
  const float nextRate = static_cast<float>(record->NextProductivityRate);
  // Current 5000 and next 7500 give +2500; a next value of 0 or one below the current gives +0,
  // not a negative gain.
  const float rateGain = Gain(rate, nextRate);
  const float cap = static_cast<float>(record->ResourceMaxCap);
  const float nextCap = static_cast<float>(record->NextResourceMaxCap);
  const float capGain = Gain(cap, nextCap);
  const char* word = ResourceWord(type);
  std::string capacityLine;
  std::string rateLine;
  // A TimeUpgrade of 0 marks the maximum level: the title then names no next level and the lines
  // drop their gains.
  if (record->TimeUpgrade != 0) {
    SetText(titleText, record->BuildingName + fmt::format("\n<size=60%>Level {} -> Level {}", record->BuildingLevel,
                                                          record->BuildingLevel + 1));
    capacityLine = fmt::format("{} Capacity: {} (+{})", word, General(cap), General(capGain));
    rateLine = fmt::format("Production rate: {} (+{}) per hour", General(rate), General(rateGain));
    SetText(upgradeTime, UpgradeTimeLine(record->TimeUpgrade));
  } else {
    SetText(titleText, record->BuildingName + fmt::format("\n<size=60%>Level {}(Max Level)", record->BuildingLevel));
    capacityLine = fmt::format("{} Capacity: {}", word, General(cap));
    rateLine = fmt::format("Production rate: {} per hour", General(rate));
    SetText(upgradeTime, "Max Level");
  }
  if (UI_ProgressItem* row = At(progressItems, 0)) row->SetUpgradeInfo(rateLine, rate, nextRate, nextRate);
  if (UI_ProgressItem* row = At(progressItems, 1)) row->SetUpgradeInfo(capacityLine, cap, nextCap, nextCap);

  ShowItem(At(resourceCostItems, 2), false);
  ShowItem(At(resourceCostItems, 1), false);
  RestoreRunningUpgrade(building, *record);
  // All four lines start hidden, and the loop below brings back only those with a cost.
  ShowItem(At(resourceCostItems, 0), false);
  ShowItem(At(resourceCostItems, 3), false);
  const struct {
    // Index into resourceCostItems. The line's own type must agree, because SetData ignores an
    // amount for another resource.
    std::size_t line;
    ResourceType type;
    std::int32_t cost;
  } costs[] = {{0, ResourceType::Gold, record->NextGoldCostUpgrade},
               {1, ResourceType::Iron, record->NextIronCostUpgrade},
               {2, ResourceType::Wood, record->NextWoodCostUpgrade}};
  for (const auto& cost : costs) {
    UI_ResourceCostItem* line = At(resourceCostItems, cost.line);
    if (line == nullptr || cost.cost <= 0) continue;
    line->Show();
    line->SetData(cost.type, static_cast<float>(cost.cost));
  }
  // Resource buildings are looked up in the table by type alone.
  BindWorker2(*record, /*withCode=*/false);
  // Comes last and settles both buttons by the building's task, whatever the earlier steps set.
  IsUpgradeButtonEnable(building.UpgradeTaskOnRunning() == nullptr);
}

void UI_UpgradePopup::SetStorageData(StorageController& building) {
  const StorageUserBuildingData* record = building.UserBuildingData.get();
  if (record == nullptr) {
    Log::Warning("UI_UpgradePopup: the warehouse has no record");
    return;
  }
  SetText(upgradeTime, UpgradeTimeLine(record->TimeUpgrade));
  for (std::size_t row = 0; row < 3; ++row) ShowItem(At(progressItems, 2 - row), true);
  if (const GameData* store = GameData::Instance()) SetSprite(buildingIcon, store->GetBuildingSprite(ResourceType::Vyre));

  // As for resource buildings, a TimeUpgrade of 0 means that there is no next level.
  const bool canUpgrade = record->TimeUpgrade != 0;
  if (canUpgrade) {
    SetText(titleText, record->BuildingName + fmt::format("\n<size=60%>Level {} -> Level {}", record->BuildingLevel,
                                                          record->BuildingLevel + 1));
  } else {
    SetText(titleText, record->BuildingName + fmt::format("\n<size=60%>Level {}(Max Level)", record->BuildingLevel));
  }
  // Row i fills both cost line i and progress row i, so the scene's lists must run gold, iron,
  // wood.
  const struct {
    const char* word;
    ResourceType type;
    std::int32_t cap;
    std::int32_t next;
    std::int32_t cost;
  } rows[] = {{"Gold", ResourceType::Gold, record->StoreMaxCapGold, record->NextStoreMaxCapGold, record->NextGoldCostUpgrade},
              {"Iron", ResourceType::Iron, record->StoreMaxCapIron, record->NextStoreMaxCapIron, record->NextIronCostUpgrade},
              {"Wood", ResourceType::Wood, record->StoreMaxCapWood, record->NextStoreMaxCapWood, record->NextWoodCostUpgrade}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& r = rows[i];
    const float cap = static_cast<float>(r.cap);
    const float next = static_cast<float>(r.next);
    const std::string line = canUpgrade ? fmt::format("{} Capacity: {}(+{})", r.word, General(cap), General(Gain(cap, next)))
                                        : fmt::format("{} Capacity: {}", r.word, General(cap));
    if (UI_ResourceCostItem* costLine = At(resourceCostItems, i)) {
      // Unlike a resource building's lines, these show for a cost of 0 too; at the maximum level
      // they are all hidden.
      ShowItem(costLine, canUpgrade);
      if (canUpgrade) costLine->SetData(r.type, static_cast<float>(r.cost));
    }
    if (UI_ProgressItem* row = At(progressItems, i)) row->SetUpgradeInfo(line, cap, next, next);
  }
  RestoreRunningUpgrade(building, *record);
  if (ui::Button* skip = skipButton.Get()) skip->interactable = true;
  BindWorker2(*record, /*withCode=*/true);
  IsUpgradeButtonEnable(building.UpgradeTaskOnRunning() == nullptr);
}

void UI_UpgradePopup::SetElementalBuildingData(ElementalBuildingController& building) {
  const ElementalUserBuildingData* record = building.UserBuildingData.get();
  if (record == nullptr) {
    Log::Warning("UI_UpgradePopup: the elemental building has no record");
    return;
  }
  SetText(titleText, record->BuildingName + fmt::format("\n<size=60%>Level {}", record->BuildingLevel));
  ShowItem(At(progressItems, 0), true);
  // The marks appear only when the chosen dragon is the leader on record, not for a pick that is
  // still unconfirmed.
  ShowBonusMarks(ChooseDragon && ChooseDragon->ID == record->UserDragonId);
  SetText(skillLevel, fmt::format("{}/{}", record->AttBonus, kMaxAttackBonus));
  SetText(skillNameText, "Power of " + record->UpgradeAttackName);
  const bool canUpgrade = record->TimeUpgrade != 0;
  SetActive(resourceCostZone, canUpgrade);
  // An upgrade adds one point until the maximum; at the maximum the line reads (+0).
  const std::int32_t bonusGain = record->AttBonus < kMaxAttackBonus ? 1 : 0;
  std::string attackLine;
  std::string expLine;
  if (canUpgrade) {
    attackLine = fmt::format("Attack Bonus: {}(+{})", record->AttBonus, bonusGain);
    expLine = fmt::format("Exp: {}(+{})/{}", record->BuildingExp, record->ExpGetUpgrade, record->MaxExp);
    SetText(upgradeTime, UpgradeTimeLine(record->TimeUpgrade));
  } else {
    attackLine = fmt::format("Attack Bonus: {}", record->AttBonus);
    expLine = fmt::format("Exp: {}/{}", record->BuildingExp, record->MaxExp);
    SetText(upgradeTime, "<size=70%>To be updated</size>");
  }
  const struct {
    ResourceType type;
    float cost;
  } costs[] = {{ResourceType::Vyre, record->NextVyreCostUpgrade},
               {ResourceType::Gold, static_cast<float>(record->NextGoldCostUpgrade)},
               {ResourceType::Iron, static_cast<float>(record->NextIronCostUpgrade)},
               {ResourceType::Wood, static_cast<float>(record->NextWoodCostUpgrade)}};
  for (std::size_t i = 0; i < 4; ++i) {
    UI_ResourceCostItem* line = At(resourceCostItems, i);
    if (line == nullptr) continue;
    // The lines are hidden one by one as well as through resourceCostZone, which a scene may leave
    // unset.
    ShowItem(line, canUpgrade);
    if (canUpgrade) line->SetData(costs[i].type, costs[i].cost);
  }
  if (UI_ProgressItem* row = At(progressItems, 0))
    row->SetUpgradeInfo(attackLine, static_cast<float>(record->AttBonus), static_cast<float>(bonusGain),
                        static_cast<float>(kMaxAttackBonus));
  if (UI_ProgressItem* row = At(progressItems, 1))
    row->SetUpgradeInfo(expLine, static_cast<float>(record->BuildingExp), static_cast<float>(record->ExpGetUpgrade),
                        static_cast<float>(record->MaxExp));
  RestoreRunningUpgrade(building, *record);
  BindWorker2(*record, /*withCode=*/true);
  IsUpgradeButtonEnable(building.UpgradeTaskOnRunning() == nullptr);
}

void UI_UpgradePopup::ShowBonusMarks(bool shown) {
  for (const auto& mark : bonusAtt) SetActive(mark, shown);
  // The plain frame and the bonus marks replace each other.
  SetActive(oldFrame, !shown);
}

// ---- upgrade ----

void UI_UpgradePopup::UpgradeClick() {
  // Both the upgrade button and the team 2 confirmation end up here, so one flag covers a second
  // press from either.
  if (upgrading_) return;
  engine::Spawn(Upgrade(), engine::Ref<UI_UpgradePopup>(this));
}

engine::Task<void> UI_UpgradePopup::Upgrade() {
  IBuilding* building = ChooseBuilding();
  const ClientUserBuildingData* record = RecordOf(building);
  // Checked before upgrading_ is raised, so this exit has no flag to take down.
  if (building == nullptr || record == nullptr) {
    Log::Warning("UpgradeClick: no building to upgrade");
    HideWorker2Popup();
    co_return;
  }
  const engine::Ref<UI_UpgradePopup> self(this);
  // Holds the building the spend is for; chooseBuilding_ may name another one, or none, by the
  // time the answer comes.
  const engine::Ref<engine::Component> target = chooseBuilding_;
  // Made before the await, so the task's time runs from the press and the wait for the spend
  // counts towards the upgrade. It is also the last use of record, which is not read after the
  // await.
  auto task = std::make_shared<TaskInfo>(record->TimeUpgrade, localNow());
  // The controller gets the popup's choice before CheckEnoughResource is called on it.
  if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building)) elemental->ChooseDragon = ChooseDragon;
  upgrading_ = true;
  bool accepted = false;
  try {
    // Lives only as long as the try block, so the overlay object ends with the spend, whether that
    // returns or throws.
    CityBusyOverlay busy;
    accepted = co_await building->CheckEnoughResource();
  } catch (...) {
    // Lowered on failure too, or UpgradeClick would ignore later presses; self is tested because
    // the popup may have been destroyed.
    if (self) upgrading_ = false;
    HideWorker2Popup();
    throw;
  }
  // From here on members are used, which needs the popup to exist still.
  if (!self) co_return;
  upgrading_ = false;
  // The building may have gone with its scene while the spend ran.
  IBuilding* live = dynamic_cast<IBuilding*>(target.Get());
  // A refused spend changes nothing on the building; only the team 2 popup is closed.
  if (accepted && live != nullptr) {
    live->UpgradeBuilding(0, 0, 0, 0);
    live->RunUpgradeTask(task);
    if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) root->UpdateResourceNode();
    // The building upgrades whatever the popup shows now. Its buttons are touched only if it still
    // holds that building, so another building's state is not overwritten.
    if (Holds(target.Get())) {
      if (ui::Button* button = upgradeButton.Get()) button->interactable = false;
      SetActive(skipButton, true);
      const std::int32_t left = task->CrrDuration();
      if (left >= 1) ShowSkipCountdown(left);
    }
    CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::upgrade_building_success);
  }
  HideWorker2Popup();
}

// ---- skip ----

void UI_UpgradePopup::OnSkipClick() {
  IBuildingUIManage* zone = UIManage();
  UI_SkipPopup* skip = zone != nullptr ? zone->GetUI<UI_SkipPopup>() : nullptr;
  IBuilding* building = ChooseBuilding();
  const ClientUserBuildingData* record = RecordOf(building);
  // There is nothing to skip without a running task, so the press passes silently.
  if (building == nullptr || record == nullptr || !building->UpgradeTaskOnRunning()) return;
  // The fee depends on the end time in the record, which can still be absent right after an
  // upgrade was accepted.
  if (!record->NextUpgradeTime) {
    Log::Info("OnSkipClick: the upgrade's end is not known until the next fetch");
    return;
  }
  if (skip == nullptr) {
    Log::Info("OnSkipClick: " + IBuildingUIManage::NoPopupLine("UI_SkipPopup"));
    return;
  }
  // Type and code form the table key: the warehouse by default, ATTACK with the building's code
  // for an elemental one, and the record's own type for a resource building. The code stays empty
  // for the last and the first.
  BuildingType type = BuildingType::WAREHOUSE;
  std::string code;
  if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building)) {
    type = BuildingType::ATTACK;
    code = elemental->BuildingCode();
  } else if (dynamic_cast<BuildingController*>(building) != nullptr) {
    type = record->BuildingType;
  }
  // An end that has passed counts as 0 seconds left, so the fee is not worked out from a negative
  // time.
  const std::int64_t remaining = std::max<std::int64_t>(RemainingSeconds(*record), 0);
  const GameData* store = GameData::Instance();
  const auto row = store != nullptr ? store->GetBuildingInfoServer(type, code) : std::nullopt;
  if (!row) Log::Warning("OnSkipClick: no building table row for " + record->BuildingCode);
  float fee = 0;
  // fee is passed in as 0 and filled by the call. The upper bound keeps the narrowing to 32 bits
  // in range.
  const bool canSkip = LogicHelper::CheckSkipCondition(static_cast<std::int32_t>(std::min<std::int64_t>(remaining, INT32_MAX)),
                                                       row ? row->time_skip_fee_divier : 0, fee);
  // The building must be set before SetInformation, which takes the name, picture and table row
  // from it.
  skip->ShowWith(std::any(building));
  skip->ShowWith(std::any(zone));
  // A part of a Vyre is charged as a whole one: 2.1 becomes 3, while 0 stays 0 and reads as free.
  skip->SetInformation(static_cast<int>(std::ceil(fee)), canSkip);
}

// ---- leader dragon ----

void UI_UpgradePopup::UpdateDragon(const std::string& dragonId) {
  // Cleared first, so an id that is not among the player's dragons leaves no leader instead of the
  // previous one.
  ChooseDragon = nullptr;
  if (!HeroManager::Active()) return;
  for (const auto& dragon : *HeroManager::Instance()->PlayerHero().ListDragons) {
    if (dragon && dragon->ID == dragonId) {
      ChooseDragon = dragon;
      return;
    }
  }
}

void UI_UpgradePopup::ChangeDragonLeaderClick() {
  IBuildingUIManage* zone = UIManage();
  UI_DragonList* list = zone != nullptr ? zone->GetUI<UI_DragonList>() : nullptr;
  if (list == nullptr) {
    Log::Info("ChangeDragonLeaderClick: " + IBuildingUIManage::NoPopupLine("UI_DragonList"));
    return;
  }
  // Registry first, then building, the same order this popup needs.
  list->ShowWith(std::any(zone));
  if (IBuilding* building = ChooseBuilding()) list->ShowWith(std::any(building));
}

void UI_UpgradePopup::HideDragonList() {
  IBuildingUIManage* zone = UIManage();
  if (UI_DragonList* list = zone != nullptr ? zone->GetUI<UI_DragonList>() : nullptr) list->Hide();
}

void UI_UpgradePopup::ResolveLeader(ElementalBuildingController& building) {
  const ElementalUserBuildingData* record = building.UserBuildingData.get();
  if (record == nullptr) return;
  // A leader on record wins over any earlier pick. It is looked up among the player's dragons, and
  // nothing is sent.
  if (!record->UserDragonId.empty()) {
    UpdateDragon(record->UserDragonId);
    SetActive(buildingIcon, true);
    if (ui::Button* button = buttonDragonList.Get()) button->interactable = true;
    return;
  }
  // The list is given the building and hidden at once, so that its cards can be read below without
  // it staying open.
  ChangeDragonLeaderClick();
  HideDragonList();
  SetActive(buildingIcon, true);
  // A dragon already chosen that has the building's element stays the choice, and no request is
  // made.
  if (ChooseDragon && ChooseDragon->DragonElement == building.BuildingElement) return;
  IBuildingUIManage* zone = UIManage();
  const UI_DragonList* list = zone != nullptr ? zone->GetUI<UI_DragonList>() : nullptr;
  const auto cards = list != nullptr ? list->DragonRecruitList() : std::vector<UI_LeaderDragonCard*>{};
  // With no card to offer there can be no leader, so the icon and the button that opens the list
  // are switched off. Testing for empty first keeps front() valid.
  if (cards.empty() || !cards.front()->Dragon) {
    ChooseDragon = nullptr;
    if (ui::Button* button = buttonDragonList.Get()) button->interactable = false;
    SetActive(buildingIcon, false);
    return;
  }
  if (ui::Button* button = buttonDragonList.Get()) button->interactable = true;
  // The first card becomes the default leader.
  ChooseDragon = cards.front()->Dragon;
  // Sent without waiting: a refusal shows nothing and the record keeps no leader.
  if (GameData* store = GameData::Instance())
    engine::Spawn(store->ChooseDragonLeader(ChooseDragon->ID, record->UserBuildingId), engine::Ref<UI_UpgradePopup>(this));
}

void UI_UpgradePopup::OnDragonClicked(const std::shared_ptr<DragonInfo>& dragon) {
  // A click changes only what the popup shows; the server hears of it in ConfirmLeader. A null
  // dragon clears the icon, the marks and the confirm button.
  SetSprite(buildingIcon, dragon ? dragon->Avatar : engine::Sprite{});
  ChooseDragon = dragon;
  ShowBonusMarks(dragon && dragon->attackBonus > 0);
  // A pick is only sent from the confirm control, so it shows once there is one.
  SetActive(buttonConfirmChooseDragon, dragon != nullptr);
}

void UI_UpgradePopup::OnConfirmChooseDragonClick() {
  // Stays up until the leader request and the dragon fetch that follows it have ended.
  if (confirmingLeader_) return;
  engine::Spawn(ConfirmLeader(), engine::Ref<UI_UpgradePopup>(this));
}

engine::Task<void> UI_UpgradePopup::ConfirmLeader() {
  auto* building = dynamic_cast<ElementalBuildingController*>(ChooseBuilding());
  GameData* store = GameData::Instance();
  if (building == nullptr || store == nullptr) co_return;
  const engine::Ref<UI_UpgradePopup> self(this);
  const engine::Ref<ElementalBuildingController> target(building);
  // Kept apart from the popup because Hide clears uiManage_, and the callback below needs the
  // registry later.
  const engine::Ref<engine::Component> zone = uiManage_;
  // Both ids are copied now, so a new pick during the await does not change what is sent. No
  // dragon chosen sends an empty id.
  const std::string buildingId = building->UserBuildingData ? building->UserBuildingData->UserBuildingId : "";
  const std::string dragonId = ChooseDragon ? ChooseDragon->ID : "";
  confirmingLeader_ = true;
  bool accepted = false;
  try {
    CityBusyOverlay busy;
    accepted = co_await store->ChooseDragonLeader(dragonId, buildingId);
    // The dragons are fetched again only after the server took the choice, still under the overlay
    // and the flag.
    if (accepted && BackendConnection::Instance() != nullptr) (void)co_await BackendConnection::Instance()->FetchDataDragon();
  } catch (...) {
    if (self) confirmingLeader_ = false;
    throw;
  }
  if (!self) co_return;
  confirmingLeader_ = false;
  if (accepted) {
    if (BuildingSceneController* scene = BuildingSceneController::Instance()) {
      // The callback may run after this coroutine has ended, so it captures Refs by value and
      // tests each one again.
      scene->AsyncUserBuildingData([self, target, zone] {
        UI_UpgradePopup* live = self.Get();
        ElementalBuildingController* shown = target.Get();
        auto* registry = dynamic_cast<IBuildingUIManage*>(zone.Get());
        // Only when the popup still shows that building: a closed popup stays closed.
        if (live == nullptr || shown == nullptr || registry == nullptr || !live->Holds(shown)) return;
        // Goes through ShowWith rather than one filler, so the leader is resolved again from the
        // building's record.
        live->ShowWith(std::any(registry));
        live->ShowWith(std::any(static_cast<IBuilding*>(shown)));
      });
    }
  }
  // Holds is false for a null target, so the dereference below is reached only with a live
  // building that is still shown.
  if (!Holds(target.Get())) co_return;
  HideDragonList();
  // Redraws right away, after a refusal too, from the record as it stands; the callback above
  // brings the fetched one.
  SetElementalBuildingData(*target.Get());
}

}  // namespace QV::Building
