/*
 * Builds one skill slot as a button whose object also carries the slot component, so a click goes
 * straight to the slot it belongs to. The parts that change with the slot's state are stored in
 * its fields.
 */
#include "scenes/panels/SkillSlotBuilder.h"

#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

UI_SkillItemPreview* AddSkillSlot(std::string_view name, engine::GameObject* parent, int slotIndex) {
  ui::Button* button = kit::AddButton(name, parent, "", {"skill_slot_frame", {120, 120}, "Label"});
  engine::GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<UI_SkillItemPreview>();
  // Counts from zero: the detail popup passes 0 to 2 for slots named 1 to 3.
  slot->m_slot = slotIndex;
  slot->m_buttonSkill = button;
  kit::OnClick(button, slot, &UI_SkillItemPreview::OnSelect);

  auto* iconFrame = kit::UiObject("IconFrame", go);
  slot->m_avatar = kit::AddImage("Icon", iconFrame, "", {100, 100});
  // Hiding the frame hides the icon inside it too.
  iconFrame->SetActive(false);
  engine::GameObject* lock = kit::AddImage("Lock", go, "icon_lock", {48, 48})->gameObject();
  lock->SetActive(false);
  slot->lockObject = lock;
  engine::GameObject* selected =
      kit::AddImage("Selected", go, "skill_slot_selected", {128, 128})->gameObject();
  selected->SetActive(false);
  slot->selectedObject = selected;
  return slot;
}

}  // namespace scenes
