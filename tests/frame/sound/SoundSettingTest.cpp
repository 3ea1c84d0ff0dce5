/*
 * Runs a SoundSetting popup against a live SoundsManager and checks that the popup's controls, the
 * volumes of the two audio sources and the PlayerPrefs keys agree. Each test makes the manager,
 * then the popup, then steps a frame so that the controls are bound before anything is pressed or
 * slid. The switches and volumes travel through PlayerPrefs: the popup writes them, and both the
 * popup and the manager read them back when made anew.
 */
#include <gtest/gtest.h>

#include "frame/DragonDefine.h"
#include "frame/sound/SoundSetting.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/frame/sound/SoundFixture.h"

namespace {
using engine::GameObject;
using engine::PlayerPrefs;
using testing_support::SoundTest;

class SoundSettings : public SoundTest {
 protected:
  // The settings popup's sound controls; bound on their first frame.
  SoundSetting* MakePopup() {
    // Unlike the fixture's sounds object, this root stays active while its fields are filled in.
    // That works because binding waits for the first frame, so a caller must step once before
    // using the controls.
    auto* root = GameObject::Create("SettingPopup");
    auto* setting = root->AddComponent<SoundSetting>();
    setting->m_musicButton = GameObject::Create("MusicButton", root)->AddComponent<ui::Button>();
    setting->m_sfxMusicButton = GameObject::Create("SfxButton", root)->AddComponent<ui::Button>();
    setting->m_musicVolumOnIcon = GameObject::Create("MusicOn", root);
    setting->m_musicVolumOffIcon = GameObject::Create("MusicOff", root);
    setting->m_SFXVolumOnIcon = GameObject::Create("SfxOn", root);
    setting->m_SFXVolumOffIcon = GameObject::Create("SfxOff", root);
    setting->m_musicSlider = GameObject::Create("MusicSlider", root)->AddComponent<ui::Slider>();
    setting->m_sfxSlider = GameObject::Create("SfxSlider", root)->AddComponent<ui::Slider>();
    return setting;
  }

  // One switch decides four things per channel: the flag, whether the slider can be moved, and the
  // two icons, which are opposites. With musicOn false and musicVolume 0, the slider must stand at
  // 0 and be locked, with the on icon hidden and the off icon shown.
  void ExpectShown(const SoundSetting& setting, bool musicOn, float musicVolume, bool sfxOn,
                   float sfxVolume) {
    EXPECT_EQ(setting.m_musicSoundEnable, musicOn);
    EXPECT_FLOAT_EQ(setting.m_musicSlider->value(), musicVolume);
    EXPECT_EQ(setting.m_musicSlider->interactable, musicOn);
    EXPECT_EQ(setting.m_musicVolumOnIcon->activeSelf(), musicOn);
    EXPECT_EQ(setting.m_musicVolumOffIcon->activeSelf(), !musicOn);
    EXPECT_EQ(setting.m_sfxSoundEnable, sfxOn);
    EXPECT_FLOAT_EQ(setting.m_sfxSlider->value(), sfxVolume);
    EXPECT_EQ(setting.m_sfxSlider->interactable, sfxOn);
    EXPECT_EQ(setting.m_SFXVolumOnIcon->activeSelf(), sfxOn);
    EXPECT_EQ(setting.m_SFXVolumOffIcon->activeSelf(), !sfxOn);
  }
};

TEST_F(SoundSettings, ShowsTheStoredSwitchesAndVolumes) {
  // The last row keeps volumes 0.4 and 0.6 with both switches off, so the sliders must show the
  // stored volume whatever the switch says.
  const struct {
    int music;  // as stored
    float musicVolume;
    int sfx;
    float sfxVolume;
    bool musicOn, sfxOn;
  } cases[] = {
      {1, 0.7f, 1, 0.3f, true, true},
      {0, 0, 1, 0.5f, false, true},
      {1, 1, 0, 0, true, false},
      {2, 0.4f, 2, 0.6f, false, false},  // only a stored 1 is on
  };
  for (const auto& c : cases) {
    // All four keys are written before either object exists, so nothing read at creation or in the
    // first frame is left over from the previous row.
    PlayerPrefs::SetInt("BackgroundMusic", c.music);
    PlayerPrefs::SetFloat("BackgroundMusicVolume", c.musicVolume);
    PlayerPrefs::SetInt("SFXMusic", c.sfx);
    PlayerPrefs::SetFloat("SFXMusicVolume", c.sfxVolume);
    MakeSounds();
    auto* setting = MakePopup();
    Step();
    SCOPED_TRACE(testing::Message() << c.music << " " << c.sfx);
    ExpectShown(*setting, c.musicOn, c.musicVolume, c.sfxOn, c.sfxVolume);
    // Both objects go at once, because the next row makes its own and Instance must then find the
    // new manager.
    engine::DestroyImmediate(setting->gameObject());
    engine::DestroyImmediate(SoundsManager::Instance()->gameObject());
  }
}

TEST_F(SoundSettings, SlidersSetTheSourcesAndStoreTheVolumes) {
  MakeSounds();
  auto* setting = MakePopup();
  Step();
  // The change must follow the Step above, since the slider has no listener before its first
  // frame.
  setting->m_musicSlider->SetValue(0.35f);
  setting->m_sfxSlider->SetValue(0.65f);
  EXPECT_FLOAT_EQ(music().volume(), 0.35f);
  EXPECT_FLOAT_EQ(effects().volume(), 0.65f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BackgroundMusicVolume"), 0.35f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFXMusicVolume"), 0.65f);
}

