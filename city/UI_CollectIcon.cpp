/*
 * Binds a harvest icon to a building and carries one tap through to the refreshed city. ShowWith
 * stores the target and prepares its sprite and effect; a tap runs OnButtonClick, which awaits the
 * building's harvest and, once accepted, swaps the content for the "+N" label and calls Rise. The
 * end of the rise puts the label back and asks the scene controller to fetch the buildings again.
 * Two flags gate the tap: harvesting_ during the wait for the answer, IsClick from acceptance
 * until the next Show. The icon may be destroyed during either wait, so callbacks hold it through
 * engine::Ref and check it first.
 */
#include "city/UI_CollectIcon.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "city/BuildingController.h"
#include "city/BuildingSceneController.h"
#include "city/ElementalBuildingController.h"
#include "city/FollowOnCanvas.h"
#include "city/GameData.h"
#include "frame/rigs/BuildingAnimManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

constexpr engine::Color kFullTint{1, 0, 0, 1};

engine::Sprite ResourceSprite(ResourceType type) {
  const GameData* store = GameData::Instance();
  return store != nullptr ? store->GetResourceSprite(type) : engine::Sprite{};
}

}  // namespace

void UI_CollectIcon::Start() {
  if (ui::Button* button = collectButton.Get()) {
    // The listener captures a Ref instead of a raw this, so a tap delivered after the icon is gone
    // finds null and does nothing.
    button->onClick.AddListener([self = engine::Ref<UI_CollectIcon>(this)] {
      if (UI_CollectIcon* live = self.Get()) engine::Spawn(live->OnButtonClick(), self);
    });
  }
}

void UI_CollectIcon::Show() {
  SetActive(contentNode, true);
  SetActive(amountEarnNode, false);
  // Makes the icon tappable again after a harvest. harvesting_ is left alone, so showing the icon
  // during a pending harvest does not let a second one start.
  IsClick = false;
}

void UI_CollectIcon::Hide() {
  SetActive(contentNode, false);
  SetActive(amountEarnNode, false);
}

void UI_CollectIcon::Back() {
  throw std::logic_error("UI_CollectIcon::Back is not implemented");
}

void UI_CollectIcon::Next() {
  throw std::logic_error("UI_CollectIcon::Next is not implemented");
}

IBuilding* UI_CollectIcon::TargetBuilding() const {
  // The Ref is typed on engine::Component, so the interface is reached by a cast across the class;
  // an empty Ref gives null here.
  return dynamic_cast<IBuilding*>(targetBuilding_.Get());
}

void UI_CollectIcon::ShowWith(const std::any& argument) {
  ResourceType type = ResourceType::Gold;
  // The pointer form of any_cast returns null on a mismatch instead of throwing. The stored type
  // must be exactly IBuilding*: an any made from a BuildingController* does not match.
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  if (auto* resource = building != nullptr ? dynamic_cast<BuildingController*>(*building) : nullptr) {
    Show();
    type = resource->BuildingResourceInfo().ResourceType;
    SetSprite(resourceImage, ResourceSprite(type));
    targetBuilding_ = engine::Ref<engine::Component>(resource);
    _targetPosition = resource->gameObject()->transform().position();
  } else if (auto* elemental = building != nullptr ? dynamic_cast<ElementalBuildingController*>(*building) : nullptr) {
    Show();
    type = elemental->BuildingResourceInfo.ResourceType;
    SetSprite(resourceImage, ResourceSprite(type));
    targetBuilding_ = engine::Ref<engine::Component>(elemental);
    // Placed once: the elemental zone is a UI layer that does not pan.
    gameObject()->transform().SetPosition(elemental->gameObject()->transform().position());
  }
  ReplaceHarvestEffect(type);
}

void UI_CollectIcon::ReplaceHarvestEffect(ResourceType type) {
  engine::GameObject* holder = harvestObject.Get();
  if (holder == nullptr) return;
  // Counting down keeps the remaining indices valid whether a child leaves the holder at once or
  // at the end of the frame.
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i));
  const GameData* store = GameData::Instance();
  const engine::Ref<engine::GameObject> effect = store != nullptr ? store->GetHarvestEffect(type) : engine::Ref<engine::GameObject>{};
  if (!effect) return;
  engine::GameObject* copy = engine::Instantiate(effect.Get(), holder);
  // The copy gets a zero offset and unit scale, so it sits on the holder whatever transform the
  // source object carried.
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({1, 1, 1});
}

