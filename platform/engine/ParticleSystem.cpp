/*
 * Advances a play clock by the frame's delta time and wraps or stops it at the duration. Enabling,
 * disabling and the public calls all end in PlaySelf or StopSelf, the two places that change
 * playing_, so the flag and the clock reset together.
 */
#include "platform/engine/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), duration_(other.duration_), loop_(other.loop_), playOnAwake_(other.playOnAwake_) {}

void ParticleSystem::SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>()) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    StopSelf();
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) system->StopSelf();
}

void ParticleSystem::Clear(bool /*withChildren*/) {}

ParticleSystemRenderer* ParticleSystem::renderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::PlaySelf() {
  // Returning early for a system already playing keeps its time_ from jumping back to 0.
  if (playing_ || !isActiveAndEnabled()) return;
  playing_ = true;
  time_ = 0;
}

void ParticleSystem::StopSelf() {
  playing_ = false;
  time_ = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(); }

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += static_cast<double>(Time::deltaTime());
  const double duration = duration_;
  if (time_ < duration) return;
  if (!loop_) {
    StopSelf();
  } else {
    // With duration 5 and time_ at 12, fmod leaves 2, so overshoot carries into the next cycle.
    // fmod by 0 would give NaN, hence the separate zero case.
    time_ = duration > 0 ? std::fmod(time_, duration) : 0;
  }
}

}  // namespace engine
