/*
 * Fills the activation popup and runs the activation behind its button. ShowWith serves elemental
 * buildings and remembers the target in ChooseBuilding for the later press; the Show overload with
 * a callback serves resource buildings and makes the caller's action the button's own.
 * RunActivation is the gate that admits one activation at a time through activating_. An accepted
 * elemental activation spends through GameData, then refetches the buildings, and the refetch's
 * callback unlocks the building and hides the popup.
 */
#include "city/UI_ConfirmActive.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/state/HeroManager.h"
#include "city/BuildingController.h"
#include "city/BuildingSceneController.h"
#include "city/CameraController.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/UI_ResourceCostItem.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RunningMark.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

const char* ElementalTitle(::Element element) {
  switch (element) {
    case ::Element::Fire: return "Fire Lake";
    case ::Element::Earth: return "Ancient Mountain";
    case ::Element::Thunder: return "Thunder Vortex";
    case ::Element::Water: return "Eternal Spring";
    case ::Element::Wood: return "Tree of Wisdom";
  }
  // Covers a value not listed above. There is no default case, so a compiler with switch warnings
  // can point out an enumerator added later.
  return nullptr;
}

const char* ResourceTitle(ResourceType type) {
  switch (type) {
    case ResourceType::Gold: return "Gold Foundry";
    case ResourceType::Iron: return "Iron Mine";
    case ResourceType::Wood: return "Lumber Mill";
    // With null, Show leaves the title text as it was.
    case ResourceType::Vyre: return nullptr;
  }
  return nullptr;
}

}  // namespace

void UI_ConfirmActive::Show() {
  SetActive(contentNode, true);
  CameraController::SetOpenPopup(_mainCamera.Get(), true);
}

void UI_ConfirmActive::Hide() {
  SetActive(contentNode, false);
  CameraController::SetOpenPopup(_mainCamera.Get(), false);
  ChooseBuilding = nullptr;
}

void UI_ConfirmActive::Back() {
  throw std::logic_error("UI_ConfirmActive::Back is not implemented");
}

void UI_ConfirmActive::Next() {
  throw std::logic_error("UI_ConfirmActive::Next is not implemented");
}

void UI_ConfirmActive::GetBuildingTypeAndCode(const IBuilding& building, int& type, std::string& code) {
  // Both outputs are reset first, so each early return below leaves 0 and an empty code instead of
  // the caller's old values.
  type = 0;
  code.clear();
  const auto* resource = dynamic_cast<const BuildingController*>(&building);
  if (resource == nullptr) return;
  switch (resource->buildingResourceInfo.ResourceType) {
    case ResourceType::Gold: type = 1; code = "GF1"; return;
    case ResourceType::Iron: type = 2; code = "IM1"; return;
    case ResourceType::Wood: type = 3; code = "LM1"; return;
    case ResourceType::Vyre: return;
  }
}

void UI_ConfirmActive::ShowWith(const std::any& argument) {
  IBuilding* const* any = std::any_cast<IBuilding*>(&argument);
  // dynamic_cast on a null pointer gives null, so a wrong argument type, a null building and a
  // resource building all end at the same return, before the popup changes.
  auto* building = any != nullptr ? dynamic_cast<ElementalBuildingController*>(*any) : nullptr;
  if (building == nullptr) return;
  ChooseBuilding = building;
  Show();
  const GameData* store = GameData::Instance();
  std::optional<BuildingInfoServer> row;
  if (store != nullptr) {
    SetSprite(buildingIcon, store->GetElementBuildingSprite(building->BuildingElement));
    // The scene object's name is part of the lookup, and ActivateElemental sends the same name
    // with the spend, so renaming the object affects both.
    row = store->GetBuildingInfoServer(BuildingType::ATTACK, building->gameObject()->name());
  }
  if (const char* fixed = ElementalTitle(building->BuildingElement)) {
    SetText(title, fixed);
    SetText(description, (row ? row->description : std::string()) + "\nUnlock at level 5");
  }
  ui::Button* live = button.Get();
  if (live == nullptr) return;
  const int level = HeroManager::Active() ? HeroManager::Instance()->PlayerHero().Level : 0;
  // The comparison is strict: with the constant at 4, level 4 keeps the button off and level 5
  // turns it on. Without an active HeroManager the level counts as 0, so the button stays off.
  live->interactable = level > kUnlockAboveLevel;
  // The caption is found by position, so it has to remain the button's first child. A missing row
  // shows a cost of 0.
  if (engine::GameObject* caption = live->gameObject()->GetChild(0)) {
    if (auto* text = caption->GetComponent<ui::Text>())
      text->text = fmt::format("{0} <sprite index=0>", row ? row->vyre_cost_active : 0);
  }
}

