// The single-target skill action: the actor moves to a cast point (or strikes from the victim's
// anchor for a strike skill), plays its skill, the victim shows its hit, and the actor goes
// home. The return runs on its own clock, so the completion never waits for the effect.
#include "battle/director/BattleTeamManagerSkillSteps.h"
#include "frame/sound/SoundsManager.h"

using battle::skill_steps::ShowHitNumber;
using battle::unit_data::HoldsRig;

// What sets the four members apart.
struct BattleTeamManager::SingleRow {
  const char* name;
  engine::GameObject* centre;  // x and z of the cast point
  float shotShiftX;            // where a magic shot stands, from the victim's anchor
  // True in the two rows where the player's dragon acts; it adds a log line and changes nothing
  // else.
  bool logsException;
  // A crit ignores this and waits kOutcomeDelaySeconds in every row.
  double plainDelay;  // cast end -> the number of a plain hit
};

namespace {
// Needs a non-null object: a missing anchor or centre is replaced by a unit's own object before
// the call.
engine::Vector3 PositionOf(const engine::GameObject* object) {
  return object->transform().position();
}
}  // namespace

// After the guard the action takes one of two paths. A strike moves to the victim, returns when
// the attack clip ends and lands its hit on a timer; a cast moves to a cast point, lands its hit
// at the cast end and returns on a timer. Hit and return are independent in both, so a victim gone
// meanwhile does not hold up the turn.
template <class Actor, class Victim>
void BattleTeamManager::PlayMagicSingle(const SingleRow& row, Actor* actor, Victim* victim,
                                        const std::string& skillSymbol, const SkillHit& hit,
                                        Callback onComplete) {
  // CanPlaySkill runs onComplete itself when it refuses, so calling it again here would end the
  // turn twice. The null test in front of HoldsRig is needed because the arguments are evaluated
  // before the guard runs.
  if (!CanPlaySkill(row.name, actor, actor != nullptr && HoldsRig(*actor), victim != nullptr, onComplete))
    return;
  AttachEffect(skillSymbol, SkillType::Buff, *actor);
  const std::string skillName = LoadSkill::Instance()->GetSkillNameBasedOnBoSymbol(skillSymbol);
  // The test ignores case: a strike holds "magiccut" anywhere or is exactly "demonseizestab" or
  // "demonvengefulslash". "DemonSeizeStab" is one, "SeizeStab" alone is not.
  const bool isException = IsSkillException(skillName);
  if (row.logsException)
    engine::Log::Info(std::string("isSkillException = ") + (isException ? "True" : "False"));
  engine::Ref<Actor> actorRef(actor);
  engine::Ref<Victim> victimRef(victim);
  engine::GameObject* anchor = victim->AttackedPos();
  const engine::Vector3 anchorAt = PositionOf(anchor != nullptr ? anchor : victim->gameObject());

  if (isException) {
    // Played as a strike: no skill sound, and the cast effect made above is never cast.
    MoveThen(actor->gameObject(), anchorAt, [=](BattleTeamManager& me) {
      Actor* live = actorRef.Get();
      if (live == nullptr) return;
      engine::Ref<BattleTeamManager> self(&me);
      live->Attack([self, actorRef, onComplete] {
        BattleTeamManager* director = self.Get();
        Actor* attacker = actorRef.Get();
        if (director != nullptr && attacker != nullptr) director->ReturnHome(*attacker, onComplete);
      });
      // Counted from the arrival at the victim, like the attack clip, and not from the end of that
      // clip.
      me.After(kStrikeHitSeconds, [=](BattleTeamManager& later) {
        if (Victim* target = victimRef.Get()) later.LandSingleStrike(*target, skillSymbol, skillName, hit);
      });
    });
    return;
  }

  const bool isMagicShot = IsSkillMagicShot(skillName);
  engine::Vector3 target;
  if (isMagicShot) {
    target = anchorAt;
    // With a shift of -2, an anchor at x 5 gives a cast point at x 3; y and z stay those of the
    // anchor.
    target.x += row.shotShiftX;
  } else {
    // Without a centre pivot the actor keeps its own x and z and just takes the victim's height.
    const engine::Vector3 centre = PositionOf(row.centre != nullptr ? row.centre : actor->gameObject());
    // A centre at (0, 1, 4) and a victim at height 2 give (0, 2, 4), so the cast is level with the
    // victim.
    target = {centre.x, PositionOf(victim->gameObject()).y, centre.z};
  }
  const double returnDelay = isMagicShot ? kMagicShotReturnSeconds : kCastReturnSeconds;
  // The row is a local of the calling member and is gone when the callbacks run, so they hold a
  // copy. LandSingleCast reads plainDelay from it; centre is a raw pointer and must not be read
  // after the wait.
  const SingleRow rowCopy = row;
  MoveThen(actor->gameObject(), target, [=](BattleTeamManager& me) {
    Actor* live = actorRef.Get();
    if (live == nullptr) return;
    me.PlaySkillSound(skillName);
    engine::Ref<BattleTeamManager> self(&me);
    live->Skill(skillName, isMagicShot, [=] {
      BattleTeamManager* director = self.Get();
      Victim* struck = victimRef.Get();
      if (director != nullptr && struck != nullptr)
        director->LandSingleCast(rowCopy, *struck, skillSymbol, skillName, hit);
    });
    // Started together with the cast and not from its callback, so the turn ends even if the cast
    // end is never reported.
    me.After(returnDelay, [actorRef, onComplete](BattleTeamManager& later) {
      if (Actor* home = actorRef.Get()) later.ReturnHome(*home, onComplete);
    });
  });
}

