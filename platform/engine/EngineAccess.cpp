/*
 * Passes calls from the engine's object types to the current engine. Ownership and activation go
 * to Engine's private methods, while routines, spawned tasks and timers go straight to its
 * scheduler. Engine::Current() throws when no engine is running, so every call except
 * IsRoutineRunning needs one.
 */
#include "platform/engine/EngineAccess.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/Scheduler.h"

namespace engine {

void EngineAccess::AddRoot(std::shared_ptr<GameObject> object) {
  Engine::Current().AddRoot(std::move(object));
}

void EngineAccess::AddTemplate(std::shared_ptr<GameObject> object) {
  Engine::Current().AddTemplate(std::move(object));
}

std::shared_ptr<GameObject> EngineAccess::DetachFromOwner(GameObject* object) {
  return Engine::Current().DetachFromOwner(object);
}

void EngineAccess::OnComponentAttached(Component* component) {
  Engine::Current().OnComponentAttached(component);
}

void EngineAccess::RefreshActivation(GameObject* object) {
  Engine::Current().RefreshActivation(object);
}

// The scheduler hears of the change at once, even inside an activation batch, where the hooks
// themselves wait for the outermost EndActivationBatch.
void EngineAccess::ActivityChanged(GameObject* object) {
  Engine::Current().OnActivityChanged(object);
}

RoutineHandle EngineAccess::StartRoutine(Component* owner, Routine routine) {
  return Engine::Current().scheduler_->Start(owner, std::move(routine));
}

void EngineAccess::StopRoutine(std::uint64_t id) {
  Engine::Current().scheduler_->Stop(id);
}

void EngineAccess::StopRoutinesOf(const Component* owner) {
  Engine::Current().scheduler_->StopOwnedBy(owner);
}

// TryCurrent returns null where Current would throw, so asking after the last engine is gone is
// allowed.
bool EngineAccess::IsRoutineRunning(std::uint64_t id) {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr && engine->scheduler_->IsRunning(id);
}

void EngineAccess::KeepSpawned(std::unique_ptr<detail::SpawnedTask> task) {
  Engine::Current().scheduler_->KeepSpawned(std::move(task));
}

void EngineAccess::AddTimer(std::int64_t delayNs, bool unscaled, ResumeToken token) {
  Engine::Current().scheduler_->AddTimer(delayNs, unscaled, std::move(token));
}

}  // namespace engine
