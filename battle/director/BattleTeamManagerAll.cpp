// The all-target skill action: the actor moves to its side's centre, plays its skill once, every
// victim of the turn found on the field shows its own hit, and the actor goes home 3 s after
// reaching the centre, whatever the effect or the hits still have to play.
#include "battle/director/BattleTeamManagerSkillSteps.h"

using battle::skill_steps::ShowHitNumber;
using battle::skill_steps::ViewOnObject;
using battle::unit_data::HoldsRig;

// What sets the four members apart.
struct BattleTeamManager::AllRow {
  // Opens the log lines of this action, so a line tells which of the four members was playing.
  const char* name;
  // Searches the side under attack; its result must carry the Victim view named in the same
  // PlayMagicAll call.
  engine::GameObject* (BattleTeamManager::*findVictim)(const std::string&) const;
  engine::GameObject* centre;
  bool unscaledShake;  // the player's dragons' cast shake waits real time
};

// Runs in three timed parts: the move to the centre, the clip that calls LandAll through `land`,
// and the return that carries onComplete. The return is timed from the arrival and not from the
// hits: with a 0.7 s move and a 3 s stay, the actor starts home 3.7 s after the action began.
template <class Actor, class Victim>
void BattleTeamManager::PlayMagicAll(const AllRow& row, Actor* actor, const std::string& skillSymbol,
                                     const std::vector<Victims>& listEnemies, Callback onComplete) {
  const bool holdsRig = actor != nullptr && HoldsRig(*actor);
  // hasVictim is passed as true because victims are looked up one by one in LandAll; an empty list
  // still plays the move, the clip and the return.
  if (!CanPlaySkill(row.name, actor, holdsRig, /*hasVictim=*/true, onComplete)) return;
  AttachEffect(skillSymbol, SkillType::Buff, *actor);
  const std::string skillName = LoadSkill::Instance()->GetSkillNameBasedOnBoSymbol(skillSymbol);
  const bool isException = IsSkillException(skillName);
  engine::Ref<Actor> actorRef(actor);
  // Without a centre pivot the actor moves to its own position, so the steps and their timing stay
  // the same.
  const engine::GameObject* centre = row.centre != nullptr ? row.centre : actor->gameObject();
  // The caller's row is a temporary that is gone before the move ends. The lambdas therefore hold
  // copies of the row, the skill symbol and the victim list.
  const AllRow rowCopy = row;
  MoveThen(actor->gameObject(), centre->transform().position(), [=](BattleTeamManager& me) {
    Actor* live = actorRef.Get();
    if (live == nullptr) return;
    // `land` is handed to the unit and not to After, so it has to check for itself that the
    // director still exists.
    engine::Ref<BattleTeamManager> self(&me);
    auto land = [=] {
      if (BattleTeamManager* director = self.Get())
        director->LandAll<Victim>(rowCopy, isException, skillSymbol, skillName, listEnemies);
    };
    if (isException) {
      live->Attack(land);
    } else {
      me.PlaySkillSound(skillName);
      live->Ultimate(skillName, IsSkillMagicShot(skillName), land);
    }
    // A cast's numbers come 0.5 s after `land` runs, so they show before the actor leaves only if
    // the cast ends within 2.5 s of the arrival.
    me.After(kAllReturnSeconds, [actorRef, onComplete](BattleTeamManager& later) {
      if (Actor* home = actorRef.Get()) later.ReturnHome(*home, onComplete);
    });
  });
}

