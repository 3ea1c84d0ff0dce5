/*
 * Plays a bench's skills from a table: each row names the dragon's action, the two effects, the
 * sound and what follows the cast point. The public skill methods pass a row index to PlaySkill,
 * which starts the action, the sound and the cast effect at once and leaves the hit to a callback.
 * That callback runs later, so it holds Ref handles and looks each object up again before using
 * it. The row order and the indexes in the skill methods must stay in step.
 */
#include "battle/benches/ScriptTestNewSke.h"

#include <array>
#include <string>

#include "battle/benches/DragonAction.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/tween/DelayedCall.h"

namespace {

using S = ScriptTestNewSke;
using Effect = engine::Ref<SkillManager> S::*;

// What follows a skill's cast point.
enum class Completion {
  HitOnly,              // the hit effect plays its hit
  HitAfterDelay,        // the same, kDevinityHitDelaySeconds later on unscaled time
  HitAndCreepHit,       // the hit, and the creep is hit
  AffectHitAndCreepHit  // a log line "Affect", the hit, and the creep is hit
};

// Effects and clip are pointers to members, so one static table serves any instance; PlaySkill
// binds them to its own object with this->*.
struct SkillRow {
  DragonAction action;
  Effect casting;
  Effect affection;
  engine::AudioClip S::*clip;
  Completion completion;
};

// The position of a row is its skill's index: RockCastle passes 0 for the first row and StoneWave
// 9 for the last. Insert or move a row only together with those numbers.
const std::array<SkillRow, 10>& Skills() {
  using enum DragonAction;
  using Completion::AffectHitAndCreepHit;
  using Completion::HitAfterDelay;
  using Completion::HitAndCreepHit;
  using Completion::HitOnly;
  static const std::array<SkillRow, 10> rows{{
      {Buff, &S::m_magicRockCastleCasting, &S::m_magicRockCastlelAffection, &S::m_magicRockCastleClip,
       HitOnly},
      {Buff, &S::m_magicDevinityCasting, &S::m_magicDevinityAffection, &S::m_magicDevinityClip,
       HitAfterDelay},
      {Ultimate, &S::m_magicMegaImpactCasting, &S::m_magicMegaImpactAffection, &S::m_magicMegaImpactClip,
       AffectHitAndCreepHit},
      {Buff, &S::m_magicUpgradeBoosterCasting, &S::m_magicUpgradeBoosterAffection,
       &S::m_magicUpgradeBoosterClip, HitOnly},
      {Ultimate, &S::m_magicGigaThunderballCasting, &S::m_magicGigaThunderballAffection,
       &S::m_magicGigaThunderballClip, HitAndCreepHit},
      {Buff, &S::m_magicGroupHealingCasting, &S::m_magicGroupHealingAffection, &S::m_magicGroupHealingClip,
       HitOnly},
      {Ultimate, &S::m_magicSeizeStabCasting, &S::m_magicSeizeStabAffection, &S::m_magicSeizeStabClip,
       HitAndCreepHit},
      {Ultimate, &S::m_magicFrozenFallingCasting, &S::m_magicFrozenFallingAffection,
       &S::m_magicFrozenFallingClip, HitAndCreepHit},
      {Ultimate, &S::m_magicSealingShotCasting, &S::m_magicSealingShotAffection, &S::m_magicSealingShotClip,
       HitAndCreepHit},
      {Ultimate, &S::m_magicStoneWaveCasting, &S::m_magicStoneWaveAffection, &S::m_magicStoneWaveClip,
       HitAndCreepHit},
  }};
  return rows;
}

// The Ref is resolved when the hit is due, so an effect that has gone by then is skipped.
void PlayHit(const engine::Ref<SkillManager>& affection) {
  if (SkillManager* hit = affection.Get()) hit->SKillAffection();
}

}  // namespace

// The dragon's parts are chosen before it is enabled, and both rigs then go to their idle clip to
// wait for a control.
void ScriptTestNewSke::Start() {
  if (DragonBodyManager* dragon = m_dragon.Get()) {
    dragon->SetupBodyPart(std::string(kDragonCode));
    dragon->EnableDragon(true);
    dragon->Idle();
  }
  if (CreepBodyManager* creep = m_creep.Get()) {
    creep->EnableCreep(true);
    creep->Idle();
  }
}

