#pragma once
// SkillManager: the root of a skill effect. One effect serves two roles: on the acting unit it
// plays the cast and reports when the cast is far enough along for the hits to start; on a
// victim it plays the hit. It also carries the id of the unit it belongs to.
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class SkillAnimManagerPart1;
class SkillAnimManagerPart2;

class SkillManager : public engine::Behaviour {
 public:
  // Lays the back half just below (order - 1) and the front half above (order + 10) the rig
  // the effect sits on.
  void SetLayer(const std::string& targetLayer, int orderTargetLayer);
  // Plays the cast and runs onComplete once at the cast point: the back half's when it has a
  // cast, else the front half's, else at once.
  void SkillCasting(const std::string& skillName, std::function<void()> onComplete);
  // Plays the hit clips of both halves; nothing follows.
  void SKillAffection();
  void SetTargetID(std::string id) { m_targetID = std::move(id); }

  const std::string& TargetID() const { return m_targetID; }

  engine::Ref<SkillAnimManagerPart1> m_animPart1;
  engine::Ref<SkillAnimManagerPart2> m_animPart2;
  std::string m_targetID;
};
