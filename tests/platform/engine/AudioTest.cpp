/*
 * Checks playback, pausing, one-shot sounds, volume and copying of the audio source. Each test
 * makes a source through the fixture, starts it, lets simulated time run and reads its state, so
 * no sound needs to be heard. Looped or plain, a clip's position moves on with real time and
 * pitch, while one-shots go to a separate, bounded record that leaves the main clip alone.
 */
#include "platform/engine/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;

class AudioTest : public testing_support::EngineTest {
 protected:
  // The object is inactive while the source is added and set up, so activating it at the end is
  // the source's first enable.
  AudioSource* MakeSource(AudioClip clip, bool playOnAwake = false) {
    auto* go = engine::GameObject::Create("Speaker");
    go->SetActive(false);  // so playOnAwake is read before the first enable
    auto* source = go->AddComponent<AudioSource>(std::move(clip));
    source->SetPlayOnAwake(playOnAwake);
    go->SetActive(true);
    return source;
  }
};

// The clip lasts 1 second, so at pitch 2 it ends after 0.5; the time scale must make no
// difference. Each case looks 0.05 seconds before and after the expected end, and the position
// must then be back at 0.
TEST_F(AudioTest, NonLoopingClipStopsAtItsEndOnRealTime) {
  struct Case {
    const char* name;
    float timeScale, pitch;
    double playsFor;  // real seconds
  };
  const Case cases[] = {
      {"plain", 1, 1, 1.0},
      {"game time paused", 0, 1, 1.0},
      {"game time slowed", 0.25f, 1, 1.0},
      {"double pitch", 1, 2, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    AudioSource* source = MakeSource({"hit", 1.0f});
    source->SetPitch(c.pitch);
    source->Play();
    RunFor(c.playsFor - 0.05);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    engine::DestroyImmediate(source->gameObject());
  }
}

TEST_F(AudioTest, LoopingClipWrapsAround) {
  AudioSource* source = MakeSource({"music", 2.0f});
  source->SetLoop(true);
  source->Play();
  RunFor(5.0);
  EXPECT_TRUE(source->isPlaying());
  // 5 seconds into a 2 second loop is two full rounds and 1 second more.
  EXPECT_NEAR(source->time(), 1.0, 1e-3);
}

TEST_F(AudioTest, PlayOnAwakePlaysOnTheFirstEnableOnly) {
  AudioSource* source = MakeSource({"ambience", 10.0f}, true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Enabling again is not a first enable, so playback stays off.
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTheTimeAndUnPauseCarriesOn) {
  AudioSource* source = MakeSource({"voice", 1.0f});
  source->Play();
  RunFor(0.5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  RunFor(2.0);
  EXPECT_NEAR(source->time(), 0.5, 1e-3);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // The 2 seconds spent paused do not count: 0.5 + 0.45 = 0.95 is still inside the 1 second clip,
  // and another 0.1 passes its end.
  RunFor(0.45);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisabledSourceRefusesToPlayWithAWarning) {
  AudioSource* source = MakeSource({"click", 0.2f});
  // Deactivating the object disables the source just as turning off the component would.
  source->gameObject()->SetActive(false);
  source->Play();
  source->PlayOneShot({"pop", 0.1f});
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->oneShots().empty());
  EXPECT_TRUE(LogContains("Can not play: the audio source on Speaker is disabled"));
  EXPECT_TRUE(LogContains("Can not play a one-shot: the audio source on Speaker is disabled"));
}

TEST_F(AudioTest, OneShotsAreRecordedWithoutTouchingPlayback) {
  AudioSource* source = MakeSource({"music", 30.0f});
  source->PlayOneShot({"coin", 0.3f}, 0.5f);
  source->PlayOneShot({"coin", 0.3f});
  // An empty clip is warned about and not recorded, so two entries remain.
  source->PlayOneShot({}, 1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShots(), (std::vector<AudioSource::OneShot>{{{"coin", 0.3f}, 0.5f}, {{"coin", 0.3f}, 1}}));
  EXPECT_TRUE(LogContains("PlayOneShot was called with no clip"));
}

TEST_F(AudioTest, OnlyTheLatestOneShotsAreKept) {
  AudioSource* source = MakeSource({});
  // Names run from n0 to kOneShotsKept + 5, six more than are kept. The oldest six, n0 to n5, drop
  // out and n6 becomes the front.
  for (std::size_t i = 0; i < AudioSource::kOneShotsKept + 6; ++i) source->PlayOneShot({"n" + std::to_string(i), 0.1f});
  ASSERT_EQ(source->oneShots().size(), AudioSource::kOneShotsKept);
  EXPECT_EQ(source->oneShots().front().clip.name, "n6");
  EXPECT_EQ(source->oneShots().back().clip.name, "n" + std::to_string(AudioSource::kOneShotsKept + 5));
}

TEST_F(AudioTest, VolumeIsClampedAndNaNIgnored) {
  AudioSource* source = MakeSource({});
  // The order matters: NaN leaves the volume as it was, and the 0 expected there comes from the
  // clamped -0.2 before it.
  const std::pair<float, float> cases[] = {
      {0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {0.7f, 0.7f}};
  for (const auto& [set, expected] : cases) {
    source->SetVolume(set);
    EXPECT_EQ(source->volume(), expected) << set;
  }
}

// Settings such as the clip and the loop flag are copied, but the playing state, position and
// one-shot record start afresh.
TEST_F(AudioTest, CopyOfAPlayingSourceStartsSilent) {
  AudioSource* source = MakeSource({"music", 30.0f});
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot({"coin", 0.3f});
  RunFor(1.0);
  AudioSource* copy = engine::Instantiate(source);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->time(), 0);
  EXPECT_TRUE(copy->oneShots().empty());
  EXPECT_TRUE(copy->loop());
  EXPECT_EQ(copy->clip(), source->clip());
}

}  // namespace
