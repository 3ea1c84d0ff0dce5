#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Component::~Component() = default;

Component::Component(const Component& other) : Object(other) {}

bool Component::isActiveAndEnabled() const {
  return !IsDestroyed() && gameObject_ != nullptr && enabled() && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle) Engine::Current().StopRoutine(handle.id());
}

void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (gameObject() != nullptr && !IsDestroyed()) Engine::Current().RefreshActivation(gameObject());
}

}  // namespace engine