// The index is not range checked; it must be 0 to 9, which the ten callers' constants keep to.
void ScriptTestNewSke::PlaySkill(std::size_t index) {
  const SkillRow& row = Skills()[index];
  // The cast effect is used only during this call, so a plain pointer is enough; the hit effect is
  // needed later and stays a Ref.
  SkillManager* casting = (this->*row.casting).Get();
  engine::Ref<SkillManager> affection = this->*row.affection;
  if (DragonBodyManager* dragon = m_dragon.Get()) {
    PlayDragonAction(*dragon, row.action);
    // The cast effect takes the dragon's sorting layer and order, so it is drawn with the dragon
    // that casts it. Without a dragon it keeps its own layer and still plays.
    if (casting != nullptr) casting->SetLayer(dragon->GetCurrentLayer(), dragon->GetCurrentLayerOrder());
  }
  // Devinity's hit keeps the layer it has.
  if (row.completion != Completion::HitAfterDelay) {
    const CreepBodyManager* creep = m_creep.Get();
    // The hit effect is drawn with the creep it lands on, so its layer comes from the creep and
    // not from the dragon.
    SkillManager* hit = affection.Get();
    if (creep != nullptr && hit != nullptr)
      hit->SetLayer(creep->GetCurrentLayer(), creep->GetCurrentLayerOrder());
  }
  // The sound comes before the return below, so a skill with no cast effect is still heard. The
  // clip is set first because Play starts the source's current clip.
  if (engine::AudioSource* source = m_source.Get()) {
    source->SetClip(this->*row.clip);
    source->Play();
  }
  // Without a cast effect nothing reaches a cast point, so no hit follows.
  if (casting == nullptr) return;
  const engine::Ref<ScriptTestNewSke> self(this);
  const engine::Ref<CreepBodyManager> creep = m_creep;
  // Everything the callback needs is captured by value, since PlaySkill has returned by the time a
  // later cast point is reached.
  casting->SkillCasting("", [self, affection, creep, completion = row.completion] {
    switch (completion) {
      case Completion::HitOnly:
        PlayHit(affection);
        break;
      case Completion::HitAfterDelay:
        // Owned by the bench: a hit still due when the scene goes is dropped.
        if (ScriptTestNewSke* live = self.Get()) {
          // The true asks for unscaled time, so a changed time scale does not stretch the 0.25
          // seconds.
          tween::DelayedCall(
              kDevinityHitDelaySeconds, [affection] { PlayHit(affection); }, true, live);
        }
        break;
      case Completion::AffectHitAndCreepHit:
        engine::Log::Info("Affect");
        // Falls through on purpose: after the log line this case does the same as HitAndCreepHit.
        [[fallthrough]];
      case Completion::HitAndCreepHit:
        PlayHit(affection);
        // The creep is looked up apart from the hit effect, so it is still hit when that effect is
        // unset.
        if (CreepBodyManager* victim = creep.Get()) victim->WasHit();
        break;
    }
  });
}

// The ten methods below take no arguments so that scene controls can call them; each number is a
// row of Skills().
void ScriptTestNewSke::RockCastle() {
  PlaySkill(0);
}
void ScriptTestNewSke::Devinity() {
  PlaySkill(1);
}
void ScriptTestNewSke::MegaImpact() {
  PlaySkill(2);
}
void ScriptTestNewSke::UpgradeBooster() {
  PlaySkill(3);
}
void ScriptTestNewSke::GigaThunderball() {
  PlaySkill(4);
}
void ScriptTestNewSke::GroupHealing() {
  PlaySkill(5);
}
void ScriptTestNewSke::SeizeStab() {
  PlaySkill(6);
}
void ScriptTestNewSke::FrozenFalling() {
  PlaySkill(7);
}
void ScriptTestNewSke::SealingShot() {
  PlaySkill(8);
}
void ScriptTestNewSke::StoneWave() {
  PlaySkill(9);
}

// The five plain actions bypass PlaySkill, so they bring no effect, no sound and no hit on the
// creep.
void ScriptTestNewSke::DragonHit() {
  if (DragonBodyManager* dragon = m_dragon.Get()) PlayDragonAction(*dragon, DragonAction::Hit);
}
void ScriptTestNewSke::DragonAttack() {
  if (DragonBodyManager* dragon = m_dragon.Get()) PlayDragonAction(*dragon, DragonAction::Attack);
}
void ScriptTestNewSke::DragonBuff() {
  if (DragonBodyManager* dragon = m_dragon.Get()) PlayDragonAction(*dragon, DragonAction::Buff);
}
void ScriptTestNewSke::DragonSkill() {
  if (DragonBodyManager* dragon = m_dragon.Get()) PlayDragonAction(*dragon, DragonAction::Skill);
}
void ScriptTestNewSke::DragonUltimate() {
  if (DragonBodyManager* dragon = m_dragon.Get()) PlayDragonAction(*dragon, DragonAction::Ultimate);
}
