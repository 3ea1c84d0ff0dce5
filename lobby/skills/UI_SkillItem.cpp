/*
 * Draws one skill cell and keeps the fit and equipped flags beside the skill it shows. The calls
 * build on each other: AddSkill stores the skill, SetEquip puts the marks in their starting state,
 * and SetDragonClass then sets the badges and decides the fit. Clicks leave as events that carry
 * the cell itself, so a listener reads the skill from it.
 */
#include "lobby/skills/UI_SkillItem.h"

#include "backend/state/DragonManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/skills/SkillFit.h"
#include "platform/ui/Image.h"

namespace {

// The result points into the cell's own sprites; null, for a class with no case here, makes the
// caller leave the badge as it is.
const engine::Sprite* ClassSprite(const UI_SkillItem& cell, DragonClass dragonClass) {
  switch (dragonClass) {
    case DragonClass::Mage:
      return &cell.m_sprite_mage_class;
    case DragonClass::Ranger:
      return &cell.m_sprite_range_class;
    case DragonClass::Tanker:
      return &cell.m_sprite_tanker_class;
    case DragonClass::SP:
      return &cell.m_sprite_support_class;
    case DragonClass::Warrior:
      return &cell.m_sprite_worrior_class;
  }
  return nullptr;
}

// By the skill's element text, compared exactly; a text naming no element has no sprite.
const engine::Sprite* ElementSprite(const UI_SkillItem& cell, const std::string& dragonType) {
  if (dragonType == "Fire") return &cell.m_sprite_fire_element;
  if (dragonType == "Water") return &cell.m_sprite_water_element;
  if (dragonType == "Earth") return &cell.m_sprite_earth_element;
  if (dragonType == "Thunder") return &cell.m_sprite_thunder_element;
  if (dragonType == "Wood") return &cell.m_sprite_wood_element;
  if (dragonType == skill_fit::kAllElements) return &cell.m_sprite_all_element;
  return nullptr;
}

}  // namespace

void UI_SkillItem::AddSkill(std::shared_ptr<Skill> shown) {
  skill = std::move(shown);
  // Cleared before the lookup, so a skill without an asset entry does not keep the entry of the
  // one before it.
  skillInfo.reset();
  if (skill) {
    if (const DragonSkillInfo* entry =
            DragonManager::Instance()->DragonSkillAssetReference().GetSkillByType(skill->Name)) {
      skillInfo = *entry;
      SetSprite(skillAvatar, entry->SKillIcon);
    }
  }
  if (isDragonSkillSlot) SetActive(removeButton, true);
}

void UI_SkillItem::SetEquip(bool state) {
  isEquiped = state;
  SetActive(equipedIcon, state);
  SetActive(notAvailableLayout, true);
}

void UI_SkillItem::SetDragonClass(DragonClass dragonClass, Element element) {
  if (!skill) return;
  if (const engine::Sprite* sprite = ClassSprite(*this, skill->DragonClass)) SetSprite(classIcon, *sprite);
  if (const engine::Sprite* sprite = ElementSprite(*this, skill->DragonType)) SetSprite(elementIcon, *sprite);
  const bool elementFits = skill_fit::ElementFits(*skill, element);
  const bool classFits = skill_fit::ClassFits(*skill, dragonClass);
  // A skill of another element keeps whatever the mark showed before: the cell's state pass
  // shows it first (SetEquip), so in the grid such a skill is marked.
  if (elementFits) SetActive(notAvailableLayout, false);
  // Must follow the element test. For a Fire Mage dragon, a Fire Ranger skill has its mark hidden
  // by the line above and shown again here; a Water Mage skill passes both lines with its mark
  // unchanged, and the flag below still becomes false.
  if (!classFits) SetActive(notAvailableLayout, true);
  isSameDragonClassAndElement = elementFits && classFits;
}

void UI_SkillItem::HideSkill() {
  SetActive(content, false);
}

void UI_SkillItem::ShowSkill() {
  SetActive(content, true);
}

void UI_SkillItem::SelectSkill() {
  OnSelecteSkill.Invoke(*this);
}

void UI_SkillItem::RemoveSkill() {
  // Raised first, while the cell still holds the skill, so listeners can read which one is being
  // removed.
  OnRemoveSkill.Invoke(*this);
  skill.reset();
  skillInfo.reset();
  SetSprite(skillAvatar, noSkillEquipImage);
  if (isDragonSkillSlot) SetActive(removeButton, false);
}