// Runs once per action, from the actor's clip. A strike applies every outcome at once; a cast
// shows the reaction now and the number and HP later.
template <class Victim>
void BattleTeamManager::LandAll(const AllRow& row, bool isStrike, const std::string& skillSymbol,
                                const std::string& skillName, const std::vector<Victims>& listEnemies) {
  if (isStrike) {
    CameraShake();
  } else {
    After(
        kShakeDelaySeconds,
        [](BattleTeamManager& me) {
          // A wait on real time runs on through a pause, so the mark is tested here; a shake that
          // falls due during a pause is dropped, not postponed. At speed factor 4 a scaled 0.5 s
          // wait takes 0.125 s, while the real-time one still takes 0.5 s.
          if (!me.m_isPause) me.CameraShake();
        },
        row.unscaledShake);
  }
  for (const Victims& entry : listEnemies) {
    Victim* victim = ViewOnObject<Victim>((this->*row.findVictim)(entry.ID));
    if (victim == nullptr) {
      // An unknown ID costs only its own hit; the victims after it are still played.
      engine::Log::Info(std::string(row.name) + ": no unit " + entry.ID +
                        " on the field; its hit is left out");
      continue;
    }
    const std::string damage = DamageTextOf(entry.HPLost);
    AttachEffect(skillSymbol, SkillType::AttackDamage, *victim);
    if (isStrike) {
      // Every victim at once, with no stagger.
      if (entry.IsDodge) {
        // A dodge still shows the skill's reaction, but its HPRemain is not applied.
        victim->TakeDamageAffection(skillName);
        victim->ShowDodgeText();
      } else {
        ShowHitNumber(*victim, damage, entry.IsSufferCritDamage);
        // TakeDamage is given the HP left, not the loss: with HPLost 120 and HPRemain 380 the text
        // reads "120" and the call gets 380.
        victim->TakeDamage(entry.HPRemain);
        victim->TakeDamageAffection(skillName);
      }
    } else {
      victim->TakeDamageAffection(skillName);
      engine::Ref<Victim> victimRef(victim);
      // Entry and text are captured by value because the step outlives this loop; the victim is
      // held by Ref and looked up again, since it may be gone after the wait.
      After(kOutcomeDelaySeconds, [victimRef, entry, damage](BattleTeamManager&) {
        Victim* live = victimRef.Get();
        if (live == nullptr) return;
        if (entry.IsDodge) {
          live->ShowDodgeText();
          return;
        }
        ShowHitNumber(*live, damage, entry.IsSufferCritDamage);
        live->TakeDamage(entry.HPRemain);
      });
    }
    UpdateSliderForDragonAndMonster();
  }
}

void BattleTeamManager::DragonAttackAllProgress(const std::string& skillSymbol,
                                                const std::vector<Victims>& listEnemies,
                                                Callback onComplete) {
  // The template arguments, the finder and the selected unit must name the same pairing: here a
  // dragon acts and the IDs are looked up among the monsters.
  PlayMagicAll<Dragon, Monster>(
      {"DragonAttackAllProgress", &BattleTeamManager::FindMonsterWithID, m_dragonCenterPivot.Get(), true},
      m_dragonSelected.Get(), skillSymbol, listEnemies, std::move(onComplete));
}

void BattleTeamManager::DragonAttackAllProgressArena(const std::string& skillSymbol,
                                                     const std::vector<Victims>& listEnemies,
                                                     Callback onComplete) {
  // In the arena the same dragon row applies, with the victims sought among the enemy dragons.
  PlayMagicAll<Dragon, DragonEnemy>(
      {"DragonAttackAllProgressArena", &BattleTeamManager::FindDragonEnemyWithID, m_dragonCenterPivot.Get(),
       true},
      m_dragonSelected.Get(), skillSymbol, listEnemies, std::move(onComplete));
}

void BattleTeamManager::MonsterAttackAllProgress(const std::string& skillSymbol,
                                                 const std::vector<Victims>& listEnemies,
                                                 Callback onComplete) {
  // The last value is false, so this cast's shake waits on scaled time and follows the speed
  // factor.
  PlayMagicAll<Monster, Dragon>(
      {"MonsterAttackAllProgress", &BattleTeamManager::FindDragonWithID, m_monsterCenterPivot.Get(), false},
      m_monsterSelected.Get(), skillSymbol, listEnemies, std::move(onComplete));
}

void BattleTeamManager::DragonEnemyAttackAllProgress(const std::string& skillSymbol,
                                                     const std::vector<Victims>& listEnemies,
                                                     Callback onComplete) {
  // Differs from the monsters' row only in the name and the acting unit; the centre pivot, the
  // victims' side and the shake's clock are the same.
  PlayMagicAll<DragonEnemy, Dragon>({"DragonEnemyAttackAllProgress", &BattleTeamManager::FindDragonWithID,
                                     m_monsterCenterPivot.Get(), false},
                                    m_dragonEnemySelected.Get(), skillSymbol, listEnemies,
                                    std::move(onComplete));
}
