#pragma once
// UI_SkillItemPreview: one of a dragon's three skill slots on the dragon screens. It shows the
// slot's skill icon, or nothing for an empty slot, or the lock while the dragon has not
// unlocked it; a click raises onClickSelect for the screen to open the skill choice.
#include <memory>
#include <optional>

#include "backend/records/DragonSkillInfo.h"
#include "backend/records/Skill.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

class UI_SkillItemPreview : public engine::Behaviour {
 public:
  // Forgets the authored entry, hides the icon frame and the lock, makes the slot clickable.
  void ResetSlot();
  // The lock shown exactly when state; clickable exactly when not; the icon frame hidden.
  void SetLock(bool state);
  // Stores the skill; an empty one (or none) resets the slot, any other shows its icon.
  void SetInfo(std::shared_ptr<Skill> skill);
  // The slot button's action.
  void OnSelect();
  void ShowSelected(bool state);

  int GetSlot() const { return m_slot; }
  const std::shared_ptr<Skill>& GetSkill() const { return skill; }
  // The skill's authored entry; none for an empty slot or a skill the asset does not list.
  const std::optional<DragonSkillInfo>& GetSkillInfo() const { return m_dragonSkill; }

  int m_slot = 0;                   // 0, 1 or 2
  engine::Ref<ui::Image> m_avatar;  // its parent object is the icon frame
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<ui::Button> m_buttonSkill;

  engine::Event<UI_SkillItemPreview&> onClickSelect;

 private:
  void ShowIconFrame(bool shown);

  std::shared_ptr<Skill> skill = std::make_shared<Skill>();
  std::optional<DragonSkillInfo> m_dragonSkill;
};
