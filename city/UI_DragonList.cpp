/*
 * Fills two views of leader cards for one element and keeps a single selection mark across both.
 * ShowWith takes either the zone manager, stored as the registry, or a building, whose element
 * goes to Show. The cards call back into OnSelectedDragon, which reaches the upgrade popup through
 * that registry. Hide drops the registry, so the manager has to be passed again before later picks
 * reach the popup.
 */
#include "city/UI_DragonList.h"

#include <stdexcept>

#include "city/ElementalBuildingController.h"
#include "city/IBuildingUIManage.h"
#include "city/UI_ElementalZoneManage.h"
#include "city/UI_LeaderCardList.h"
#include "city/UI_LeaderDragonCard.h"
#include "city/UI_UpgradePopup.h"
#include "frame/ui/PanelAccess.h"

namespace QV::Building {

void UI_DragonList::Show() { throw std::logic_error("UI_DragonList::Show needs an element"); }
void UI_DragonList::Back() { throw std::logic_error("UI_DragonList::Back is not implemented"); }
void UI_DragonList::Next() { throw std::logic_error("UI_DragonList::Next is not implemented"); }

void UI_DragonList::Show(::Element element) {
  SetActive(contentNode, true);
  // The cards keep this callback, so it holds a Ref instead of a bare this: a press after the list
  // is destroyed does nothing.
  const auto onSelected = [self = engine::Ref<UI_DragonList>(this)](UI_LeaderDragonCard& card) {
    if (UI_DragonList* live = self.Get()) live->OnSelectedDragon(card);
  };
  for (const auto& view : {dragonListPanel, dragonListPanelExpand}) {
    if (UI_LeaderCardList* list = view.Get()) list->InitDragonList(element, onSelected);
  }
  // The fill above makes new cards, so their info buttons can be hidden only after it.
  for (const auto& view : {dragonListPanel, dragonListPanelExpand}) {
    if (UI_LeaderCardList* list = view.Get()) list->ShowDragonInfoButton(false);
  }
}

void UI_DragonList::ShowWith(const std::any& argument) {
  // any_cast matches the stored type exactly: a pointer wrapped as a derived class matches neither
  // branch and is ignored.
  if (IBuildingUIManage* const* zone = std::any_cast<IBuildingUIManage*>(&argument)) {
    if (auto* elemental = dynamic_cast<UI_ElementalZoneManage*>(*zone)) uiManage_ = engine::Ref<engine::Component>(elemental);
    return;
  }
  if (IBuilding* const* building = std::any_cast<IBuilding*>(&argument)) {
    if (auto* elemental = dynamic_cast<ElementalBuildingController*>(*building)) Show(elemental->BuildingElement);
  }
}

void UI_DragonList::Hide() {
  SetActive(contentNode, false);
  uiManage_ = {};
}

bool UI_DragonList::IsShowContent() const {
  const engine::GameObject* content = contentNode.Get();
  return content != nullptr && content->activeInHierarchy();
}

UI_LeaderDragonCard* UI_DragonList::ChooseDragon() const { return chooseDragon_.Get(); }

IBuildingUIManage* UI_DragonList::UIManage() const { return dynamic_cast<IBuildingUIManage*>(uiManage_.Get()); }

std::vector<UI_LeaderDragonCard*> UI_DragonList::DragonRecruitList() const {
  const UI_LeaderCardList* list = dragonListPanel.Get();
  return list != nullptr ? list->Cards() : std::vector<UI_LeaderDragonCard*>{};
}

void UI_DragonList::OnSelectedDragon(UI_LeaderDragonCard& card) {
  // Unmarking comes before marking, so picking the marked card again leaves it marked.
  if (UI_LeaderDragonCard* previous = chooseDragon_.Get()) previous->DisableCheckbox();
  IBuildingUIManage* zone = UIManage();
  if (auto* popup = zone != nullptr ? zone->GetUI<UI_UpgradePopup>() : nullptr) popup->OnDragonClicked(card.Dragon);
  chooseDragon_ = engine::Ref<UI_LeaderDragonCard>(&card);
  card.EnableCheckbox();
}

}  // namespace QV::Building
