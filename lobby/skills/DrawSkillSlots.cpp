/*
 * Locks every slot, then opens and fills the unlocked ones from the front.
 */
#include "lobby/skills/DrawSkillSlots.h"

#include <algorithm>
#include <cstddef>

#include "lobby/skills/UI_SkillItemPreview.h"

void DrawSkillSlots(const std::vector<engine::Ref<UI_SkillItemPreview>>& slots, const DragonInfo& dragon) {
  for (const engine::Ref<UI_SkillItemPreview>& slot : slots) {
    if (!slot) continue;
    slot->ResetSlot();
    slot->SetLock(true);
  }
  // Clamped before the cast, since a negative count such as -1 would turn into a huge unsigned
  // number and open every slot.
  const std::size_t unlocked = static_cast<std::size_t>(std::max(dragon.skillSlot, 0));
  for (std::size_t i = 0; i < unlocked && i < slots.size(); ++i) {
    UI_SkillItemPreview* slot = slots[i].Get();
    if (slot == nullptr) continue;
    slot->SetLock(false);
    slot->SetInfo(i < dragon.Skills.size() ? dragon.Skills[i] : nullptr);
  }
}
