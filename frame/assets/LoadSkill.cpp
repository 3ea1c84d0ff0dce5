/*
 * Puts a skill effect on a unit: the look code gives a skill name, the name picks a template, and
 * a copy becomes a child of the target and joins Skill under the unit's id. Nothing here removes
 * entries or stops a unit from having several, so the search by id returns the first live one.
 */
#include "frame/assets/LoadSkill.h"

#include "frame/assets/NameMatching.h"
#include "frame/assets/SkillSymbol.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/SkillManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {
// The template of a kind when no name matches; the first one when the list is shorter.
engine::GameObject* FallbackTemplate(const template_lookup::TemplateList& templates, SkillType skillType) {
  if (templates.empty()) return nullptr;
  const std::size_t position = skillType == SkillType::Buff ? 0 : 2;
  // With only two templates, a kind other than Buff finds no position 2 and gets the first one; so
  // does a position whose template is gone.
  if (position < templates.size() && templates[position]) return templates[position].Get();
  return templates.front().Get();
}
}  // namespace

std::string LoadSkill::GetSkillNameBasedOnBoSymbol(const std::string& bol) const {
  return skill_symbol::SkillName(bol);
}

void LoadSkill::GenSkillBasedOnBoSymbol(const std::string& bol, SkillType skillType,
                                        engine::GameObject* target, const std::string& targetID) {
  const std::string skillName = GetSkillNameBasedOnBoSymbol(bol);
  const auto& templates = LoadManager::Instance()->ListSkill;
  engine::GameObject* chosen = template_lookup::LastContaining(templates, skillName);
  if (chosen == nullptr) chosen = FallbackTemplate(templates, skillType);
  // The fallback can be null too, when the list is empty or its first template is gone.
  if (chosen == nullptr || target == nullptr) {
    engine::Log::Warning("No skill effect for " + bol);
    return;
  }
  engine::GameObject* copy = engine::Instantiate(chosen, engine::Vector3{}, engine::Vector3{}, target);
  auto* effect = copy != nullptr ? copy->GetComponent<SkillManager>() : nullptr;
  if (effect == nullptr) {
    engine::Log::Error("Skill template " + chosen->name() + " carries no SkillManager");
    if (copy != nullptr) engine::Destroy(copy);
    return;
  }
  // The copy was made with zero vectors; setting the local position afterwards brings it onto the
  // target's own origin.
  copy->transform().SetLocalPosition(engine::Vector3{});
  copy->SetName(asset_names::NameBeforeParenthesis(skillName));
  copy->SetActive(true);
  effect->SetTargetID(targetID);
  Skill.emplace_back(effect);
}

SkillManager* LoadSkill::GetSkillByTargetID(const std::string& targetID) const {
  for (const auto& effect : Skill) {
    if (effect && effect->TargetID() == targetID) return effect.Get();
  }
  return nullptr;
}