// Shows number, HP change and reaction in one go, unlike LandSingleCast, which delays the first
// two. The HP is set before the turn-order refresh, so the refresh already sees a killed victim.
template <class Victim>
void BattleTeamManager::LandSingleStrike(Victim& victim, const std::string& skillSymbol,
                                         const std::string& skillName, const SkillHit& hit) {
  if (hit.dodge) {
    // A dodge wins over a crit: no shake, no effect, no HP change.
    SoundsManager::Instance()->PlaySkillMissSound();
    victim.ShowDodgeText();
    UpdateSliderForDragonAndMonster();
    return;
  }
  CameraShake();
  AttachEffect(skillSymbol, SkillType::AttackDamage, victim);
  // A loss of "0" without a crit shows the evade text here, yet the victim still gets its HP and
  // reaction as for a hit.
  ShowHitNumber(victim, hit.damage, hit.crit);
  victim.TakeDamage(hit.hpRemain);
  victim.TakeDamageAffection(skillName);
  UpdateSliderForDragonAndMonster();
}

template <class Victim>
void BattleTeamManager::LandSingleCast(const SingleRow& row, Victim& victim, const std::string& skillSymbol,
                                       const std::string& skillName, const SkillHit& hit) {
  // Scheduled in every outcome, a dodge included.
  After(kShakeDelaySeconds, [](BattleTeamManager& me) {
    // The pause is read when the shake falls due: a shake due during a pause is dropped, not put
    // off.
    if (!me.m_isPause) me.CameraShake();
  });
  if (hit.dodge) {
    SoundsManager::Instance()->PlaySkillMissSound();
    victim.ShowDodgeText();
  } else {
    AttachEffect(skillSymbol, SkillType::AttackDamage, victim);
    victim.TakeDamageAffection(skillName);
    engine::Ref<Victim> victimRef(&victim);
    // The number and the HP change share one callback, so they appear together, and both are left
    // out if the victim is gone by then.
    After(hit.crit ? kOutcomeDelaySeconds : row.plainDelay, [victimRef, hit](BattleTeamManager&) {
      Victim* live = victimRef.Get();
      if (live == nullptr) return;
      ShowHitNumber(*live, hit.damage, hit.crit);
      live->TakeDamage(hit.hpRemain);
    });
  }
  // Before the delayed HP: a victim killed here keeps its turn-order item until a later refresh.
  UpdateSliderForDragonAndMonster();
}

void BattleTeamManager::DragonMagicSingleProgress(const std::string& skillSymbol,
                                                  const std::string& damageReceive, float hpRemain,
                                                  bool isReceiveCritDamage, bool isDodge,
                                                  Callback onComplete) {
  // The negative shift puts a magic shot at a lower x than the victim; the monster and the enemy
  // dragon use the positive one and stand on the other side.
  const SingleRow row{"DragonMagicSingleProgress", m_dragonCenterPivot.Get(), -kMagicShotShiftX, true,
                      kOutcomeDelaySeconds};
  PlayMagicSingle(row, m_dragonSelected.Get(), m_monsterSelected.Get(), skillSymbol,
                  {damageReceive, hpRemain, isReceiveCritDamage, isDodge}, std::move(onComplete));
}

void BattleTeamManager::DragonMagicSingleProgressArena(const std::string& skillSymbol,
                                                       const std::string& damageReceive, float hpRemain,
                                                       bool isReceiveCritDamage, bool isDodge,
                                                       Callback onComplete) {
  const SingleRow row{"DragonMagicSingleProgressArena", m_dragonCenterPivot.Get(), -kMagicShotShiftX, true,
                      kOutcomeDelaySeconds};
  // Differs from the stage version in the victim and the logged name.
  PlayMagicSingle(row, m_dragonSelected.Get(), m_dragonEnemySelected.Get(), skillSymbol,
                  {damageReceive, hpRemain, isReceiveCritDamage, isDodge}, std::move(onComplete));
}

void BattleTeamManager::MonsterMagicSingleProgress(const std::string& skillSymbol,
                                                   const std::string& damageReceive, float hpRemain,
                                                   bool isReceiveCritDamage, bool isDodge,
                                                   Callback onComplete) {
  const SingleRow row{"MonsterMagicSingleProgress", m_monsterCenterPivot.Get(), kMagicShotShiftX, false,
                      kOutcomeDelaySeconds};
  PlayMagicSingle(row, m_monsterSelected.Get(), m_dragonSelected.Get(), skillSymbol,
                  {damageReceive, hpRemain, isReceiveCritDamage, isDodge}, std::move(onComplete));
}

void BattleTeamManager::DragonEnemyMagicSingleProgress(const std::string& skillSymbol,
                                                       const std::string& damageReceive, float hpRemain,
                                                       bool isReceiveCritDamage, bool isDodge,
                                                       Callback onComplete) {
  // The enemy dragon casts from the monster side's centre pivot. Its own outcome delay applies to
  // plain hits; its crits keep the common one.
  const SingleRow row{"DragonEnemyMagicSingleProgress", m_monsterCenterPivot.Get(), kMagicShotShiftX, false,
                      kEnemyOutcomeDelaySeconds};
  PlayMagicSingle(row, m_dragonEnemySelected.Get(), m_dragonSelected.Get(), skillSymbol,
                  {damageReceive, hpRemain, isReceiveCritDamage, isDodge}, std::move(onComplete));
}
