/*
 * Opens, draws and closes a small menu over one building. ShowWith stores the building and
 * compares its position with _targetPosition, which is both the menu's anchor and its open state:
 * the origin means closed. Show draws from the stored building, Hide resets the target, and
 * LateUpdate keeps an open menu in place. The button handlers reach their popups through the zone,
 * so SetUIBuildingManager has to come before them.
 */
#include "city/UI_ActiveMenu.h"

#include <fmt/format.h>

#include <stdexcept>

#include "city/BuildingController.h"
#include "city/CameraController.h"
#include "city/ElementalBuildingController.h"
#include "city/FollowOnCanvas.h"
#include "city/IBuildingUIManage.h"
#include "city/StorageController.h"
#include "city/UI_DetailPopup.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

using engine::Log;

// The one-shot effect of a building: a new effect replaces the current one.
void PlayBuildingSound(const IBuilding& building) {
  SoundsManager* sounds = SoundsManager::Instance();
  if (const auto* resource = dynamic_cast<const BuildingController*>(&building)) {
    switch (resource->buildingResourceInfo.ResourceType) {
      case ResourceType::Gold: sounds->PlayGoldFoundrySound(); return;
      case ResourceType::Iron: sounds->PlayIronMineSound(); return;
      case ResourceType::Wood: sounds->PlayLumberMillSound(); return;
      case ResourceType::Vyre: sounds->PlayWareHouseSound(); return;
    }
    // A resource type outside the four plays nothing.
    return;
  }
  if (dynamic_cast<const StorageController*>(&building) != nullptr) {
    sounds->PlayWareHouseSound();
    return;
  }
  if (const auto* elemental = dynamic_cast<const ElementalBuildingController*>(&building)) {
    switch (elemental->BuildingElement) {
      case ::Element::Fire: sounds->PlayBuildingFireSound(); return;
      case ::Element::Earth: sounds->PlayBuildingSandSound(); return;
      case ::Element::Thunder: sounds->PlayBuildingLightingSound(); return;
      case ::Element::Water: sounds->PlayBuildingIceSound(); return;
      case ::Element::Wood: sounds->PlayBuildingForestSound(); return;
    }
  }
}

// What the menu shows of a building's latest record.
struct MenuLines {
  std::string title;
  bool skip = false;
  bool upgrade = false;
};

// Without a record the title stays empty and both buttons stay off, even for an elemental
// building, because the early return comes before upgradeAlways is used.
MenuLines LinesFor(const IBuilding& building, const engine::LocalDateTime& now) {
  MenuLines lines;
  const ClientUserBuildingData* record = nullptr;
  bool upgradeAlways = false;
  if (const auto* resource = dynamic_cast<const BuildingController*>(&building)) {
    record = resource->UserBuildingData.get();
  } else if (const auto* storage = dynamic_cast<const StorageController*>(&building)) {
    record = storage->UserBuildingData.get();
    if (record != nullptr) lines.title = fmt::format("Warehouse Level {0}", record->BuildingLevel);
  } else if (const auto* elemental = dynamic_cast<const ElementalBuildingController*>(&building)) {
    record = elemental->UserBuildingData.get();
    upgradeAlways = true;
  }
  if (record == nullptr) return lines;
  // Only the warehouse has a title by now; the other kinds take their record's name, so "Mine" at
  // level 3 reads "Mine Level 3".
  if (lines.title.empty()) lines.title = fmt::format("{0} Level {1}", record->BuildingName, record->BuildingLevel);
  // An end 30 seconds ahead enables SKIP; an end equal to now gives 0 and disables it, as does a
  // record with no end time.
  lines.skip = record->NextUpgradeTime && engine::SecondsBetween(now, *record->NextUpgradeTime) > 0;
  lines.upgrade = upgradeAlways || record->TimeUpgrade > 0;
  return lines;
}

// A building that is not an engine component yields the origin, the same value that marks the menu
// as closed.
engine::Vector3 WorldPositionOf(const IBuilding& building) {
  const auto* component = dynamic_cast<const engine::Component*>(&building);
  return component != nullptr ? component->gameObject()->transform().position() : engine::Vector3{};
}

}  // namespace

