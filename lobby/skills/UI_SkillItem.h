#pragma once
// UI_SkillItem: one cell of the skill grid: the skill's icon with its class and element
// badges, the marks for "does not suit this dragon or sits in a slot" (notAvailableLayout),
// "sits in a slot" (equipedIcon) and "selected". A cell may also serve as a dragon's slot
// (isDragonSkillSlot), which gives it a remove button.
#include <memory>
#include <optional>

#include "backend/records/DragonSkillInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
}

class UI_SkillItem : public engine::Behaviour {
 public:
  // Shows the skill: its authored entry and icon; a slot cell shows its remove button.
  void AddSkill(std::shared_ptr<Skill> skill);
  // Records whether the skill sits in a slot and shows the equipped mark exactly then; the
  // not-available mark is shown in both cases (the fit test that follows may hide it again).
  void SetEquip(bool state);
  // The class and element badges of the skill, and whether it suits a dragon of this class
  // and element.
  void SetDragonClass(DragonClass dragonClass, Element element);
  void HideSkill();
  void ShowSkill();
  // The cell button's action.
  void SelectSkill();
  // The remove button's action: raises OnRemoveSkill, then empties the cell.
  void RemoveSkill();

  bool HoldsSkill() const { return skill != nullptr; }

  // Scene-set.
  bool isDragonSkillSlot = false;
  engine::Ref<ui::Image> skillAvatar;
  engine::Ref<ui::Image> classIcon;
  engine::Ref<ui::Image> elementIcon;
  engine::Sprite noSkillEquipImage;
  engine::Ref<engine::GameObject> equipedIcon;
  engine::Ref<engine::GameObject> notAvailableLayout;
  engine::Ref<engine::GameObject> selectedLayout;
  engine::Ref<engine::GameObject> removeButton;
  engine::Ref<engine::GameObject> content;
  engine::Sprite m_sprite_mage_class, m_sprite_range_class, m_sprite_support_class, m_sprite_tanker_class,
      m_sprite_worrior_class;
  engine::Sprite m_sprite_fire_element, m_sprite_water_element, m_sprite_earth_element,
      m_sprite_thunder_element, m_sprite_wood_element, m_sprite_all_element;

  std::shared_ptr<Skill> skill;  // none for an empty cell
  std::optional<DragonSkillInfo> skillInfo;
  bool isEquiped = false;
  bool isSameDragonClassAndElement = false;

  engine::Event<UI_SkillItem&> OnSelecteSkill;
  engine::Event<UI_SkillItem&> OnRemoveSkill;
};
