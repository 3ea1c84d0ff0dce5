#pragma once
// SkillAnimManagerPart1: the back half of a skill effect, drawn behind the unit it sits on.
// It plays the hit clip on a victim and the cast clip on the acting unit; the renderer that
// draws it is on the skeleton's object.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace rig {
class SkeletonAnimation;
}

class SkillAnimManagerPart1 : public engine::Behaviour {
 public:
  static constexpr const char* Hit_B = "Hit_B";
  static constexpr const char* Spell_B = "Spell_B";
  // How long before the end of the cast clip the cast counts as far enough along.
  static constexpr double kCastPointLead = 0.25;

  // Plays the cast clip and runs onComplete (when given) the lead time before the clip ends,
  // on scaled time. Without a cast clip nothing happens and onComplete never runs.
  void SkillCasting(std::function<void()> onComplete);
  // Plays the hit clip, when there is one.
  void SkillAffection();
  // Draws the half just below the rig it sits on.
  void SetLayer(const std::string& targetLayer, int targetOrderLayer);

  const std::string& SpellB() const { return m_spellB; }

  engine::Ref<rig::SkeletonAnimation> m_skeletonBody;
  std::string m_hitB;
  std::string m_spellB;

 protected:
  // Takes the skeleton's own clip names where it has them; keeps the set names otherwise.
  void Start() override;
};