// Changes the colour of the image on the button's own object and nothing else, so a full
// building's icon still takes taps. The tint lasts until UnFull.
void UI_CollectIcon::Full() {
  if (ui::Button* button = collectButton.Get()) {
    if (auto* image = button->gameObject()->GetComponent<ui::Image>()) image->color = kFullTint;
  }
}

void UI_CollectIcon::UnFull() {
  if (ui::Button* button = collectButton.Get()) {
    if (auto* image = button->gameObject()->GetComponent<ui::Image>()) image->color = engine::Color::white();
  }
}

engine::Task<void> UI_CollectIcon::OnButtonClick() {
  // A second tap during the wait would send another harvest, and one during the rise would read
  // the label's position halfway up as its starting point.
  if (IsClick || harvesting_) co_return;
  IBuilding* building = TargetBuilding();
  if (building == nullptr) co_return;
  // The amount the server reported (not clamped to the cap), noted before the harvest
  // replaces the record.
  float amount = 0;
  ResourceType type = ResourceType::Gold;
  if (auto* resource = dynamic_cast<BuildingController*>(building)) {
    if (resource->UserBuildingData) amount = static_cast<float>(resource->UserBuildingData->AvailableResource);
    type = resource->BuildingResourceInfo().ResourceType;
  } else if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building)) {
    if (elemental->UserBuildingData) amount = elemental->UserBuildingData->AvailableVyre;
    type = elemental->BuildingResourceInfo.ResourceType;
  }
  // Taken before the co_await because this may be destroyed while the coroutine is suspended;
  // after it, members are touched once self has been checked.
  const engine::Ref<UI_CollectIcon> self(this);
  harvesting_ = true;
  bool accepted = false;
  try {
    accepted = co_await building->HarvestBuilding();
  } catch (...) {
    // The flag is cleared before the exception travels on, so a harvest that failed leaves the
    // icon tappable.
    if (self) harvesting_ = false;
    throw;
  }
  if (!self) co_return;
  harvesting_ = false;
  if (!accepted) co_return;

  IsClick = true;
  Hide();
  SetActive(amountEarnNode, true);
  SetSprite(icon, ResourceSprite(type));
  // Rounded down and printed as an integer: 12.9 shows "+12".
  SetText(amountText, "+" + std::to_string(static_cast<long long>(std::floor(amount))));
  const ui::RectTransform* rise = amountEarnTransform.Get();
  // Read before the tween moves the label, so that the end of the rise can put it back for the
  // next harvest.
  const engine::Vector2 from = rise != nullptr ? rise->anchoredPosition : engine::Vector2{};
  if (engine::GameObject* holder = harvestObject.Get()) {
    holder->SetActive(true);
    if (holder->childCount() > 0) {
      // The newest copy: one replaced in this very frame is still there until the frame ends.
      engine::GameObject* effect = holder->GetChild(holder->childCount() - 1);
      effect->SetActive(true);
      if (auto* clip = effect->GetComponentInChildren<BuildingAnimManager>()) clip->BuildingPlayOneTime();
    }
  }
  Rise(from);
}

void UI_CollectIcon::Rise(engine::Vector2 from) {
  ui::RectTransform* rise = amountEarnTransform.Get();
  // Shared by the tween's completion and by the case without a label transform, so the buildings
  // are fetched again in both.
  const auto end = [self = engine::Ref<UI_CollectIcon>(this), from] {
    UI_CollectIcon* live = self.Get();
    if (live == nullptr) return;
    SetActive(live->harvestObject, false);
    if (ui::RectTransform* rect = live->amountEarnTransform.Get()) rect->anchoredPosition = from;
    SetActive(live->amountEarnNode, false);
    if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->AsyncUserBuildingData();
  };
  if (rise == nullptr) {
    end();
    return;
  }
  // The goal is absolute: a label starting at y 20 ends at 70, then end returns it to 20.
  tween::DOAnchorPosY(rise, from.y + kRise, kRiseSeconds)->SetEase(tween::Ease::OutSine).OnComplete(end);
}

void UI_CollectIcon::LateUpdate() {
  FollowOnCanvas(*this, targetCamera.Get(), m_canvasRect.Get(), _targetPosition);
}

void UI_CollectIcon::OnDisable() {
  // Cut short without its end: no effect hidden, no resync.
  if (ui::RectTransform* rise = amountEarnTransform.Get()) tween::Kill(rise, /*complete=*/false);
}

}  // namespace QV::Building
