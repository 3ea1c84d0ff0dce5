// The buff action: the caster plays its buff in place; at the cast end every ally of the turn
// found on the field shows a buff effect, a fuller bar for a health bonus and, 1.5 s later, its
// bonuses as text; the caster then runs its return move and the turn ends.
#include "battle/director/BattleTeamManagerSkillSteps.h"

using battle::skill_steps::ViewOnObject;
using battle::unit_data::HoldsRig;

// What sets the three members apart.
struct BattleTeamManager::BuffRow {
  const char* name;
  engine::GameObject* (BattleTeamManager::*findAlly)(const std::string&) const;
  bool returnFromStart;  // the return counts from the start, not from the cast end
  double returnSeconds;
};

template <class Caster>
void BattleTeamManager::PlayBuff(const BuffRow& row, Caster* caster, const std::string& skillSymbol,
                                 const std::vector<Alliances>& listAlly, Callback onComplete) {
  const bool holdsRig = caster != nullptr && HoldsRig(*caster);
  if (!CanPlaySkill(row.name, caster, holdsRig, /*hasVictim=*/true, onComplete)) return;
  AttachEffect(skillSymbol, SkillType::Buff, *caster);
  const std::string skillName = LoadSkill::Instance()->GetSkillNameBasedOnBoSymbol(skillSymbol);
  PlaySkillSound(skillName);
  engine::Ref<BattleTeamManager> self(this);
  engine::Ref<Caster> casterRef(caster);
  const BuffRow rowCopy = row;
  // Only one of the two returns is scheduled, so the completion runs once.
  caster->Buff(skillName, [=] {
    BattleTeamManager* director = self.Get();
    Caster* live = casterRef.Get();
    if (director == nullptr || live == nullptr) return;
    director->LandBuff(rowCopy, *live, skillSymbol, listAlly,
                       rowCopy.returnFromStart ? Callback{} : onComplete);
  });
  if (row.returnFromStart) {
    After(row.returnSeconds, [casterRef, onComplete](BattleTeamManager& me) {
      if (Caster* live = casterRef.Get()) me.ReturnHome(*live, onComplete);
    });
  }
}

template <class Caster>
void BattleTeamManager::LandBuff(const BuffRow& row, Caster& caster, const std::string& skillSymbol,
                                 const std::vector<Alliances>& listAlly, Callback onComplete) {
  for (const Alliances& entry : listAlly) {
    Caster* ally = ViewOnObject<Caster>((this->*row.findAlly)(entry.ID));
    if (ally == nullptr) {
      engine::Log::Info(std::string(row.name) + ": no unit " + entry.ID +
                        " on the field; its buff is left out");
      continue;
    }
    AttachEffect(skillSymbol, SkillType::Buff, *ally);
    ally->ShowBuffEffect();
    if (entry.HPBonus != 0) ally->UpdateHpBonusBar(entry.HPBonus);
    engine::Ref<Caster> allyRef(ally);
    After(kBuffTextDelaySeconds, [allyRef, text = BuffTextOf(entry)](BattleTeamManager&) {
      if (Caster* live = allyRef.Get()) live->ShowBuffText(text);
    });
  }
  if (row.returnFromStart) return;
  engine::Ref<Caster> casterRef(&caster);
  After(row.returnSeconds, [casterRef, onComplete](BattleTeamManager& me) {
    if (Caster* live = casterRef.Get()) me.ReturnHome(*live, onComplete);
  });
}

void BattleTeamManager::DragonBuffProgress(const std::string& skillSymbol,
                                           const std::vector<Alliances>& listAlly, Callback onComplete) {
  PlayBuff({"DragonBuffProgress", &BattleTeamManager::FindDragonWithID, false, kBuffReturnSeconds},
           m_dragonSelected.Get(), skillSymbol, listAlly, std::move(onComplete));
}

void BattleTeamManager::MonsterBuffProgress(const std::string& skillSymbol,
                                            const std::vector<Alliances>& listAlly, Callback onComplete) {
  PlayBuff({"MonsterBuffProgress", &BattleTeamManager::FindMonsterWithID, true, kBuffReturnSeconds},
           m_monsterSelected.Get(), skillSymbol, listAlly, std::move(onComplete));
}

void BattleTeamManager::DragonEnemyBuffProgress(const std::string& skillSymbol,
                                                const std::vector<Alliances>& listAlly, Callback onComplete) {
  PlayBuff(
      {"DragonEnemyBuffProgress", &BattleTeamManager::FindDragonEnemyWithID, false, kEnemyBuffReturnSeconds},
      m_dragonEnemySelected.Get(), skillSymbol, listAlly, std::move(onComplete));
}
