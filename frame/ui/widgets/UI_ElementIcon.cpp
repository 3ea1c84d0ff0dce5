/*
 * Maps a dragon's element and class to sprites held by the component and puts them on the two
 * badges. Each lookup answers with a pointer or null, and the two badges are set independently, so
 * an unknown element does not keep the class badge from changing.
 */
#include "frame/ui/widgets/UI_ElementIcon.h"

#include "backend/records/DragonInfo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/Image.h"

namespace {

// The pointer leads to a member of icons, so it is good only as long as that component lives.
const engine::Sprite* ElementSprite(const UI_ElementIcon& icons, Element element) {
  switch (element) {
    case Element::Fire: return &icons.m_sprite_fire_element;
    case Element::Earth: return &icons.m_sprite_earth_element;
    case Element::Thunder: return &icons.m_sprite_thunder_element;
    case Element::Water: return &icons.m_sprite_water_element;
    case Element::Wood: return &icons.m_sprite_wood_element;
  }
  return nullptr;
}

const engine::Sprite* ClassSprite(const UI_ElementIcon& icons, DragonClass dragonClass) {
  switch (dragonClass) {
    case DragonClass::Tanker: return &icons.m_sprite_tanker_class;
    case DragonClass::SP: return &icons.m_sprite_support_class;
    case DragonClass::Warrior: return &icons.m_sprite_worrior_class;
    case DragonClass::Ranger: return &icons.m_sprite_range_class;
    case DragonClass::Mage: return &icons.m_sprite_mage_class;
  }
  // Reached only by a value that none of the cases names.
  return nullptr;
}

}  // namespace

void UI_ElementIcon::UpdateUI(const DragonInfo& dragonInfo) {
  if (const engine::Sprite* sprite = ElementSprite(*this, dragonInfo.DragonElement)) SetSprite(m_elementIcon, *sprite);
  if (const engine::Sprite* sprite = ClassSprite(*this, dragonInfo.DragonClass)) SetSprite(m_classIcon, *sprite);
}