void UI_ConfirmActive::Show(IBuilding& building, std::function<void()> buttonCallback) {
  if (buttonCallback) {
    if (ui::Button* live = button.Get()) {
      // Without this, a press would also run the action of a building shown earlier. An empty
      // callback skips the block and leaves the listeners as they are.
      live->onClick.RemoveAllListeners();
      live->onClick.AddListener(std::move(buttonCallback));
    }
  }
  const auto* resource = dynamic_cast<const BuildingController*>(&building);
  if (resource == nullptr) return;
  Show();
  int type = 0;
  std::string code;
  GetBuildingTypeAndCode(building, type, code);
  const GameData* store = GameData::Instance();
  const std::optional<BuildingInfoServer> row =
      store != nullptr ? store->GetBuildingInfoServer(static_cast<BuildingType>(type), "") : std::nullopt;
  // A missing row becomes a default record, so the code below can read costs without testing for
  // it.
  const BuildingInfoServer costs = row.value_or(BuildingInfoServer{});
  const std::pair<ResourceType, int> lines[] = {{ResourceType::Gold, costs.gold_cost_active},
                                                {ResourceType::Iron, costs.iron_cost_active},
                                                {ResourceType::Wood, costs.wood_cost_active}};
  // Item and cost are matched by index, and the loop stops at the shorter list. Costs of 500, 0
  // and 200 show items 0 and 2 and hide item 1.
  for (std::size_t i = 0; i < resourceCostItems.size() && i < std::size(lines); ++i) {
    UI_ResourceCostItem* item = resourceCostItems[i].Get();
    if (item == nullptr) continue;
    item->gameObject()->SetActive(lines[i].second > 0);
    item->SetData(lines[i].first, static_cast<float>(lines[i].second));
  }
  const ResourceType kind = resource->buildingResourceInfo.ResourceType;
  if (store != nullptr) SetSprite(buildingIcon, store->GetBuildingSprite(kind));
  if (const char* fixed = ResourceTitle(kind)) SetText(title, fixed);
  SetText(description, costs.description);
}

void UI_ConfirmActive::ClickActiveBuilding() {
  const engine::Ref<ElementalBuildingController> building = ChooseBuilding;
  RunActivation([self = engine::Ref<UI_ConfirmActive>(this), building] {
    return self->ActivateElemental(building);
  });
}

void UI_ConfirmActive::RunActivation(std::function<engine::Task<bool>()> activation) {
  if (activating_ || !activation) return;
  // Set before the task is spawned, not inside it, so a second press is turned away from this
  // moment on.
  activating_ = true;
  engine::Spawn(RunGuarded(std::move(activation)), engine::Ref<UI_ConfirmActive>(this));
}

// The function is taken by value so that it lives in the coroutine frame while its task is
// awaited; a reference would dangle once RunActivation returns. The mark is a local, so it ends on
// a return and on an exception alike.
engine::Task<bool> UI_ConfirmActive::RunGuarded(std::function<engine::Task<bool>()> activation) {
  engine::RunningMark<UI_ConfirmActive> running(*this, &UI_ConfirmActive::activating_);
  co_return co_await activation();
}

engine::Task<bool> UI_ConfirmActive::ActivateElemental(engine::Ref<ElementalBuildingController> building) {
  const engine::Ref<UI_ConfirmActive> self(this);
  GameData* store = GameData::Instance();
  if (store == nullptr || !building) co_return false;
  const bool accepted = co_await store->SpendUserResource(SpendAction::ACTIVE, "", building->gameObject()->name());
  if (!self || !accepted) co_return false;
  if (BuildingSceneController* scene = BuildingSceneController::Instance()) {
    // Unlocking waits for the refetch. Building and popup are checked separately because either
    // may be gone by then while the other still needs its update.
    scene->AsyncUserBuildingData([self, building] {
      if (ElementalBuildingController* live = building.Get()) {
        live->Unlock();
        live->ActiveBuilding();
      }
      if (UI_ConfirmActive* popup = self.Get()) {
        popup->Hide();
        // Stays off until the next ShowWith decides it again from the hero's level.
        if (ui::Button* control = popup->button.Get()) control->interactable = false;
      }
    });
  }
  // Reports the accepted spend; the refetch started above is not awaited.
  co_return true;
}

}  // namespace QV::Building
