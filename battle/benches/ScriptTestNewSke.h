#pragma once
// ScriptTestNewSke: a bench that shows a dragon and a creep and plays ten skills on them with
// their sounds, and the dragon's five actions, each from a control of its scene. It needs no
// server and no battle; nothing in the game refers to it. Every reference is set by its
// scene; one left unset is skipped.
#include <cstddef>
#include <string_view>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CreepBodyManager;
class DragonBodyManager;
class SkillManager;
namespace engine {
class AudioSource;
}

class ScriptTestNewSke : public engine::Behaviour {
 public:
  // The dragon's parts: all Common, chosen without resetting its renderers.
  static constexpr std::string_view kDragonCode = "CWDWRDR_CCCCCCC_01";
  // Devinity's hit follows its cast point after this long, on unscaled time.
  static constexpr double kDevinityHitDelaySeconds = 0.25;

  engine::Ref<DragonBodyManager> m_dragon;
  engine::Ref<CreepBodyManager> m_creep;

  engine::Ref<SkillManager> m_magicRockCastleCasting, m_magicRockCastlelAffection;
  engine::AudioClip m_magicRockCastleClip;
  engine::Ref<SkillManager> m_magicDevinityCasting, m_magicDevinityAffection;
  engine::AudioClip m_magicDevinityClip;
  engine::Ref<SkillManager> m_magicMegaImpactCasting, m_magicMegaImpactAffection;
  engine::AudioClip m_magicMegaImpactClip;
  engine::Ref<SkillManager> m_magicUpgradeBoosterCasting, m_magicUpgradeBoosterAffection;
  engine::AudioClip m_magicUpgradeBoosterClip;
  engine::Ref<SkillManager> m_magicGigaThunderballCasting, m_magicGigaThunderballAffection;
  engine::AudioClip m_magicGigaThunderballClip;
  engine::Ref<SkillManager> m_magicGroupHealingCasting, m_magicGroupHealingAffection;
  engine::AudioClip m_magicGroupHealingClip;
  engine::Ref<SkillManager> m_magicSeizeStabCasting, m_magicSeizeStabAffection;
  engine::AudioClip m_magicSeizeStabClip;
  engine::Ref<SkillManager> m_magicFrozenFallingCasting, m_magicFrozenFallingAffection;
  engine::AudioClip m_magicFrozenFallingClip;
  engine::Ref<SkillManager> m_magicSealingShotCasting, m_magicSealingShotAffection;
  engine::AudioClip m_magicSealingShotClip;
  engine::Ref<SkillManager> m_magicStoneWaveCasting, m_magicStoneWaveAffection;
  engine::AudioClip m_magicStoneWaveClip;

  engine::Ref<engine::AudioSource> m_source;

  // The ten skills: the dragon's action, the skill's clip on the source, then the cast effect,
  // whose cast point brings the hit effect on the creep (and, for the attacks, the creep's hit).
  void RockCastle();
  void Devinity();
  void MegaImpact();
  void UpgradeBooster();
  void GigaThunderball();
  void GroupHealing();
  void SeizeStab();
  void FrozenFalling();
  void SealingShot();
  void StoneWave();

  // The dragon's five actions.
  void DragonHit();
  void DragonAttack();
  void DragonBuff();
  void DragonSkill();
  void DragonUltimate();

 protected:
  void Start() override;

 private:
  void PlaySkill(std::size_t index);
};
