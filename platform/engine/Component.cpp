/*
 * Hands routine calls and activation changes to the engine through EngineAccess, with the
 * component itself as the routines' owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/EngineAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace engine {

Component::~Component() = default;

// Only the Object base is copied; the members keep their defaults, so a copy starts with no owner.
Component::Component(const Component& other) : Object(other) {}

bool Component::isActiveAndEnabled() const {
  return !IsDestroyed() && gameObject_ != nullptr && enabled() && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return EngineAccess::StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle) EngineAccess::StopRoutine(handle.id());
}

void Component::StopAllRoutines() { EngineAccess::StopRoutinesOf(this); }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  // Stored before the refresh, so enabled() already answers the new value while it runs.
  enabled_ = value;
  if (gameObject() != nullptr && !IsDestroyed()) EngineAccess::RefreshActivation(gameObject());
}

}  // namespace engine
