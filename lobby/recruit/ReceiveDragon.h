#pragma once
// ReceiveDragon: the five starter dragons shown at the end of hero creation. SetAva picks
// each picture by the dragon's body symbol from the sprite list (the last sprite whose name
// contains the symbol, case ignored; none found keeps the picture) and scales the pictures
// in one after another: 0.2 s each, linear, 0.1 s apart. It only shows pictures; the caller
// gives the symbols.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
}

class ReceiveDragon : public engine::Behaviour {
 public:
  static constexpr double kScaleSeconds = 0.2;
  static constexpr double kStaggerSeconds = 0.1;

  void SetAva(const std::string& symbol1, const std::string& symbol2, const std::string& symbol3,
              const std::string& symbol4, const std::string& symbol5);

  // Scene-set.
  std::vector<engine::Sprite> m_avaDragonList;
  std::vector<engine::Ref<engine::GameObject>> m_imageList;  // in reveal order
  engine::Ref<ui::Image> m_dragon_1;
  engine::Ref<ui::Image> m_dragon_2;
  engine::Ref<ui::Image> m_dragon_3;
  engine::Ref<ui::Image> m_dragon_4;
  engine::Ref<ui::Image> m_dragon_5;

 protected:
  // The pictures wait at scale zero.
  void Start() override;
};
