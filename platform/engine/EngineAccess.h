#pragma once
// EngineAccess: the calls the engine's own object types make on the current engine while they
// change the world (a root added, a parent changed, a component attached or enabled, a routine
// started or stopped, a task kept or put to sleep). They are no part of Engine's public surface;
// only the classes named below may make them, and each call acts on Engine::Current().
#include <cstdint>
#include <memory>

#include "platform/engine/AwaitChain.h"
#include "platform/engine/Task.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Instantiator;
class Routine;
class RoutineHandle;

class EngineAccess {
 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Instantiator;
  friend class RoutineHandle;
  friend struct Delay;
  friend void detail::KeepSpawned(std::unique_ptr<detail::SpawnedTask> task);

  // Where objects live: a root of the scene being built (or the active one), a template, and
  // taking an object out of its parent's or scene's list so it can be put somewhere else.
  static void AddRoot(std::shared_ptr<GameObject> object);
  static void AddTemplate(std::shared_ptr<GameObject> object);
  static std::shared_ptr<GameObject> DetachFromOwner(GameObject* object);

  // Lifecycle: a component is attached; a behaviour's enabled flag changed (RefreshActivation),
  // or an object's own active flag or its parent did (ActivityChanged, which also has the
  // routines' owners looked at again); so Awake/OnEnable/OnDisable are due (at once, or when
  // the batch ends).
  static void OnComponentAttached(Component* component);
  static void RefreshActivation(GameObject* object);
  static void ActivityChanged(GameObject* object);

  // Routines of a component.
  static RoutineHandle StartRoutine(Component* owner, Routine routine);
  static void StopRoutine(std::uint64_t id);
  static void StopRoutinesOf(const Component* owner);
  static bool IsRoutineRunning(std::uint64_t id);  // false when no engine runs

  // Tasks: a spawned task kept until it ends, a Delay's wake-up.
  static void KeepSpawned(std::unique_ptr<detail::SpawnedTask> task);
  static void AddTimer(std::int64_t delayNs, bool unscaled, ResumeToken token);
};

}  // namespace engine
