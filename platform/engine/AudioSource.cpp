/*
 * Tracks playback as two flags and a position in seconds. Play, Stop and Pause change them on
 * request, and Update moves the position forward each frame until the clip ends or wraps. Play and
 * PlayOneShot both pass through CanPlay, and disabling the source ends in Stop. One-shots are only
 * recorded in a bounded list and never touch the flags or the position.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

// Playback state and enabledBefore_ keep their defaults, so a copy with playOnAwake_ set plays at
// its own first enabling.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetClip(AudioClip clip) {
  // Setting an equal clip leaves the current playback running.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would hand a NaN straight back, so it is tested first.
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isnan(pitch)) pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("Can not ") + what + ": the audio source on " +
               (gameObject() ? gameObject()->name() : std::string()) + " is disabled");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play") || clip_.empty()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (clip.empty()) {
    Log::Warning("PlayOneShot was called with no clip on " + (gameObject() ? gameObject()->name() : std::string()));
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  if (oneShots_.size() >= kOneShotsKept) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back({clip, std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale)});
}

void AudioSource::OnEnable() {
  const bool first = !enabledBefore_;
  // Set even when playOnAwake_ is off, so turning that on later starts nothing at the next
  // enabling.
  enabledBefore_ = true;
  if (first && playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (!playing_ || paused_) return;
  time_ += static_cast<double>(Time::unscaledDeltaTime()) * static_cast<double>(pitch_);
  const double length = clip_.length;
  if (time_ < length) return;
  if (!loop_) {
    Stop();
  } else {
    // Keeps the overshoot so loops do not drift: at 2.3 s in a 2 s clip, playback goes on from 0.3
    // s. A zero length would make fmod return NaN.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  }
}

}  // namespace engine
