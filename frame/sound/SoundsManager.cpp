/*
 * Plays music and effects through two audio sources, with volumes and switches read from
 * DragonDefine. A music change swaps the clip on the music source and, when music is switched on,
 * schedules a delayed fade-in that also starts playback. m_isPlayBGM marks the background track as
 * the current one, so asking for it again does nothing until another theme clears the mark.
 * Effects share a single source, so a new clip replaces the one set before.
 */
#include "frame/sound/SoundsManager.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "frame/DragonDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedCall.h"

void SoundsManager::Awake() {
  Singleton<SoundsManager>::Awake();
  if (auto* music = SourceFor(MusicSource, "set the music volume")) {
    music->SetVolume(0);
    music->SetVolume(DragonDefine::GetBackgroundMusicVolume());
  }
  if (auto* effects = SourceFor(EffectsSource, "set the effects volume")) {
    effects->SetVolume(0);
    effects->SetVolume(DragonDefine::GetSFXMusicVolume());
  }
}

// Gives the live source, or logs a warning and gives null, so callers only have to return. `what`
// completes the sentence "SoundsManager can not ...", which is why callers pass phrases such as
// "play an effect".
engine::AudioSource* SoundsManager::SourceFor(const engine::Ref<engine::AudioSource>& source,
                                              const char* what) const {
  if (auto* live = source.Get()) return live;
  engine::Log::Warning(std::string("SoundsManager can not ") + what + ": " +
                       (gameObject() ? gameObject()->name() : std::string()) + " has no such audio source");
  return nullptr;
}

void SoundsManager::Play(const engine::AudioClip& clip) {
  auto* effects = SourceFor(EffectsSource, "play an effect");
  if (effects == nullptr) return;
  // Silent unless the switch is on: with effects off the clip is still set and played, at volume
  // 0. The stored volume is read again for every effect.
  effects->SetVolume(0);
  if (DragonDefine::GetSFXMusicEnable()) effects->SetVolume(DragonDefine::GetSFXMusicVolume());
  effects->SetClip(clip);
  effects->Play();
}

void SoundsManager::PlayLoopSound(const engine::AudioClip& clip) {
  if (auto* effects = SourceFor(EffectsSource, "play a looping effect")) {
    // The loop flag stays on the shared source after this clip; StopEffectSound is what clears it.
    effects->SetLoop(true);
    Play(clip);
  }
}

void SoundsManager::StopEffectSound() {
  if (auto* effects = SourceFor(EffectsSource, "stop the effects")) {
    effects->SetLoop(false);
    effects->Stop();
  }
}

void SoundsManager::PlayBackgroundMusic() {
  if (m_isPlayBGM) return;
  auto* music = SourceFor(MusicSource, "change the music");
  if (music == nullptr) return;
  StartRoutine(StartFade(MusicSource, kFadeOutSeconds, 0));
  music->SetClip(m_backgroundMusicClip);
  music->SetLoop(true);
  m_isPlayBGM = true;
  FadeInWhenMusicIsOn();
}

void SoundsManager::PlayThemeBattleMusic() {
  ChangeMusic(m_themeBattleClip);
}

void SoundsManager::PlayThemeCampaignMusic() {
  ChangeMusic(m_campainClip);
}

void SoundsManager::ChangeMusic(const engine::AudioClip& clip) {
  auto* music = SourceFor(MusicSource, "change the music");
  if (music == nullptr) return;
  StartRoutine(StartFade(MusicSource, kFadeOutSeconds, 0));
  music->Stop();
  music->SetClip(clip);
  music->SetLoop(true);
  // Without this, the guard in PlayBackgroundMusic would return early and the background track
  // could not come back after a battle or campaign theme.
  m_isPlayBGM = false;
  FadeInWhenMusicIsOn();
}

void SoundsManager::FadeInWhenMusicIsOn() {
  if (!DragonDefine::GetBackgroundMusicEnable()) return;
  tween::DelayedCall(
      kFadeInDelaySeconds,
      [self = engine::Ref<SoundsManager>(this)] {
        if (!self) return;
        auto* music = self->SourceFor(self->MusicSource, "fade the music in");
        if (music == nullptr) return;
        // The volume is read when the delay has passed, not when it was scheduled, so a slider
        // moved in between sets the target of the fade.
        self->StartRoutine(
            self->StartFade(self->MusicSource, kFadeInSeconds, DragonDefine::GetBackgroundMusicVolume()));
        music->Play();
      },
      true, this);
}

// Sets the volume without looking at the music switch; SoundSetting moves its slider to the
// minimum when it switches music off, and that value arrives here.
void SoundsManager::SetBGMusicVolume(float volume) {
  if (auto* music = SourceFor(MusicSource, "set the music volume")) music->SetVolume(volume);
}

void SoundsManager::SetSFXVolume(float volume) {
  if (auto* effects = SourceFor(EffectsSource, "set the effects volume")) effects->SetVolume(volume);
}

void SoundsManager::RandomSoundEffect(const std::vector<engine::AudioClip>& clips) {
  // Drawing from an empty list would read past its end.
  if (clips.empty()) {
    engine::Log::Warning("SoundsManager can not play a random effect from an empty list of clips");
    return;
  }
  auto* effects = SourceFor(EffectsSource, "play a random effect");
  if (effects == nullptr) return;
  // Seeded once, on the first call, and shared by all later ones.
  static std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one: three clips give an index from 0 to 2.
  std::uniform_int_distribution<std::size_t> pickClip(0, clips.size() - 1);
  std::uniform_real_distribution<float> pickPitch(LowPitchRange, HighPitchRange);
  const auto& clip = clips[pickClip(generator)];
  effects->SetPitch(pickPitch(generator));
  Play(clip);
}

// The reference is taken by value so that the coroutine keeps its own copy across the waits; a
// reference parameter could dangle after the first one.
engine::Routine SoundsManager::StartFade(engine::Ref<engine::AudioSource> audioSource, float duration,
                                         float targetVolume) {
  // The source may be destroyed while the fade runs; the fade then simply ends.
  if (!audioSource) co_return;
  const float start = audioSource->volume();
  // Counted on the scaled clock from the start of the frame the fade begins in: that frame's
  // whole time counts, like every later frame's.
  const std::int64_t fromNs = engine::Time::timeNs() - engine::Time::deltaNs();
  const std::int64_t durationNs = engine::SecondsToNs(duration);
  std::int64_t elapsedNs = 0;
  // A duration of zero skips the loop, which also keeps the division below from a zero divisor.
  while (elapsedNs < durationNs) {
    elapsedNs = engine::Time::timeNs() - fromNs;
    // Capped at 1 so that a long last frame lands on the target instead of past it. Fading from
    // 0.8 to 0 over 0.5 s with frames of 0.1 s, the first pass has a fraction of 0.2 and sets
    // 0.64.
    const double fraction = std::min(static_cast<double>(elapsedNs) / static_cast<double>(durationNs), 1.0);
    audioSource->SetVolume(start + (targetVolume - start) * static_cast<float>(fraction));
    co_await engine::NextFrame();
    if (!audioSource) co_return;
  }
}
