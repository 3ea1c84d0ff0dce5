/*
 * Switches one battle slot between its filled and empty looks and passes taps on its two buttons
 * to the grid's handlers. The stored dragon, not the card, decides whether the slot counts as
 * empty and which rig is hidden, so both still work after the card is destroyed. Enabling the slot
 * forgets the dragon, and disabling it drops the handlers, so the grid has to attach and load
 * again on the next showing.
 */
#include "lobby/formation/UI_TeamFormationSlot.h"

#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/Log.h"

void UI_TeamFormationSlot::AssignSlot(DragonRecuitItem& card) {
  m_dragonRecuit = &card;
  m_dragon = card.DragonInfo();
  SetActive(m_slotOn, true);
  SetActive(m_slotOff, false);
  SetActive(m_removeButton, true);
  if (!m_dragon) return;
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  rigs->EnableDragonSkeleton(m_dragon->ID, {kRigScale, kRigScale, kRigScale});
  if (m_dragonPosition) rigs->SetUpSkeletonPosition(m_dragon->ID, m_dragonPosition->transform().position());
}

void UI_TeamFormationSlot::EmptySlot() {
  SetActive(m_slotOn, false);
  SetActive(m_slotOff, true);
  SetActive(m_removeButton, false);
  // Has to come before Forget, which drops the dragon whose ID is needed to hide the rig.
  if (m_dragon) SkeletonForUIManager::Instance()->DisableDragonSkeleton(m_dragon->ID);
  Forget();
}

bool UI_TeamFormationSlot::IsEmpty() const {
  return !m_dragon;
}

void UI_TeamFormationSlot::HighlightSlot(bool state) {
  SetActive(m_highlightObject, state);
}

void UI_TeamFormationSlot::OnSelectSlot() {
  SoundsManager::Instance()->PlayButtonSound();
  OnSelect.Invoke(*this);
}

void UI_TeamFormationSlot::OnEmptySlotClick() {
  SoundsManager::Instance()->PlayButtonSound();
  OnEmptySlot.Invoke(*this);
}

void UI_TeamFormationSlot::OnDrop() {
  engine::Log::Info("OnDrop");
}

void UI_TeamFormationSlot::AttachGrid(std::function<void(UI_TeamFormationSlot&)> onSelect,
                                      std::function<void(UI_TeamFormationSlot&)> onEmpty) {
  // A second set of listeners would make one tap run the grid's handler twice.
  if (m_gridAttached) return;
  m_gridAttached = true;
  OnSelect.AddListener(std::move(onSelect));
  OnEmptySlot.AddListener(std::move(onEmpty));
}

void UI_TeamFormationSlot::OnEnable() {
  // The looks stay as they were; the grid's next load resets them.
  Forget();
}

void UI_TeamFormationSlot::OnDisable() {
  OnSelect.RemoveAllListeners();
  OnEmptySlot.RemoveAllListeners();
  // Cleared together with the listeners; left true, it would make the next AttachGrid return early
  // and the buttons would do nothing.
  m_gridAttached = false;
}

void UI_TeamFormationSlot::Forget() {
  m_dragonRecuit = nullptr;
  m_dragon.reset();
}

DragonRecuitItem* UI_TeamFormationSlot::Card() const {
  return m_dragonRecuit.Get();
}
