/*
 * Turns dragon records into cards cloned from one template under the list view. Three entry points
 * choose the records, and one private step destroys the former cards, then fills m_List with the
 * new ones. The marking calls walk m_List, so they reach the cards of the latest build. Scrolling
 * touches just the scroll view.
 */
#include "lobby/dragons/UI_DragonListPanel.h"

#include <algorithm>

#include "backend/state/HeroManager.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// The hero's own list by reference, or a shared empty one while the hero has none. The reference
// is good just until that list is replaced, so callers copy what they need before making cards.
const DragonInfoList& PlayerDragons() {
  static const DragonInfoList none;
  const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  return dragons ? *dragons : none;
}

}  // namespace

void UI_DragonListPanel::InitDragonList() {
  // A copy: a fetch may replace the hero's list while the cards are made.
  const DragonInfoList all = PlayerDragons();
  Build(all);
}

void UI_DragonListPanel::InitDragonList(Element element) {
  DragonInfoList ofElement;
  for (const std::shared_ptr<DragonInfo>& dragon : PlayerDragons()) {
    if (dragon && dragon->DragonElement == element) ofElement.push_back(dragon);
  }
  Build(ofElement);
}

void UI_DragonListPanel::InitDragonList(const DragonInfoList& dragons) {
  // Copied in case the caller passes the hero's own list, which could be replaced during the
  // build.
  const DragonInfoList given = dragons;
  Build(given);
}

void UI_DragonListPanel::Build(const DragonInfoList& dragons) {
  for (auto it = m_List.rbegin(); it != m_List.rend(); ++it) {
    if (DragonRecuitItem* card = it->Get()) engine::Destroy(card->gameObject());
  }
  // Emptied before the template check, so a build that stops there leaves no references to
  // destroyed cards.
  m_List.clear();
  DragonRecuitItem* source = cardTemplate.Get();
  engine::GameObject* parent = DragonListContent();
  if (source == nullptr || parent == nullptr) {
    if (!dragons.empty()) engine::Log::Warning("InitDragonList: no card template or list view; no cards");
    return;
  }
  for (const std::shared_ptr<DragonInfo>& dragon : dragons) {
    // A null record uses up no number: dragons A, null, B give cards numbered 1 and 2.
    if (!dragon) continue;
    DragonRecuitItem* card = engine::Instantiate(source, parent);
    if (card == nullptr) continue;
    // Numbered in list order, so each card has a path of its own.
    card->gameObject()->SetName(source->gameObject()->name() + std::to_string(m_List.size() + 1));
    card->gameObject()->SetActive(true);
    card->SetInfo(dragon);
    m_List.emplace_back(card);
  }
}

void UI_DragonListPanel::ShowDragonInfoButton(bool state) {
  for (const engine::Ref<DragonRecuitItem>& card : m_List) {
    if (card) card->ShowInfoButton(state);
  }
}

void UI_DragonListPanel::RemoveHighlight() {
  for (const engine::Ref<DragonRecuitItem>& card : m_List) {
    if (card) card->DisableCheckbox();
  }
}

void UI_DragonListPanel::ScrollUp() {
  Scroll(kScrollStep);
}

void UI_DragonListPanel::ScrollDown() {
  Scroll(-kScrollStep);
}

void UI_DragonListPanel::Scroll(float by) {
  ui::ScrollRect* scroll = scrollRect.Get();
  if (scroll == nullptr) return;
  // Kept within 0 to 1: from 0.95 a step up stops at 1, not 1.05.
  scroll->SetVerticalNormalizedPosition(std::clamp(scroll->verticalNormalizedPosition() + by, 0.0f, 1.0f));
}

engine::GameObject* UI_DragonListPanel::DragonListContent() const {
  const ui::RectTransform* view = m_listDragonView.Get();
  return view ? view->gameObject() : nullptr;
}
