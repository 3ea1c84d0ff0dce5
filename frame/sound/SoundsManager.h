#pragma once
// SoundsManager: the one sound player. Music plays one of three looping tracks (lobby, battle,
// campaign) on its own source and fades at every change; effects share one source, so a new
// effect cuts the one before it. The switches and volumes are local settings (DragonDefine).
//
// The sources and clips are scene content (scenes/content/SoundsManagerContent).
#include <vector>

#include "frame/Singleton.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class SoundsManager : public Singleton<SoundsManager> {
 public:
  static constexpr float LowPitchRange = 0.95f;
  static constexpr float HighPitchRange = 1.05f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr double kFadeInDelaySeconds = 0.5;  // unscaled
  static constexpr float kFadeInSeconds = 1.0f;

  engine::Ref<engine::AudioSource> MusicSource;
  engine::Ref<engine::AudioSource> EffectsSource;

  // Music.
  engine::AudioClip m_backgroundMusicClip;  // the lobby track
  engine::AudioClip m_themeBattleClip;
  engine::AudioClip m_campainClip;
  // Effects.
  engine::AudioClip m_button, m_dragonAttackClip, m_demonAttackClip, m_win, m_lose, m_miss, m_skillMiss;
  // Skills.
  engine::AudioClip m_magicArmor, m_magicCure, m_magicCut, m_magicMeteor, m_magicShot, m_devinity,
      m_frozenFalling, m_gigaThunderball, m_groupHealing, m_megaImpact, m_rockCastle, m_sealingShot,
      m_seizeStab, m_stoneWave, m_upgradeBooster;
  // City buildings.
  engine::AudioClip m_buildingFire, m_buildingForest, m_buildingIce, m_buildingLighting, m_buildingSand,
      m_goldFoundry, m_ironMine, m_lumberMill, m_wareHouse;

  // Whether the lobby track is the current music.
  bool IsPlayBGM() const { return m_isPlayBGM; }

  // Plays the clip on the effects source from its start, at the stored effects volume when
  // effects are on and at volume 0 when they are off.
  void Play(const engine::AudioClip& clip);
  void PlayLoopSound(const engine::AudioClip& clip);
  void StopEffectSound();

  // Music changes: the old track fades out over 0.5 s of scaled time; when music is on the
  // new one fades in over 1 s, starting 0.5 s of unscaled time later.
  void PlayBackgroundMusic();  // nothing while the lobby track is current
  void PlayThemeBattleMusic();
  void PlayThemeCampaignMusic();

  // Set the source's volume now; nothing is stored.
  void SetBGMusicVolume(float volume);
  void SetSFXVolume(float volume);

  // Plays one of the clips, chosen at random, at a random pitch that stays on the source.
  void RandomSoundEffect(const std::vector<engine::AudioClip>& clips);

  // Moves the source's volume towards targetVolume over duration seconds of scaled time; run
  // it with StartRoutine. Later fades do not cancel it: overlapping fades all write the volume.
  engine::Routine StartFade(engine::Ref<engine::AudioSource> audioSource, float duration, float targetVolume);

  void PlayButtonSound() { Play(m_button); }
  void PlayDragonAttackSound() { Play(m_dragonAttackClip); }
  void PlayDemonAttackSound() { Play(m_demonAttackClip); }
  void PlayMissSound() { Play(m_miss); }
  void PlaySkillMissSound() { Play(m_skillMiss); }
  void PlayWinSound() { Play(m_win); }
  void PlayLoseSound() { Play(m_lose); }

  void PlayMagicArmorSound() { Play(m_magicArmor); }
  void PlayMagicCureSound() { Play(m_magicCure); }
  void PlayMagicCutSound() { Play(m_magicCut); }
  void PlayMagicMeteorSound() { Play(m_magicMeteor); }
  void PlayMagicShotSound() { Play(m_magicShot); }
  void PlayDevinitySound() { Play(m_devinity); }
  void PlayFrozenFallingSound() { Play(m_frozenFalling); }
  void PlayGigaThunderballSound() { Play(m_gigaThunderball); }
  void PlayGroupHealingSound() { Play(m_groupHealing); }
  void PlayMegaImpactSound() { Play(m_megaImpact); }
  void PlayRockCastleSound() { Play(m_rockCastle); }
  void PlaySealingShotSound() { Play(m_sealingShot); }
  void PlaySeizeStabSound() { Play(m_seizeStab); }
  void PlayStoneWaveSound() { Play(m_stoneWave); }
  void PlayUpgradeBoosterSound() { Play(m_upgradeBooster); }

  void PlayBuildingFireSound() { Play(m_buildingFire); }
  void PlayBuildingForestSound() { Play(m_buildingForest); }
  void PlayBuildingIceSound() { Play(m_buildingIce); }
  void PlayBuildingLightingSound() { Play(m_buildingLighting); }
  void PlayBuildingSandSound() { Play(m_buildingSand); }
  void PlayGoldFoundrySound() { Play(m_goldFoundry); }
  void PlayIronMineSound() { Play(m_ironMine); }
  void PlayLumberMillSound() { Play(m_lumberMill); }
  void PlayWareHouseSound() { Play(m_wareHouse); }

 protected:
  // The singleton's creation hook, then both sources take their stored volumes.
  void Awake() override;

 private:
  // The source, or nullptr with a warning naming what could not be done: a scene without
  // its sources (or one made on demand by Instance) must not take the caller down.
  engine::AudioSource* SourceFor(const engine::Ref<engine::AudioSource>& source, const char* what) const;
  // Fades the old track out and loads the new one; fades it in when music is on.
  void ChangeMusic(const engine::AudioClip& clip);
  void FadeInWhenMusicIsOn();

  bool m_isPlayBGM = false;
};
