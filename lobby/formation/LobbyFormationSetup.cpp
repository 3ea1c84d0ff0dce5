/*
 * Connects a list of dragon cards to a formation grid. Showing builds the cards, subscribes to
 * their clicks, then hands the list to the grid and loads it. A click passes the card on as the
 * grid's pick, which the grid uses at the next slot tap.
 */
#include "lobby/formation/LobbyFormationSetup.h"

#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/UI_TeamFormation.h"

void LobbyFormationSetup::Show() {
  // The grid's Show sends the same event once more.
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_dragon_formation);
  ShowInfomation();
}

void LobbyFormationSetup::ShowInfomation() {
  SetActive(m_content, true);
  UI_DragonListPanel* list = m_dragonList.Get();
  if (list != nullptr) {
    list->InitDragonList();
    const engine::Ref<LobbyFormationSetup> self(this);
    for (const engine::Ref<DragonRecuitItem>& card : list->m_List) {
      if (!card) continue;
      card->OnSelectToggleDragonItem.AddListener([self](DragonRecuitItem& clicked) {
        if (self) self->OnSelectDragonRecuitItem(clicked);
      });
    }
  }
  if (UI_TeamFormation* grid = m_teamFormation.Get()) {
    // Set before Show, because loading a team looks up its cards in this list; for the same reason
    // the cards are built first.
    grid->m_dragonList = list;
    grid->Show();
  }
}

void LobbyFormationSetup::OnSelectDragonRecuitItem(DragonRecuitItem& card) {
  if (!IsOpen()) return;
  // All marks are cleared before this card is marked, which leaves a single one.
  if (UI_DragonListPanel* list = m_dragonList.Get()) list->RemoveHighlight();
  m_dragonSelected = &card;
  card.EnableCheckbox();
  if (UI_TeamFormation* grid = m_teamFormation.Get()) {
    grid->HighlightEmptySlot();
    grid->selectedDragon = &card;
  }
}

void LobbyFormationSetup::Back() {
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  // Runs while the editor's content is still active, so the opener's panel is up before this one
  // goes.
  if (OnActionBack) OnActionBack();
  SetActive(m_content, false);
}

UI_TeamFormation* LobbyFormationSetup::GetTeamFormation() const {
  return m_teamFormation.Get();
}

bool LobbyFormationSetup::IsOpen() const {
  return m_content && m_content->activeInHierarchy();
}
