#pragma once
// ParticleSystem: an effect that plays for a duration of game time (it slows and pauses
// with Time::timeScale), once or looping. No particles are simulated; the system keeps the
// play state effect code reads. Its sorting lives on a ParticleSystemRenderer beside it.
//
// playOnAwake plays the system every time it is enabled, so pooled effects replay when
// reactivated. Disabling a system stops it.
#include "platform/engine/Component.h"

namespace engine {

class ParticleSystemRenderer;

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  // Copies the settings; the copy starts stopped.
  ParticleSystem(const ParticleSystem& other);

  float duration() const { return duration_; }
  void SetDuration(float seconds);  // negative or NaN counts as 0
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  bool isPlaying() const { return playing_; }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  // These act on this system and, by default, on the systems of its children as well.
  // Play starts only active, enabled systems; one already playing carries on.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Removes live particles. None are simulated, so the play state is untouched.
  void Clear(bool withChildren = true);

  // The renderer on the same object, or nullptr.
  ParticleSystemRenderer* renderer() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlaySelf();
  void StopSelf();

  float duration_ = 5;
  bool loop_ = true;
  bool playOnAwake_ = true;

  bool playing_ = false;
  double time_ = 0;
};

}  // namespace engine
