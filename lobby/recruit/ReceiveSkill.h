#pragma once
// ReceiveSkill: the starter skill shown at the end of hero creation: its name, and the first
// sprite of the list whose name contains the skill's (case ignored; none found keeps the
// picture), scaled in from zero over 0.4 s.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class ReceiveSkill : public engine::Behaviour {
 public:
  static constexpr double kScaleSeconds = 0.4;

  void SetAva(const std::string& name);

  // Scene-set.
  std::vector<engine::Sprite> m_avaSkillList;
  engine::Ref<ui::Image> m_avaSkill;
  engine::Ref<ui::Text> m_name;

 protected:
  // The picture waits at scale zero.
  void Start() override;
};
