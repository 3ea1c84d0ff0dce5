#pragma once
// UI_ElementIcon: the element and class badges of a dragon, on the dragon screen and on the
// dragon list's cards. A value the sprite table does not know leaves its badge as it was.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
}
struct DragonInfo;

class UI_ElementIcon : public engine::Behaviour {
 public:
  void UpdateUI(const DragonInfo& dragonInfo);

  engine::Ref<ui::Image> m_elementIcon;
  engine::Ref<ui::Image> m_classIcon;

  engine::Sprite m_sprite_fire_element;
  engine::Sprite m_sprite_earth_element;
  engine::Sprite m_sprite_thunder_element;
  engine::Sprite m_sprite_water_element;
  engine::Sprite m_sprite_wood_element;

  engine::Sprite m_sprite_tanker_class;
  engine::Sprite m_sprite_support_class;
  engine::Sprite m_sprite_worrior_class;
  engine::Sprite m_sprite_range_class;
  engine::Sprite m_sprite_mage_class;
};
