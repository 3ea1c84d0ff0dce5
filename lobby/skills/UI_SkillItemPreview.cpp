/*
 * Draws a dragon's slot as empty, locked or holding a skill. SetInfo and SetLock both set the icon
 * frame, so the later call decides whether it shows, and SetLock hides it even when it takes the
 * lock off. An empty skill sends SetInfo through ResetSlot, which also unlocks the slot, so a lock
 * has to be set after it.
 */
#include "lobby/skills/UI_SkillItemPreview.h"

#include "backend/state/DragonManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void UI_SkillItemPreview::ShowIconFrame(bool shown) {
  if (ui::Image* avatar = m_avatar.Get()) {
    if (engine::GameObject* frame = avatar->gameObject()->parent()) frame->SetActive(shown);
  }
}

void UI_SkillItemPreview::ResetSlot() {
  m_dragonSkill.reset();
  ShowIconFrame(false);
  SetActive(lockObject, false);
  if (m_buttonSkill) m_buttonSkill->interactable = true;
}

void UI_SkillItemPreview::SetLock(bool state) {
  SetActive(lockObject, state);
  if (m_buttonSkill) m_buttonSkill->interactable = !state;
  ShowIconFrame(false);
}

void UI_SkillItemPreview::SetInfo(std::shared_ptr<Skill> slotSkill) {
  // A null becomes a blank Skill, so the member is never null; the empty ID is what marks the slot
  // as empty.
  skill = slotSkill ? std::move(slotSkill) : std::make_shared<Skill>();
  if (skill->ID.empty()) {
    ResetSlot();
    return;
  }
  const DragonSkillInfo* entry =
      DragonManager::Instance()->DragonSkillAssetReference().GetSkillByType(skill->Name);
  if (entry != nullptr) {
    m_dragonSkill = *entry;
  } else {
    m_dragonSkill.reset();
  }
  ShowIconFrame(true);
  if (entry != nullptr) SetSprite(m_avatar, entry->SKillIcon);
}

void UI_SkillItemPreview::OnSelect() {
  onClickSelect.Invoke(*this);
}

void UI_SkillItemPreview::ShowSelected(bool state) {
  SetActive(selectedObject, state);
}