// The building is held as a component reference and cast back on each call, so one that is gone
// yields null instead of a dangling pointer.
IBuilding* UI_ActiveMenu::ChooseBuilding() const {
  return dynamic_cast<IBuilding*>(building_.Get());
}

IBuildingUIManage* UI_ActiveMenu::Zone() const {
  return dynamic_cast<IBuildingUIManage*>(zone_.Get());
}

void UI_ActiveMenu::SetUIBuildingManager(IBuildingUIManage& manage) {
  zone_ = dynamic_cast<engine::Component*>(&manage);
}

// An argument that holds another type or a null building is ignored, and an open menu stays as it
// is.
void UI_ActiveMenu::ShowWith(const std::any& argument) {
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  if (building == nullptr || *building == nullptr) return;
  building_ = dynamic_cast<engine::Component*>(*building);
  const engine::Vector3 p = WorldPositionOf(**building);
  // Buildings are told apart by position alone, so two must not share one, and none may stand at
  // the origin, which is the closed state. With the menu open at (3, 0, 0), a tap there closes it;
  // a tap on a building at (5, 0, 0) goes on and moves it.
  if (p == _targetPosition) {
    Hide();
    return;
  }
  // Show reads building_, so it has to be set first. The target is stored afterwards, and from
  // then on IsOpen is true.
  Show();
  _targetPosition = p;
  if (!isStatic) PlaceOver(p);
}

void UI_ActiveMenu::Show() {
  IBuilding* building = ChooseBuilding();
  if (building != nullptr) {
    PlayBuildingSound(*building);
    const MenuLines lines = LinesFor(*building, localNow());
    SetText(buildingName, lines.title);
    if (ui::Button* skip = skipButton.Get()) skip->interactable = lines.skip;
    if (ui::Button* upgrade = upgradeButton.Get()) upgrade->interactable = lines.upgrade;
  }
  SetActive(contentNode, true);
}

// building_ is kept, so ChooseBuilding still answers after closing; OnDisable is what clears it.
void UI_ActiveMenu::Hide() {
  SetActive(contentNode, false);
  _targetPosition = {};
  if (SoundsManager::Active()) SoundsManager::Instance()->StopEffectSound();
}

void UI_ActiveMenu::Back() {
  throw std::logic_error("UI_ActiveMenu::Back is not implemented");
}

void UI_ActiveMenu::Next() {
  throw std::logic_error("UI_ActiveMenu::Next is not implemented");
}

// The menu closes even when the zone has no detail popup; that case leaves only a log line.
void UI_ActiveMenu::ShowDetailPopup() {
  IBuildingUIManage* zone = Zone();
  UI_DetailPopup* detail = zone != nullptr ? zone->GetUI<UI_DetailPopup>() : nullptr;
  IBuilding* building = ChooseBuilding();
  if (detail == nullptr) {
    Log::Info("ShowDetailPopup: " + IBuildingUIManage::NoPopupLine("UI_DetailPopup"));
  } else if (building != nullptr) {
    detail->ShowWith(std::any(building));
  }
  Hide();
}

// Whether the upgrade popup came up is not looked at; the menu closes either way.
void UI_ActiveMenu::ShowUpgradePopup() {
  IBuildingUIManage* zone = Zone();
  if (IBuilding* building = ChooseBuilding(); zone != nullptr && building != nullptr) zone->ShowUpgradePopup(*building);
  Hide();
}

// Starts the zone's skip flow rather than a harvest.
void UI_ActiveMenu::ShowHarvestPopup() {
  IBuildingUIManage* zone = Zone();
  IBuilding* building = ChooseBuilding();
  // The camera stays free when no skip popup came up to close it again.
  if (zone != nullptr && building != nullptr && zone->ShowSkipFlow(*building))
    CameraController::SetOpenPopup(_mainCamera.Get(), true);
  Hide();
}

void UI_ActiveMenu::PlaceOver(const engine::Vector3& worldPoint) {
  FollowOnCanvas(*this, _mainCamera.Get(), m_canvasRect.Get(), worldPoint);
}

// The target is a fixed world point, but its place on the canvas shifts as the camera moves, so it
// is worked out again here.
void UI_ActiveMenu::LateUpdate() {
  if (!isStatic && IsOpen()) PlaceOver(_targetPosition);
}

void UI_ActiveMenu::OnDisable() {
  building_ = nullptr;
}

}  // namespace QV::Building
