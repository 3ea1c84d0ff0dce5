// SkillConfigPanel: equip and removal, each a change of the slots in memory and a save of
// every player dragon's slots.
#include <memory>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/SkillSlotsSnapshot.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Log.h"

namespace {

// The Active check keeps Instance() from being used when no handler is active, which a save that
// ends late may meet.
void ShowBox(const std::string& title, const std::string& text) {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(title, text);
}

}  // namespace

void SkillConfigPanel::EquipSkill() {
  OnClickEquipSkill();
}

// The user's own mistakes, no choice or a skill that does not fit, get a message box; a missing
// dragon or slot is only logged. The fit is not worked out here: it is the flag that
// UI_SkillItem::SetDragonClass last stored in the cell, so it is only as current as that call.
void SkillConfigPanel::OnClickEquipSkill() {
  SoundsManager::Instance()->PlayButtonSound();
  UI_SkillItem* cell = selectedSkill.Get();
  if (cell == nullptr || !cell->HoldsSkill()) {
    ShowBox(kCantEquipTitle, kNoSkillSelected);
    return;
  }
  if (!cell->isSameDragonClassAndElement) {
    ShowBox(kCantEquipTitle, kDoesNotMatch);
    return;
  }
  if (!selectedDragon || !dragonSkillSlot) {
    engine::Log::Warning("OnClickEquipSkill: no dragon or slot installed");
    return;
  }
  // Not owned by the panel: a save whose panel goes away still puts refused slots back.
  engine::Spawn(SaveEquip(cell->skill, dragonSkillSlot->GetSlot()));
}

// The skill comes by value, and the dragon and slot are copied into locals, so after the wait the
// routine still works on the ones it began with, even if the panel's selection has moved on.
engine::Task<void> SkillConfigPanel::SaveEquip(std::shared_ptr<Skill> chosen, int slotIndex) {
  BusyOverlayScope busy;
  const engine::Ref<SkillConfigPanel> self(this);
  const std::shared_ptr<DragonInfo> dragon = selectedDragon;
  const engine::Ref<UI_SkillItemPreview> slot = dragonSkillSlot;
  engine::Log::Info("slot : " + slot->gameObject()->name());
  engine::Log::Info("slot : " + std::to_string(slotIndex));
  engine::Log::Info("total slot : " + std::to_string(dragon->Skills.size()));
  // The index comes from the slot widget and the size from the dragon's data, so the two can
  // disagree. With two stored skills, 0 and 1 pass, while 2 is logged and dropped before anything
  // has changed.
  if (slotIndex < 0 || slotIndex >= static_cast<int>(dragon->Skills.size())) {
    engine::Log::Warning("OnClickEquipSkill: the dragon has no slot " + std::to_string(slotIndex));
    co_return;
  }
  // Must come before the write below; taken after it, Restore would put the new skill back.
  const SkillSlotsSnapshot before = SkillSlotsSnapshot::Take(dragon);
  dragon->Skills[static_cast<std::size_t>(slotIndex)] = chosen;

  const bool saved = co_await BackendConnection::Instance()->UpdateSkill();
  if (!saved) {
    before.Restore();
    busy.End();
    ShowBox(kSaveFailedTitle, kSaveFailedText);
    co_return;
  }
  if (!self) co_return;
  if (slot) slot->SetInfo(chosen);
  self->CheckStateSkill();
  // The selected cell is read again after the wait, since the selection may have changed or gone
  // meanwhile.
  if (UI_SkillItem* cell = self->selectedSkill.Get()) self->OnSelectSkillInList(*cell);
  self->OnChangeSkill.Invoke();
}

void SkillConfigPanel::RemoveSkill() {
  SoundsManager::Instance()->PlayButtonSound();
  UI_SkillItem* cell = selectedSkill.Get();
  if (cell == nullptr || !cell->HoldsSkill()) {
    engine::Log::Info("RemoveSkill: no skill selected");
    return;
  }
  engine::Spawn(SaveRemoval(cell->skill->ID));
}

engine::Task<void> SkillConfigPanel::SaveRemoval(std::string skillId) {
  const engine::Ref<SkillConfigPanel> self(this);
  const SkillSlotsSnapshot before = SkillSlotsSnapshot::Take(selectedDragon);
  // The skill leaves every slot that holds it, whichever dragon's.
  if (const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons) {
    for (const std::shared_ptr<DragonInfo>& dragon : *dragons) {
      if (!dragon) continue;
      for (std::shared_ptr<Skill>& slotSkill : dragon->Skills) {
        // Only the pointer in the slot is replaced. The old Skill object stays unchanged in the
        // snapshot, so a refused save can bring it back, and the list keeps its length, so the
        // other slots keep their indexes. With the IDs a, b, a, removing a leaves a blank skill, b
        // and another blank skill.
        if (slotSkill && slotSkill->ID == skillId) slotSkill = std::make_shared<Skill>();
      }
    }
  }
  BusyOverlayScope busy;

  const bool saved = co_await BackendConnection::Instance()->UpdateSkill();
  if (!saved) {
    before.Restore();
    busy.End();
    ShowBox(kSaveFailedTitle, kSaveFailedText);
    co_return;
  }
  busy.End();
  if (!self) co_return;
  self->CheckStateSkill();
  self->OnChangeSkill.Invoke();
  if (UI_SkillItem* cell = self->selectedSkill.Get()) self->OnSelectSkillInList(*cell);
  // Comes last so that the box ends up hidden whatever the reselection above did to it.
  self->ShowInfoBox(false);
}
