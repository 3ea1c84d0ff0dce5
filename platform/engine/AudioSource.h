#pragma once
// AudioSource: plays a clip on its object. Nothing is heard; the source keeps the playback
// state game code reads (isPlaying, time) on real time, so pausing the game's time never
// holds a sound back. A non-looping clip stops at its end.
//
// playOnAwake plays the clip the first time the source is enabled. Disabling a source stops it.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  struct OneShot {
    AudioClip clip;
    float volumeScale;
    friend bool operator==(const OneShot&, const OneShot&) = default;
  };

  AudioSource() = default;
  explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}
  // Copies the settings; the copy starts silent and with no one-shots.
  AudioSource(const AudioSource& other);

  const AudioClip& clip() const { return clip_; }
  void SetClip(AudioClip clip);  // stops the clip that was playing
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1; NaN is ignored
  // Playback speed: 2 plays the clip in half its length. Clamped to 0..3; NaN is ignored.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // False while paused.
  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }

  // Starts the clip from its beginning. A source that is disabled or on an inactive object
  // does not play (with a warning); with no clip nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Fires a clip over whatever plays, without touching the source's own playback.
  // The most recent ones are kept in oneShots(), oldest first.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  const std::vector<OneShot>& oneShots() const { return oneShots_; }

  static constexpr std::size_t kOneShotsKept = 64;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool CanPlay(const char* what) const;

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;

  bool playing_ = false;
  bool paused_ = false;
  bool enabledBefore_ = false;
  double time_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
