#pragma once
// The steps the director's skill actions are built from, for the three action files only:
// the effect on a unit, the return home, and the outcome text of a hit. Every step after a
// wait holds Refs and reads them again, so a unit or a director gone meanwhile is skipped.
#include <string>

#include "battle/director/BattleTeamManager.h"
#include "battle/director/UnitData.h"
#include "frame/assets/LoadSkill.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Shortcuts.h"

template <class View>
void BattleTeamManager::AttachEffect(const std::string& skillSymbol, SkillType skillType, View& unit) {
  // Skip has destroyed every effect alive; nothing of a skipped action makes a new one.
  if (isSkip) return;
  LoadSkill* skills = LoadSkill::Instance();
  const std::string& id = battle::unit_data::UnitID(unit);
  skills->GenSkillBasedOnBoSymbol(skillSymbol, skillType, unit.gameObject(), id);
  unit.SetSkillManager(skills->GetSkillByTargetID(id));
}

template <class View>
void BattleTeamManager::ReturnHome(View& unit, Callback onComplete) {
  engine::GameObject* home = unit.CachePivot();
  if (home == nullptr) {
    engine::Log::Warning("BattleTeamManager: " + battle::unit_data::UnitID(unit) +
                         " has no home pivot; the turn ends where it stands");
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<BattleTeamManager> self(this);
  tween::DOMove(unit.gameObject(), home->transform().position(), kSkillMoveSeconds)
      ->OnComplete([self, onComplete = std::move(onComplete)] {
        if (self.Get() != nullptr && onComplete) onComplete();
      });
}

namespace battle::skill_steps {

// The number of a hit that is not dodged: the crit text, "Evade" for a loss of exactly "0",
// else the number.
template <class View>
void ShowHitNumber(View& victim, const std::string& damage, bool crit) {
  if (crit) {
    victim.ShowCritDamageText(damage);
  } else if (damage == "0") {
    victim.ShowDodgeText();
  } else {
    victim.ShowDamageText(damage);
  }
}

// The unit view on a scene object found by id; none for no object.
template <class View>
View* ViewOnObject(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<View>() : nullptr;
}

}  // namespace battle::skill_steps
