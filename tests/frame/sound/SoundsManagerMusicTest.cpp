#include <gtest/gtest.h>

#include <cstdint>

#include "frame/DragonDefine.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/Time.h"
#include "tests/frame/sound/SoundFixture.h"

namespace {
using engine::Time;
using testing_support::SoundTest;

// Fades advance one frame when they start, so their volumes are checked within a frame's share.
constexpr float kFadeTolerance = 0.03f;

class Music : public SoundTest {
 protected:
  Music() {
    DragonDefine::SetBackgroundMusicVolume(0.8f);
    sounds_ = MakeSounds();
    Step();
  }
  SoundsManager* sounds_ = nullptr;
};

TEST_F(Music, StartsAtTheStoredVolumesWithNothingPlaying) {
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_FLOAT_EQ(effects().volume(), 1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(sounds_->IsPlayBGM());
}

TEST_F(Music, LobbyTrackLoadsAtOnceAndFadesInHalfASecondLater) {
  sounds_->PlayBackgroundMusic();
  EXPECT_EQ(music().clip().name, "lobby");
  EXPECT_TRUE(music().loop());
  EXPECT_TRUE(sounds_->IsPlayBGM());
  EXPECT_FALSE(music().isPlaying());

  RunFor(0.25);
  EXPECT_NEAR(music().volume(), 0.4f, kFadeTolerance) << "fading out over 0.5 s";
  RunFor(0.5 - 0.25 - kFrame);
  EXPECT_FALSE(music().isPlaying());
  Step();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_NEAR(music().volume(), 0, kFadeTolerance);
  RunFor(0.5);
  EXPECT_NEAR(music().volume(), 0.4f, kFadeTolerance) << "fading in over 1 s";
  RunFor(0.6);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_EQ(music().clip().name, "lobby");
}

TEST_F(Music, LobbyTrackTwiceChangesNothing) {
  sounds_->PlayBackgroundMusic();
  RunFor(3);
  const float played = music().time();
  sounds_->PlayBackgroundMusic();
  RunFor(1);
  EXPECT_NEAR(music().time(), played + 1, 0.01f) << "not restarted";
  EXPECT_FLOAT_EQ(music().volume(), 0.8f) << "no new fade";
}

TEST_F(Music, ThemeTracksStopTheMusicAndFadeInTheirClip) {
  const struct {
    const char* name;
    void (SoundsManager::*change)();
    const char* clip;
  } cases[] = {{"battle", &SoundsManager::PlayThemeBattleMusic, "battle"},
               {"campaign", &SoundsManager::PlayThemeCampaignMusic, "campaign"}};
  SoundsManager* sounds = sounds_;
  for (const auto& c : cases) {
    sounds_->PlayBackgroundMusic();
    RunFor(2);
    (sounds->*c.change)();
    EXPECT_FALSE(music().isPlaying()) << c.name;
    EXPECT_EQ(music().clip().name, c.clip);
    EXPECT_TRUE(music().loop());
    EXPECT_FALSE(sounds_->IsPlayBGM());
    RunFor(0.5);
    EXPECT_TRUE(music().isPlaying()) << c.name;
    RunFor(1.1);
    EXPECT_FLOAT_EQ(music().volume(), 0.8f) << c.name;

    // Unlike the lobby track, a theme asked for again starts over.
    RunFor(1);
    (sounds->*c.change)();
    EXPECT_FALSE(music().isPlaying()) << c.name;
    RunFor(0.5);
    EXPECT_LT(music().time(), 0.05f) << c.name;
  }
}

TEST_F(Music, LobbyAfterCampaignRestartsFromTheBeginningWithItsFades) {
  sounds_->PlayBackgroundMusic();
  RunFor(4);
  sounds_->PlayThemeCampaignMusic();
  RunFor(2);
  ASSERT_EQ(music().clip().name, "campaign");
  ASSERT_TRUE(music().isPlaying());

  sounds_->PlayBackgroundMusic();
  EXPECT_EQ(music().clip().name, "lobby");
  EXPECT_FALSE(music().isPlaying());
  EXPECT_TRUE(sounds_->IsPlayBGM());
  RunFor(0.5);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_LT(music().time(), 0.05f) << "from the beginning";
  EXPECT_NEAR(music().volume(), 0, kFadeTolerance);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(Music, WithMusicOffAChangeLoadsTheTrackWithoutStartingIt) {
  DragonDefine::SetBackgroundMusicEnable(false);
  sounds_->PlayThemeBattleMusic();
  RunFor(5);
  EXPECT_EQ(music().clip().name, "battle");
  EXPECT_FALSE(music().isPlaying());
  EXPECT_NEAR(music().volume(), 0, kFadeTolerance) << "the fade-out still runs";

  DragonDefine::SetBackgroundMusicEnable(true);
  RunFor(2);
  EXPECT_FALSE(music().isPlaying()) << "silent until the next change";
  sounds_->PlayBackgroundMusic();
  RunFor(0.5);
  EXPECT_TRUE(music().isPlaying());
}

// With music off only the fade-out runs, so its pace on scaled time shows alone.
TEST_F(Music, TheFadeOutRunsOnScaledTime) {
  const struct {
    float timeScale;
    double seconds;  // of real time after the change
    float volume;
  } cases[] = {
      {1, 0.25, 0.4f}, {1, 0.5, 0}, {0.5f, 0.5, 0.4f}, {0.5f, 1.0, 0}, {0, 5, 0.8f},
  };
  DragonDefine::SetBackgroundMusicEnable(false);
  for (const auto& c : cases) {
    Time::SetTimeScale(c.timeScale);
    sounds_->SetBGMusicVolume(0.8f);
    Step();
    sounds_->PlayThemeCampaignMusic();
    RunFor(c.seconds);
    EXPECT_NEAR(music().volume(), c.volume, kFadeTolerance) << c.timeScale << " " << c.seconds;
    // Let this fade end before the next case.
    Time::SetTimeScale(1);
    RunFor(1);
  }
}

TEST_F(Music, AtTimeScaleZeroTheFadesHoldWhileTheTrackStillStartsHalfASecondLater) {
  sounds_->PlayBackgroundMusic();
  RunFor(2);
  sounds_->SetBGMusicVolume(0.3f);
  Time::SetTimeScale(0);
  Step();

  sounds_->PlayThemeBattleMusic();
  RunFor(0.5 - kFrame);
  EXPECT_FALSE(music().isPlaying());
  Step();
  EXPECT_TRUE(music().isPlaying()) << "the fade-in waits on unscaled time";
  RunFor(3);
  EXPECT_FLOAT_EQ(music().volume(), 0.3f) << "neither fade advances";

  // Once time runs again both fades go on; the fade-in is the longer one and ends last.
  Time::SetTimeScale(1);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(Music, OverlappingFadesAllWriteTheVolume) {
  sounds_->StartRoutine(sounds_->StartFade(sounds_->MusicSource, 0.5f, 0));
  sounds_->StartRoutine(sounds_->StartFade(sounds_->MusicSource, 1.0f, 0.8f));
  RunFor(0.6);
  // The short fade has ended at 0; the long one, which read its start after the short one's
  // first step, still writes its own volume and ends at its target.
  EXPECT_GT(music().volume(), 0.75f);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);

  sounds_->SetBGMusicVolume(1);
  sounds_->StartRoutine(sounds_->StartFade(sounds_->MusicSource, 1.0f, 0.2f));
  RunFor(0.5);
  const float halfway = music().volume();
  EXPECT_NEAR(halfway, 0.6f, kFadeTolerance);
  RunFor(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.2f);
}

// A fade takes in the whole frame it starts in (here the frame just stepped), then one frame
// at a time; it reaches its target in the frame whose count reaches its length, at 60 frames
// a second as the harness and the app step it as well as at coarse frames.
TEST_F(Music, AFadeReachesItsTargetInTheFrameThatReachesItsLength) {
  for (const double duration : {0.5, 1.0}) {
    for (const std::int64_t frameNs :
         {kStepFrameNs, kWallClockFrameNs, std::int64_t{100'000'000}, std::int64_t{300'000'000}}) {
      SCOPED_TRACE(testing::Message() << duration << " s in frames of " << frameNs << " ns");
      StepFrames(1, frameNs);
      sounds_->SetBGMusicVolume(0.8f);
      sounds_->StartRoutine(sounds_->StartFade(sounds_->MusicSource, static_cast<float>(duration), 0));
      const int counted = FramesToReach(engine::SecondsToNs(duration), frameNs);
      StepFrames(counted - 2, frameNs);
      EXPECT_GT(music().volume(), 0.0f);
      StepFrames(1, frameNs);
      EXPECT_EQ(music().volume(), 0.0f);
      StepFrames(1, frameNs);  // the fade ends before the next case starts
    }
  }
}

TEST_F(Music, AFadeOfNoLengthChangesNothing) {
  sounds_->StartRoutine(sounds_->StartFade(sounds_->MusicSource, 0, 0.1f));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(Music, AFadeWhoseSourceIsDestroyedEnds) {
  sounds_->PlayBackgroundMusic();
  RunFor(0.2);
  engine::Destroy(music().gameObject());
  RunFor(2);
  EXPECT_FALSE(sounds_->MusicSource);
  EXPECT_TRUE(LogContains("SoundsManager can not fade the music in"));
}

}  // namespace
