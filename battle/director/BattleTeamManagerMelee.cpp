// The melee action with its hit, and the three dispatchers that start a skill action by the
// acting unit's kind and wrap the turn loop's completion so that every action ends the same way.
#include "battle/director/BattleTeamManager.h"
#include "battle/director/UnitData.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Shortcuts.h"

using battle::unit_data::HoldsRig;

// Builds the completion of a whole action: the acting side's end, then StartNewTurn, then the
// caller's onComplete. The turn loop passes FinishTurn as that last step, so the side is closed
// before the played turn is removed and the next one scheduled.
BattleTeamManager::Callback BattleTeamManager::WrapCompletion(void (BattleTeamManager::*sideEnd)(),
                                                              Callback onComplete) {
  engine::Ref<BattleTeamManager> self(this);
  return [self, sideEnd, onComplete = std::move(onComplete)] {
    BattleTeamManager* live = self.Get();
    // With the director gone nothing runs, the caller's onComplete included.
    if (live == nullptr) return;
    (live->*sideEnd)();
    live->StartNewTurn();
    if (onComplete) onComplete();
  };
}

// Ranks the outcomes: dodge, then crit, then plain hit. damageReceive serves as text, while
// hpRemain is the HP left after the hit: a loss of 120 out of 500 arrives as "120" and 380.
template <class Target>
void BattleTeamManager::ResolveHit(Target& target, const std::string& damageReceive, float hpRemain,
                                   bool isReceiveCritDamage, bool isDodge) {
  if (isDodge) {
    // A dodge wins over a critical flag: no damage, no hit clip.
    SoundsManager::Instance()->PlayMissSound();
    target.ShowDodgeText();
    UpdateSliderForDragonAndMonster();
    return;
  }
  if (isReceiveCritDamage) {
    target.ShowCritDamageText(damageReceive);
  } else {
    target.ShowDamageText(damageReceive);
  }
  target.TakeDamage(hpRemain);
  // A unit killed by the hit leaves the turn-order bar at once.
  UpdateSliderForDragonAndMonster();
}

// Runs two independent clocks. One chains the move to the target, the attack clip and the move
// home, and ends the turn; the other lands the hit kMeleeHitSeconds after this call. The callbacks
// hold Refs, because either unit may be gone by the time they run.
template <class Attacker, class Target>
void BattleTeamManager::PlayMelee(Attacker& attacker, Target& target, void (BattleTeamManager::*sideEnd)(),
                                  const std::string& damageReceive, float hpRemain, bool isReceiveCritDamage,
                                  bool isDodge, Callback onComplete) {
  attacker.SetVictimLayer(target.gameObject());
  engine::Ref<BattleTeamManager> self(this);
  engine::Ref<Attacker> attackerRef(&attacker);
  engine::Ref<Target> targetRef(&target);
  // Wrapped once and copied into moveBack, whose two exits that call it exclude each other, so a
  // played melee ends its turn a single time.
  Callback complete = WrapCompletion(sideEnd, std::move(onComplete));

  // Reached from the end of the attack clip, or straight from the arrival when the attacker holds
  // no rig.
  auto moveBack = [attackerRef, complete] {
    Attacker* live = attackerRef.Get();
    engine::GameObject* home = live != nullptr ? live->CachePivot() : nullptr;
    if (live == nullptr) return;
    if (home == nullptr) {
      engine::Log::Warning("FightMelee: the attacker has no home pivot; the turn ends where it stands");
      complete();
      return;
    }
    // The turn ends when the attacker is home, not when its clip ends.
    tween::DOMove(live->gameObject(), home->transform().position(), kMeleeMoveSeconds)->OnComplete(complete);
  };
  // The strike point is read once, before the move starts, so a target that shifts later is not
  // followed. Without an AttackedPos the attacker goes to the target's own position.
  engine::GameObject* strikePoint = target.AttackedPos();
  const engine::Vector3 to = strikePoint != nullptr ? strikePoint->transform().position() : target.gameObject()->transform().position();
  tween::DOMove(attacker.gameObject(), to, kMeleeMoveSeconds)->OnComplete([attackerRef, moveBack] {
    Attacker* live = attackerRef.Get();
    if (live == nullptr) return;
    if (!HoldsRig(*live)) {
      // An empty slot has no attack clip to wait for.
      moveBack();
      return;
    }
    live->Attack(moveBack);
  });
  // The hit comes at its own time, whatever the moves and the clip take.
  After(kMeleeHitSeconds, [targetRef, damageReceive, hpRemain, isReceiveCritDamage, isDodge](BattleTeamManager& me) {
    // A target gone by now is left out; the attacker's moves and the completion go on without the
    // hit.
    if (Target* live = targetRef.Get()) me.ResolveHit(*live, damageReceive, hpRemain, isReceiveCritDamage, isDodge);
  });
}

