/*
 * Makes one child that holds both a dragon's badge images and the full set of pictures they can
 * take. The images start with no sprite, and the component carries five element and five class
 * sprites, so whoever shows a dragon needs just the returned component.
 */
#include "scenes/panels/ElementBadgesBuilder.h"

#include "frame/ui/widgets/UI_ElementIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

// The 40 by 40 size matches the two badge images below; change them together, or a swapped sprite
// no longer fits its badge.
engine::Sprite Icon(const char* name) {
  return engine::Sprite{name, {40, 40}};
}

}  // namespace

UI_ElementIcon* AddElementBadges(std::string_view name, engine::GameObject* parent) {
  auto* go = kit::UiObject(name, parent);
  auto* badges = go->AddComponent<UI_ElementIcon>();
  badges->m_elementIcon = kit::AddImage("Element", go, "", {40, 40});
  badges->m_classIcon = kit::AddImage("Class", go, "", {40, 40});
  badges->m_sprite_fire_element = Icon("element_fire");
  badges->m_sprite_earth_element = Icon("element_earth");
  badges->m_sprite_thunder_element = Icon("element_thunder");
  badges->m_sprite_water_element = Icon("element_water");
  badges->m_sprite_wood_element = Icon("element_wood");
  badges->m_sprite_tanker_class = Icon("class_tanker");
  badges->m_sprite_support_class = Icon("class_support");
  badges->m_sprite_worrior_class = Icon("class_warrior");
  badges->m_sprite_range_class = Icon("class_ranger");
  badges->m_sprite_mage_class = Icon("class_mage");
  return badges;
}

}  // namespace scenes
