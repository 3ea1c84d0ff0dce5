/*
 * Checks how SoundsManager plays single, looping and random effects through one shared effects
 * source, and that the game scene's sound player is completely filled in. Because the source is
 * shared, a new effect replaces the clip, restarts the time and takes its volume from the stored
 * settings. The table of named effects ties each play method to its clip field and serves both the
 * playing test and the scene content test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/DragonDefine.h"
#include "frame/sound/SoundsManager.h"
#include "scenes/content/SoundsManagerContent.h"
#include "tests/frame/sound/SoundFixture.h"

namespace {
using engine::AudioClip;
using testing_support::SoundTest;

// A row holds pointers to members, so one loop can set the clip and call the method on whichever
// manager the test has made. The name is used for clip names and failure messages.
struct NamedEffect {
  const char* name;
  void (SoundsManager::*play)();
  AudioClip SoundsManager::*clip;
};

// The method's name is turned into the row's text, so the two cannot drift apart.
// QV_EFFECT(PlayMissSound, m_miss) gives "PlayMissSound", &SoundsManager::PlayMissSound and
// &SoundsManager::m_miss.
#define QV_EFFECT(op, field)                       \
  NamedEffect {                                    \
#op, &SoundsManager::op, &SoundsManager::field \
  }
// A row added here is covered by both the playing test and the scene test. Each row needs a field
// of its own, as both tests expect a different clip name for every row.
const std::vector<NamedEffect> kNamedEffects = {
    QV_EFFECT(PlayButtonSound, m_button),
    QV_EFFECT(PlayDragonAttackSound, m_dragonAttackClip),
    QV_EFFECT(PlayDemonAttackSound, m_demonAttackClip),
    QV_EFFECT(PlayMissSound, m_miss),
    QV_EFFECT(PlaySkillMissSound, m_skillMiss),
    QV_EFFECT(PlayWinSound, m_win),
    QV_EFFECT(PlayLoseSound, m_lose),
    QV_EFFECT(PlayMagicArmorSound, m_magicArmor),
    QV_EFFECT(PlayMagicCureSound, m_magicCure),
    QV_EFFECT(PlayMagicCutSound, m_magicCut),
    QV_EFFECT(PlayMagicMeteorSound, m_magicMeteor),
    QV_EFFECT(PlayMagicShotSound, m_magicShot),
    QV_EFFECT(PlayDevinitySound, m_devinity),
    QV_EFFECT(PlayFrozenFallingSound, m_frozenFalling),
    QV_EFFECT(PlayGigaThunderballSound, m_gigaThunderball),
    QV_EFFECT(PlayGroupHealingSound, m_groupHealing),
    QV_EFFECT(PlayMegaImpactSound, m_megaImpact),
    QV_EFFECT(PlayRockCastleSound, m_rockCastle),
    QV_EFFECT(PlaySealingShotSound, m_sealingShot),
    QV_EFFECT(PlaySeizeStabSound, m_seizeStab),
    QV_EFFECT(PlayStoneWaveSound, m_stoneWave),
    QV_EFFECT(PlayUpgradeBoosterSound, m_upgradeBooster),
    QV_EFFECT(PlayBuildingFireSound, m_buildingFire),
    QV_EFFECT(PlayBuildingForestSound, m_buildingForest),
    QV_EFFECT(PlayBuildingIceSound, m_buildingIce),
    QV_EFFECT(PlayBuildingLightingSound, m_buildingLighting),
    QV_EFFECT(PlayBuildingSandSound, m_buildingSand),
    QV_EFFECT(PlayGoldFoundrySound, m_goldFoundry),
    QV_EFFECT(PlayIronMineSound, m_ironMine),
    QV_EFFECT(PlayLumberMillSound, m_lumberMill),
    QV_EFFECT(PlayWareHouseSound, m_wareHouse),
};
#undef QV_EFFECT

using SoundEffects = SoundTest;

TEST_F(SoundEffects, ANewEffectCutsTheOneBefore) {
  auto* sounds = MakeSounds();
  Step();
  sounds->PlayWinSound();
  RunFor(1);
  EXPECT_TRUE(effects().isPlaying());
  // The win clip lasts 3 s, so it is still playing after 1 s; the bound of 0.9 leaves room for the
  // frame in which it started.
  EXPECT_GT(effects().time(), 0.9f);

  sounds->PlayMissSound();
  EXPECT_EQ(effects().clip().name, "miss");
  EXPECT_TRUE(effects().isPlaying());
  EXPECT_FLOAT_EQ(effects().time(), 0) << "the new effect plays from its start";
  // The miss clip lasts 0.5 s and is over by now, while the win clip still had about 2 s left when
  // it was cut.
  RunFor(0.6);
  EXPECT_FALSE(effects().isPlaying()) << "the win clip does not come back after the miss ends";

  sounds->PlayMissSound();
  // At 0.3 s of 0.5 s the clip is still playing, so the time of 0 below comes from a restart and
  // not from a finished clip.
  RunFor(0.3);
  sounds->PlayMissSound();
  EXPECT_FLOAT_EQ(effects().time(), 0) << "the same effect again restarts it";
}

TEST_F(SoundEffects, EachNamedEffectPlaysItsOwnClip) {
  auto* sounds = MakeSounds();
  // Each field gets a clip named after its method, such as "clip of PlayWinSound", so a method
  // that plays another effect's field fails by name.
  for (const auto& effect : kNamedEffects) sounds->*effect.clip = {std::string("clip of ") + effect.name, 1};
  Step();
  for (const auto& effect : kNamedEffects) {
    (sounds->*effect.play)();
    EXPECT_EQ(effects().clip().name, std::string("clip of ") + effect.name) << effect.name;
    EXPECT_TRUE(effects().isPlaying()) << effect.name;
  }
}

TEST_F(SoundEffects, VolumeFollowsTheStoredEffectsSwitch) {
  const struct {
    bool on;
    float stored;
    float expected;
  } cases[] = {{true, 0.6f, 0.6f}, {false, 0.6f, 0}, {true, 0, 0}};
  for (const auto& c : cases) {
    auto* sounds = MakeSounds();
    Step();
    DragonDefine::SetSFXMusicEnable(c.on);
    DragonDefine::SetSFXMusicVolume(c.stored);
    // No row expects 0.9, so the volume found after the play call must have been worked out from
    // the stored switch and volume and not left from here.
    sounds->SetSFXVolume(0.9f);
    sounds->PlayButtonSound();
    EXPECT_FLOAT_EQ(effects().volume(), c.expected) << c.on << " " << c.stored;
    EXPECT_TRUE(effects().isPlaying()) << "an effect starts even when effects are off";
    engine::DestroyImmediate(sounds->gameObject());
  }
}

TEST_F(SoundEffects, ALoopingEffectPlaysUntilStopped) {
  auto* sounds = MakeSounds();
  Step();
  sounds->PlayLoopSound(sounds->m_miss);
  // Two seconds is four times the length of the miss clip, so only a looping source can still be
  // playing.
  RunFor(2);
  EXPECT_TRUE(effects().isPlaying());
  sounds->StopEffectSound();
  EXPECT_FALSE(effects().isPlaying());
  // The stop must clear the loop flag as well, or the next single effect on this source would
  // repeat without end.
  EXPECT_FALSE(effects().loop());
  sounds->PlayMissSound();
  RunFor(0.6);
  EXPECT_FALSE(effects().isPlaying()) << "after the stop an effect plays once";
}

TEST_F(SoundEffects, RandomEffectPicksFromTheListAtAPitchThatStays) {
  auto* sounds = MakeSounds();
  Step();
  const std::vector<AudioClip> clips = {{"a", 1}, {"b", 1}, {"c", 1}};
  std::set<std::string> played;
  // If the three clips are equally likely, the chance that 200 draws leave one out is negligible,
  // so the full set can be expected without fixing the random seed.
  for (int i = 0; i < 200; ++i) {
    sounds->RandomSoundEffect(clips);
    played.insert(effects().clip().name);
    EXPECT_GE(effects().pitch(), SoundsManager::LowPitchRange);
    EXPECT_LE(effects().pitch(), SoundsManager::HighPitchRange);
  }
  EXPECT_EQ(played, (std::set<std::string>{"a", "b", "c"}));
  // The pitch belongs to the source and not to the clip, so the value from the last draw also
  // applies to the button sound.
  const float pitch = effects().pitch();
  sounds->PlayButtonSound();
  EXPECT_FLOAT_EQ(effects().pitch(), pitch) << "later effects keep the drawn pitch";
}

TEST_F(SoundEffects, RandomEffectFromAnEmptyListIsLoggedAndPlaysNothing) {
  auto* sounds = MakeSounds();
  Step();
  sounds->PlayWinSound();
  // An empty list must be caught before the source is touched: the win clip stays loaded and goes
  // on playing.
  sounds->RandomSoundEffect({});
  EXPECT_TRUE(LogContains("SoundsManager can not play a random effect from an empty list of clips"));
  EXPECT_EQ(effects().clip().name, "win");
  EXPECT_TRUE(effects().isPlaying());
}

TEST_F(SoundEffects, AManagerWithoutSourcesLogsInsteadOfFailing) {
  // Instance makes a bare manager when the scene has none.
  auto* sounds = SoundsManager::Instance();
  EXPECT_TRUE(
      LogContains("SoundsManager can not set the music volume: SoundsManager has no such audio source"));
  sounds->PlayButtonSound();
  sounds->PlayBackgroundMusic();
  sounds->PlayThemeBattleMusic();
  sounds->StopEffectSound();
  // The run goes past the half second after which a music change would start its track, so the
  // delayed part is exercised without a source too.
  RunFor(1);
  EXPECT_TRUE(LogContains("SoundsManager can not play an effect"));
  EXPECT_TRUE(LogContains("SoundsManager can not change the music"));
  EXPECT_FALSE(sounds->IsPlayBGM());
}

using SoundContent = SoundTest;

TEST_F(SoundContent, TheGameSceneSoundPlayerHasEveryClipAndQuietSources) {
  scenes::BuildSoundsManager();
  Step();
  auto* sounds = SoundsManager::Instance();
  EXPECT_EQ(sounds->gameObject()->name(), "SoundsManager");
  // Both sources are asserted because music() and effects() dereference them further down.
  ASSERT_TRUE(sounds->MusicSource);
  ASSERT_TRUE(sounds->EffectsSource);
  // With one source for both, every effect would cut the music.
  EXPECT_NE(sounds->MusicSource.Get(), sounds->EffectsSource.Get());
  EXPECT_FALSE(music().isPlaying()) << "no music before the first change";
  EXPECT_FALSE(effects().isPlaying());

  std::set<std::string> names;
  for (const AudioClip* clip :
       {&sounds->m_backgroundMusicClip, &sounds->m_themeBattleClip, &sounds->m_campainClip}) {
    EXPECT_FALSE(clip->empty());
    EXPECT_GT(clip->length, 0);
    names.insert(clip->name);
  }
  for (const auto& effect : kNamedEffects) {
    const AudioClip& clip = sounds->*effect.clip;
    EXPECT_FALSE(clip.empty()) << effect.name;
    EXPECT_GT(clip.length, 0) << effect.name;
    names.insert(clip.name);
  }
  // The set drops repeated names, so its size equals the table's rows plus the three music tracks
  // only when no two clips share a name.
  EXPECT_EQ(names.size(), kNamedEffects.size() + 3) << "every clip is a sound of its own";
}

TEST_F(SoundContent, TheBuiltPlayerTakesTheStoredVolumes) {
  DragonDefine::SetBackgroundMusicVolume(0.4f);
  DragonDefine::SetSFXMusicVolume(0.7f);
  // The volumes are stored before the build and checked without a Step, so the player must take
  // them while it is being built.
  scenes::BuildSoundsManager();
  EXPECT_FLOAT_EQ(music().volume(), 0.4f);
  EXPECT_FLOAT_EQ(effects().volume(), 0.7f);
}

}  // namespace
