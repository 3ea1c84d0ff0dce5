/*
 * Rebuilds a set of cards from the hero's dragons and keeps a Ref to each. A refill replaces the
 * whole set, so pointers taken earlier from Cards must not be kept across it.
 */
#include "city/UI_LeaderCardList.h"

#include "backend/records/DragonInfo.h"
#include "backend/state/HeroManager.h"
#include "city/UI_LeaderDragonCard.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Resources.h"

namespace QV::Building {

void UI_LeaderCardList::InitDragonList(::Element element, const std::function<void(UI_LeaderDragonCard&)>& onSelected) {
  for (const auto& card : cards_) {
    if (UI_LeaderDragonCard* live = card.Get()) engine::Destroy(live->gameObject());
  }
  // Cleared before the checks below, so a fill that cannot go on leaves an empty list instead of
  // the previous element's cards.
  cards_.clear();
  engine::GameObject* parent = container.Get();
  const UI_LeaderDragonCard* source = cardTemplate.Get();
  if (parent == nullptr || source == nullptr || !HeroManager::Active()) return;
  for (const auto& dragon : *HeroManager::Instance()->PlayerHero().ListDragons) {
    if (!dragon || dragon->DragonElement != element) continue;
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), parent);
    copy->SetName("Card_" + dragon->ID);
    // The template is kept hidden, so its copy has to be switched on.
    copy->SetActive(true);
    auto* card = copy->GetComponent<UI_LeaderDragonCard>();
    card->SetDragon(dragon);
    card->DisableCheckbox();
    card->onSelected = onSelected;
    // The copy needs its own listener, which passes this card and not the template to onSelected.
    card->BindSelect();
    cards_.emplace_back(card);
  }
}

void UI_LeaderCardList::ShowDragonInfoButton(bool shown) {
  // Affects only the cards that exist now; a later fill needs the call again.
  for (UI_LeaderDragonCard* card : Cards()) SetActive(card->infoButton, shown);
}

std::vector<UI_LeaderDragonCard*> UI_LeaderCardList::Cards() const {
  std::vector<UI_LeaderDragonCard*> live;
  for (const auto& card : cards_) {
    if (UI_LeaderDragonCard* c = card.Get()) live.push_back(c);
  }
  return live;
}

}  // namespace QV::Building
