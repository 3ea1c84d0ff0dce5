/*
 * Shows one dragon on a list card and reports clicks. SetInfo keeps the shared record that
 * DragonInfo() and ShowPreviewInfo later hand out, and Awake wires the card's button to
 * OnClickOnDragon, which passes the card itself to the listeners.
 */
#include "lobby/dragons/DragonRecuitItem.h"

#include "frame/assets/LoadDragon.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void DragonRecuitItem::Awake() {
  m_button = GetComponent<ui::Button>();
  // Without a button nothing is subscribed; m_listening stops a second subscription, which would
  // report one click twice.
  if (!m_button || m_listening) return;
  m_listening = true;
  const engine::Ref<DragonRecuitItem> self(this);
  m_button->onClick.AddListener([self] {
    if (self) self->OnClickOnDragon();
  });
}

void DragonRecuitItem::SetInfo(std::shared_ptr<::DragonInfo> dragon) {
  m_dragonInfo = std::move(dragon);
  if (!m_dragonInfo) return;
  const ::DragonInfo& shown = *m_dragonInfo;
  SetSprite(m_avatar, LoadDragon::Instance()->GetAvatarDragonBasedOnBoSymbol(shown.BoSymbol));
  // A card can be filled again, so the stars of an earlier dragon go out first.
  for (const engine::Ref<engine::GameObject>& star : m_star) SetActive(star, false);
  const std::size_t stars = static_cast<std::size_t>(shown.DragonRare) + 1;
  // Rarity 0 lights one star and rarity 3 lights four; the size test stops at the star objects the
  // scene supplies.
  for (std::size_t i = 0; i < stars && i < m_star.size(); ++i) SetActive(m_star[i], true);
  const bool bonus = shown.attackBonus > 0;
  for (const engine::Ref<engine::GameObject>& icon : bonusIcon) SetActive(icon, bonus);
  SetActive(oldFrame, !bonus);
  if (uI_Element) uI_Element->UpdateUI(shown);
}

void DragonRecuitItem::Enable(bool state) {
  gameObject()->SetActive(state);
}

void DragonRecuitItem::EnableCheckbox() {
  SetActive(m_checkBox, true);
}

void DragonRecuitItem::DisableCheckbox() {
  SetActive(m_checkBox, false);
}

void DragonRecuitItem::ShowInfoButton(bool state) {
  SetActive(m_infoButton, state);
}

void DragonRecuitItem::ShowPreviewInfo() {
  // Active() is tested first, so Instance() is not asked for without an active handler.
  if (!m_dragonInfo || !UIHandler::Active()) return;
  UIHandler::Instance()->ShowDragonPreviewInfo(m_dragonInfo);
}

void DragonRecuitItem::OnClickOnDragon() {
  SoundsManager::Instance()->PlayButtonSound();
  if (OnSelectToggleDragonItem.listenerCount() > 0) OnSelectToggleDragonItem.Invoke(*this);
}

void DragonRecuitItem::OnPointerDown() {
  engine::Log::Info("Pointer Down");
}

void DragonRecuitItem::OnBeginDrag() {
  engine::Log::Info("Begin Drag");
}

void DragonRecuitItem::OnDrag() {
  engine::Log::Info("On Drag");
}

void DragonRecuitItem::OnEndDrag() {
  engine::Log::Info("End Drag");
}