TEST_F(SoundSettings, SwitchingOffAndOnAgainEndsAtTheSlidersMaximum) {
  MakeSounds();
  auto* setting = MakePopup();
  Step();
  setting->m_musicSlider->SetValue(0.35f);
  setting->m_sfxSlider->SetValue(0.65f);

  ASSERT_TRUE(setting->m_musicButton->Press());
  ASSERT_TRUE(setting->m_sfxMusicButton->Press());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("BackgroundMusic", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("SFXMusic", -1), 0);
  ExpectShown(*setting, false, 0, false, 0);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BackgroundMusicVolume", -1), 0) << "off stores the minimum";
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFXMusicVolume", -1), 0);
  EXPECT_FLOAT_EQ(music().volume(), 0);

  ASSERT_TRUE(setting->m_musicButton->Press());
  ASSERT_TRUE(setting->m_sfxMusicButton->Press());
  EXPECT_EQ(PlayerPrefs::GetInt("BackgroundMusic", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SFXMusic", -1), 1);
  // The music volume goes from 0.35 to 0 and then to 1, and the effects volume from 0.65 to 0 and
  // then to 1. Switching off overwrites the stored volume, so there is nothing to return to.
  ExpectShown(*setting, true, 1, true, 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BackgroundMusicVolume"), 1) << "the volume set before is not kept";
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFXMusicVolume"), 1);
  EXPECT_FLOAT_EQ(music().volume(), 1);
  EXPECT_FLOAT_EQ(effects().volume(), 1);
}

TEST_F(SoundSettings, SwitchesNeitherStartNorStopTheMusic) {
  auto* sounds = MakeSounds();
  auto* setting = MakePopup();
  Step();
  sounds->PlayBackgroundMusic();
  // The track starts 0.5 s after the change and fades in over 1 s, so 2 s leaves it playing with
  // no fade still writing the volume.
  RunFor(2);
  ASSERT_TRUE(music().isPlaying());

  setting->m_musicButton->Press();
  EXPECT_TRUE(music().isPlaying()) << "playing on, at the slider's minimum";
  EXPECT_FLOAT_EQ(music().volume(), 0);

  // The stored switch is off now, so the change stops the lobby track and loads the battle clip
  // without starting it. One second is well past the half second after which it would have
  // started.
  sounds->PlayThemeBattleMusic();
  RunFor(1);
  EXPECT_FALSE(music().isPlaying()) << "the change left the track unplayed";
  setting->m_musicButton->Press();
  RunFor(1);
  EXPECT_FALSE(music().isPlaying()) << "switching on does not start it";
  // The fade-out of 0.5 s ended during the earlier run, so nothing writes over the maximum set by
  // the press.
  EXPECT_FLOAT_EQ(music().volume(), 1);
}

TEST_F(SoundSettings, SavedSettingsComeBackInTheNextRun) {
  const auto file = dataDir() / "settings.json";
  {
    MakeSounds();
    auto* setting = MakePopup();
    Step();
    setting->m_sfxMusicButton->Press();       // effects off, volume 0
    setting->m_musicSlider->SetValue(0.45f);  // music stays on
    setting->SaveSoundSetting();
    ASSERT_TRUE(PlayerPrefs::Save());
    engine::DestroyImmediate(setting->gameObject());
    engine::DestroyImmediate(SoundsManager::Instance()->gameObject());
  }
  // The file must be read before the manager is made, as the manager takes its volumes from the
  // preferences at that point.
  PlayerPrefs::UseFile(file);  // read back from the file, as the next start does

  MakeSounds();
  // There is no Step before these checks, so the volumes must already be set when MakeSounds
  // returns.
  EXPECT_FLOAT_EQ(music().volume(), 0.45f);
  EXPECT_FLOAT_EQ(effects().volume(), 0);
  auto* setting = MakePopup();
  Step();
  ExpectShown(*setting, true, 0.45f, false, 0);
  // Playing an effect sets the source's volume again from the stored switch and volume, so this
  // shows that the saved off state holds beyond creation.
  SoundsManager::Instance()->PlayButtonSound();
  EXPECT_FLOAT_EQ(effects().volume(), 0) << "effects stay off";
}

}  // namespace
