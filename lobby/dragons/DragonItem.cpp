/*
 * Fills a dragon card from a shared record and gates it by HP: SetDragonData stores and redraws,
 * enabling the card checks the HP again, and a toggle change passes the record to OnSelectDragon's
 * listeners.
 */
#include "lobby/dragons/DragonItem.h"

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

void DragonItem::Start() {
  // m_listening keeps a second Start from subscribing again, which would raise OnSelectDragon
  // twice per change.
  if (!m_toggle || m_listening) return;
  m_listening = true;
  const engine::Ref<DragonItem> self(this);
  m_toggle->onValueChanged.AddListener([self](bool isOn) {
    // The captured Ref is tested, so a toggle that outlives the card calls nothing.
    if (self) self->OnClickDragonToggle(isOn);
  });
}

void DragonItem::OnEnable() {
  if (GateByHP()) UpdateHP();
}

void DragonItem::SetDragonData(std::shared_ptr<DragonInfo> dragon, ui::ToggleGroup* group) {
  m_dragonData = std::move(dragon);
  UpdateUI();
  if (m_toggle) m_toggle->SetGroup(group);
}

void DragonItem::UpdateUI() {
  if (!m_dragonData) return;
  SetSprite(m_avatar, m_dragonData->Avatar);
  SetSprite(m_element, m_dragonData->ElementIcon);
  SetText(m_attackValue, engine::Culture::Current().FormatGeneral(m_dragonData->BodyPartAttack.AttackValue));
  UpdateHP();
  GateByHP();
}

void DragonItem::UpdateHP() {
  if (!m_dragonData) return;
  SetText(m_defenseValue, engine::Culture::Current().FormatGeneral(m_dragonData->CurrentHP));
}

bool DragonItem::GateByHP() {
  if (!m_dragonData) return false;
  // An HP of exactly 0 counts as dead.
  const bool alive = m_dragonData->CurrentHP > 0;
  SetActive(m_blur, !alive);
  SetActive(m_elementFrame, alive);
  if (m_toggle) m_toggle->interactable = alive;
  return alive;
}

void DragonItem::OnClickDragonToggle(bool /*isOn*/) {
  if (m_dragonData) OnSelectDragon.Invoke(*m_dragonData);
}