// The victim's type decides who strikes: a Monster or a DragonEnemy is hit by the dragon, a Dragon
// by the enemy dragon in the arena and by the monster elsewhere. The units that fight are the ones
// SelectUnits has set; the victim pointer itself is not passed on. A null victim fails every cast
// and ends the turn at once.
void BattleTeamManager::FightMelee(engine::Component* victim, const std::string& damageReceive, float hpRemain,
                                   bool isReceiveCritDamage, bool isDodge, Callback onComplete) {
  engine::Log::Info("FightMelee");
  Dragon* dragon = m_dragonSelected.Get();
  Monster* monster = m_monsterSelected.Get();
  DragonEnemy* enemy = m_dragonEnemySelected.Get();
  // A pairing with a unit missing ends the turn here, so the loop goes on.
  auto endAtOnce = [&onComplete] {
    engine::Log::Warning("FightMelee: no attacker or target on the field; the turn ends at once");
    // This is the bare completion, so neither a side end nor StartNewTurn runs on this path. The
    // capture by reference holds because each branch calls endAtOnce before it moves onComplete
    // on.
    if (onComplete) onComplete();
  };
  if (dynamic_cast<Monster*>(victim) != nullptr) {
    if (dragon == nullptr || monster == nullptr) return endAtOnce();
    PlayMelee(*dragon, *monster, &BattleTeamManager::EndDragonTurn, damageReceive, hpRemain, isReceiveCritDamage,
              isDodge, std::move(onComplete));
  } else if (dynamic_cast<Dragon*>(victim) != nullptr) {
    if (dragon == nullptr) return endAtOnce();
    if (m_isArena) {
      if (enemy == nullptr) return endAtOnce();
      PlayMelee(*enemy, *dragon, &BattleTeamManager::EndDragonEnemyTurn, damageReceive, hpRemain,
                isReceiveCritDamage, isDodge, std::move(onComplete));
    } else {
      if (monster == nullptr) return endAtOnce();
      PlayMelee(*monster, *dragon, &BattleTeamManager::EndMonsterTurn, damageReceive, hpRemain, isReceiveCritDamage,
                isDodge, std::move(onComplete));
    }
  } else if (dynamic_cast<DragonEnemy*>(victim) != nullptr) {
    if (dragon == nullptr || enemy == nullptr) return endAtOnce();
    PlayMelee(*dragon, *enemy, &BattleTeamManager::EndDragonTurn, damageReceive, hpRemain, isReceiveCritDamage,
              isDodge, std::move(onComplete));
  } else {
    endAtOnce();
  }
}

// ---- dispatchers ----

void BattleTeamManager::FightMagicSingle(const std::string& skillSymbol, engine::Component* attacker,
                                         const std::string& damageReceive, float hpRemain, bool isReceiveCritDamage,
                                         bool isDodge, Callback onComplete) {
  // The attacker's real type picks both the action and the side end that goes with it. The
  // player's dragon needs an arena variant because its victim is a DragonEnemy there and a Monster
  // elsewhere; the other two kinds strike m_dragonSelected.
  if (dynamic_cast<Dragon*>(attacker) != nullptr) {
    Callback done = WrapCompletion(&BattleTeamManager::EndDragonTurn, std::move(onComplete));
    if (m_isArena) {
      DragonMagicSingleProgressArena(skillSymbol, damageReceive, hpRemain, isReceiveCritDamage, isDodge, done);
    } else {
      DragonMagicSingleProgress(skillSymbol, damageReceive, hpRemain, isReceiveCritDamage, isDodge, done);
    }
  } else if (dynamic_cast<Monster*>(attacker) != nullptr) {
    MonsterMagicSingleProgress(skillSymbol, damageReceive, hpRemain, isReceiveCritDamage, isDodge,
                               WrapCompletion(&BattleTeamManager::EndMonsterTurn, std::move(onComplete)));
  } else if (dynamic_cast<DragonEnemy*>(attacker) != nullptr) {
    DragonEnemyMagicSingleProgress(skillSymbol, damageReceive, hpRemain, isReceiveCritDamage, isDodge,
                                   WrapCompletion(&BattleTeamManager::EndDragonEnemyTurn, std::move(onComplete)));
  }
}

void BattleTeamManager::FightMagicAll(const std::string& skillSymbol, engine::Component* attacker,
                                      const std::vector<Victims>& listEnemies, Callback onComplete) {
  // Splits as FightMagicSingle does, but hands on the full victim list, so loss, remaining HP,
  // crit and dodge stay separate for each victim.
  if (dynamic_cast<Dragon*>(attacker) != nullptr) {
    Callback done = WrapCompletion(&BattleTeamManager::EndDragonTurn, std::move(onComplete));
    if (m_isArena) {
      DragonAttackAllProgressArena(skillSymbol, listEnemies, done);
    } else {
      DragonAttackAllProgress(skillSymbol, listEnemies, done);
    }
  } else if (dynamic_cast<Monster*>(attacker) != nullptr) {
    MonsterAttackAllProgress(skillSymbol, listEnemies,
                             WrapCompletion(&BattleTeamManager::EndMonsterTurn, std::move(onComplete)));
  } else if (dynamic_cast<DragonEnemy*>(attacker) != nullptr) {
    DragonEnemyAttackAllProgress(skillSymbol, listEnemies,
                                 WrapCompletion(&BattleTeamManager::EndDragonEnemyTurn, std::move(onComplete)));
  }
}

void BattleTeamManager::BuffAll(const std::string& SkillSymbol, engine::Component* healer,
                                const std::vector<Alliances>& listAlly, Callback onComplete) {
  if (dynamic_cast<Dragon*>(healer) != nullptr) {
    // The same buff in stage and arena battles.
    DragonBuffProgress(SkillSymbol, listAlly, WrapCompletion(&BattleTeamManager::EndDragonTurn, std::move(onComplete)));
  } else if (dynamic_cast<Monster*>(healer) != nullptr) {
    // The monster's return home is timed from the start of its buff, those of the dragon and the
    // enemy dragon from the cast end. The completion wrapped here follows the return, or runs at
    // once when CanPlaySkill refuses the buff.
    MonsterBuffProgress(SkillSymbol, listAlly, WrapCompletion(&BattleTeamManager::EndMonsterTurn, std::move(onComplete)));
  } else if (dynamic_cast<DragonEnemy*>(healer) != nullptr) {
    DragonEnemyBuffProgress(SkillSymbol, listAlly,
                            WrapCompletion(&BattleTeamManager::EndDragonEnemyTurn, std::move(onComplete)));
  }
}
