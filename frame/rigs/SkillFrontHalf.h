#pragma once
// SkillAnimManagerPart2: the front half of a skill effect, drawn in front of the unit it sits
// on, with an optional second skeleton that joins the cast near its end.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace rig {
class SkeletonAnimation;
}

class SkillAnimManagerPart2 : public engine::Behaviour {
 public:
  static constexpr const char* Hit_F = "Hit_F";
  static constexpr const char* Spell_F = "Spell_F";
  static constexpr const char* Spell_F_02 = "Spell_F_02";
  // The cast point comes this long before the end of the cast clip...
  static constexpr double kCastPointLead = 0.5;
  // ...and this much earlier again for the mega-impact skills.
  static constexpr double kMegaImpactExtraLead = 0.6;
  // The second skeleton starts this long (real time) before the end of the first one's cast.
  static constexpr double kSecondSkeletonLead = 2.0;

  // Plays the cast clip on the first skeleton, starts the second skeleton's cast before the
  // end of it on unscaled time, and runs onComplete (when given) at the cast point on scaled
  // time. Both waits are set up even without cast clips, counted from a duration of 0.
  void SkillCasting(const std::string& skillName, std::function<void()> onComplete);
  // Plays the hit clip on the first skeleton, when there is one.
  void SkillAffection();
  // Draws both skeletons in front of the rig they sit on.
  void SetLayer(const std::string& targetLayer, int targetOrderLayer);

  const std::string& SpellF() const { return m_spellF; }

  engine::Ref<rig::SkeletonAnimation> m_skeletonBody;
  engine::Ref<rig::SkeletonAnimation> m_skeletonBody2;  // optional
  std::string m_hitF;
  std::string m_spellF;
  std::string m_spellF_2;

 protected:
  // Takes the skeletons' own clip names where they have them; keeps the set names otherwise.
  void Start() override;
};
