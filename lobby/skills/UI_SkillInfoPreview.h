#pragma once
// UI_SkillInfoPreview: the skill grid's info box: the selected skill's authored name, kind
// label, description and icon, with the equip and unequip buttons the grid shows or hides.
#include "backend/records/Skill.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UI_SkillInfoPreview : public engine::Behaviour {
 public:
  // The skill's authored name, description and icon; a skill the asset does not list clears
  // them, so the box never shows the previous skill's texts.
  void SetInfo(const Skill& skill);

  engine::Ref<ui::Text> skillName;
  engine::Ref<ui::Text> skillType;
  engine::Ref<ui::Text> skillDescription;
  engine::Ref<ui::Image> avatar;
  engine::Ref<ui::Button> equipButton;
  engine::Ref<ui::Button> unequipButton;
};
