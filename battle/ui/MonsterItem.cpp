/*
 * Fills a monster's toggle entry from its shared record and reports toggle changes to the
 * listeners of a static event. SetMonsterData stores the record and redraws everything through
 * UpdateUI, and OnEnable later refreshes only the part that depends on whether the monster lives.
 * The record is shared, not copied, so HP changed elsewhere shows up at the next refresh.
 */
#include "battle/ui/MonsterItem.h"

#include <string>
#include <utility>

#include "backend/records/MonsterInfo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

void MonsterItem::Start() {
  if (ui::Toggle* toggle = m_toggle.Get()) {
    // The listener holds a Ref and not a bare pointer, so a toggle that outlives the item calls
    // nothing.
    toggle->onValueChanged.AddListener([self = engine::Ref<MonsterItem>(this)](bool) {
      if (MonsterItem* item = self.Get()) item->OnClickMonsterToggle();
    });
  }
}

void MonsterItem::OnEnable() {
  if (m_monsternData) ShowAliveState();
}

void MonsterItem::SetMonsterData(std::shared_ptr<MonsterInfo> monsterInfo, ui::ToggleGroup* toggleGroup) {
  m_monsternData = std::move(monsterInfo);
  UpdateUI();
  if (ui::Toggle* toggle = m_toggle.Get()) toggle->SetGroup(toggleGroup);
}

void MonsterItem::UpdateUI() {
  if (!m_monsternData) return;
  SetSprite(m_avatar, m_monsternData->Icon);
  SetSprite(m_element, m_monsternData->ElementIcon);
  SetText(m_attackValue, std::to_string(m_monsternData->Attack));
  UpdateHpSlider();
  ShowAliveState();
}

void MonsterItem::UpdateHpSlider() {
  if (m_monsternData) SetText(m_defenseValue, std::to_string(m_monsternData->CurrentHP));
}

void MonsterItem::OnClickMonsterToggle() {
  OnSelectMonster.Invoke(m_monsternData);
}

// Callers must have checked m_monsternData, since it is dereferenced here without a test. A dead
// monster's HP text is not rewritten by this method.
void MonsterItem::ShowAliveState() {
  const bool dead = m_monsternData->CurrentHP <= 0;
  SetActive(m_blur, dead);
  SetActive(m_elementFrame, !dead);
  if (!dead) UpdateHpSlider();
  if (ui::Toggle* toggle = m_toggle.Get()) toggle->interactable = !dead;
}
