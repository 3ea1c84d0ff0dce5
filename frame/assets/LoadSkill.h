#pragma once
// LoadSkill: the skill-effect catalogue. Places a new effect of a skill on a unit for every
// call and records it with the unit's id; the list's users (the turn loop, the launches of the
// battle scene) empty it before the effects of a new turn are made.
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "frame/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class SkillManager;

class LoadSkill : public Singleton<LoadSkill> {
 public:
  // The live skill effects in creation order.
  std::vector<engine::Ref<SkillManager>> Skill;
  std::vector<engine::Ref<SkillManager>>& ListSkillLoaded() { return Skill; }

  // "Demon" or "Dragon" followed by the name tokens of the skill symbol.
  std::string GetSkillNameBasedOnBoSymbol(const std::string& bol) const;
  // A new effect of the skill as a child of `target`, on its origin with the identity rotation
  // in world space: the last template whose name contains the skill name (ignoring case), else
  // the first template for a Buff and the third for any other kind.
  void GenSkillBasedOnBoSymbol(const std::string& bol, SkillType skillType, engine::GameObject* target,
                               const std::string& targetID);
  // The oldest listed effect of that unit id; nullptr when none.
  SkillManager* GetSkillByTargetID(const std::string& targetID) const;
};
