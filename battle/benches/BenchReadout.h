#pragma once
// BenchReadout: what a bench's rigs are doing, written into a label every frame, since the
// terminal front end shows the UI and not the world. It names the dragon's clip and the parts
// it shows, the creep's clip, and each effect with the clips its halves last played.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CreepBodyManager;
class DragonBodyManager;
class SkillManager;
namespace ui {
class Text;
}

class BenchReadout : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> m_label;
  engine::Ref<DragonBodyManager> m_dragon;
  engine::Ref<CreepBodyManager> m_creep;  // none on a bench without a creep
  std::vector<engine::Ref<SkillManager>> m_effects;

  // The label's text for the rigs as they are now.
  std::string Describe() const;

 protected:
  void LateUpdate() override;
};
