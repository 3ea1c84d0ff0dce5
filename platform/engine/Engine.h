#pragma once
// Engine: one world of objects, scenes, time and the frame loop. Exactly one is current
// (the app's, or a test's fresh one); the static APIs (Time, SceneManager, Destroy, ...)
// act on it. Everything here runs on the main thread, except DispatchQueue::Post.
//
// One frame (StepNs, in Engine.cpp):
//   1. drain the main-thread dispatch queue (network completions, socket hand-offs)
//   2. pending scene activation
//   3. Start of components that became active since the last frame
//   4. Update
//   5. task timers, then resumed routines
//   6. tweens and other late systems, in registration order
//   7. LateUpdate
//   8. end-of-frame routines
//   9. deferred destruction
//
// The roles, one file each: Engine.cpp (the engine's life and the frame), EngineActivation.cpp
// (Awake, OnEnable, Start, Update, OnDisable), EngineOwnership.cpp (where objects live, lookups),
// EngineDestruction.cpp, EngineScenes.cpp, EngineApplicationEvents.cpp, EngineLateSystems.cpp;
// routines, spawned tasks and timers run in a Scheduler of their own (detail/Scheduler.h), the
// Update and LateUpdate passes over two UpdateLists (detail/UpdateList.h), and time in a
// FrameClock. GameObject, Component and the other engine types reach the private
// hooks through EngineAccess.h.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Routine.h"  // the system gets routines and tasks along with the engine
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/detail/UpdateList.h"

namespace engine {

namespace detail {
class Scheduler;
}

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // Runs one frame in which dtSeconds of real time passed.
  void Step(double dtSeconds);
  void StepNs(std::int64_t dtNs);

  // ---- time ----
  std::int64_t timeNs() const { return clock_.timeNs(); }
  std::int64_t unscaledTimeNs() const { return clock_.unscaledTimeNs(); }
  std::int64_t deltaNs() const { return clock_.deltaNs(); }
  std::int64_t unscaledDeltaNs() const { return clock_.unscaledDeltaNs(); }
  float timeScale() const { return clock_.timeScale(); }
  void SetTimeScale(float scale) { clock_.SetTimeScale(scale); }
  int frameCount() const { return clock_.frameCount(); }
  bool inFrame() const { return inFrame_; }

  // ---- objects ----
  void Destroy(Object* object, double delaySeconds = 0);
  void DestroyImmediate(Object* object);
  // Searches the active scene, then the objects kept across loads.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  GameObject* FindGameObject(std::string_view nameOrPath);  // active objects only

  // Groups creation so every Awake/OnEnable of the group runs after the whole group exists.
  void BeginActivationBatch();
  void EndActivationBatch();

  // ---- scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  bool IsSceneRegistered(std::string_view name) const;
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  Scene& activeScene() { return *activeScene_; }
  Scene& survivingScene() { return surviving_; }
  void DontDestroyOnLoad(GameObject* object);
  // Frames an asynchronous load takes to reach 0.9.
  int asyncLoadFrames = 3;

  // ---- pending work ----
  // What keeps RunUntilIdle-style helpers waiting: running routines; spawned tasks and timers.
  int pendingRoutineCount() const;
  int pendingTaskCount() const;

  // ---- dispatch ----
  const std::shared_ptr<DispatchQueue>& dispatchQueue() const { return dispatch_; }

  // ---- application ----
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);

  // ---- late systems (tweens, UI, input) ----
  // Called once a frame at step 6, in registration order.
  void AddLateSystem(std::function<void()> update);
  // Called at the very end of each frame, after deferred destruction.
  void AddFrameEndHook(std::function<void()> hook);
  // One instance of T per engine, made on first use and destroyed with the engine.
  template <class T>
  T& Service();

 private:
  // Passes on the few of these that GameObject, Component and the other object types need.
  friend class EngineAccess;

  void RunGuarded(const char* what, std::function<void()> work);

  // Lifecycle (EngineActivation.cpp).
  void OnComponentAttached(Component* component);
  void RefreshActivation(GameObject* object);
  void OnActivityChanged(GameObject* object);
  void ApplyActivation(GameObject* object);
  void DeactivateComponent(Component* c);
  void RefreshUpdateLists(Component* c);
  void RunStarts();
  void RunUpdates(bool late);
  void CallHook(Component* c, const char* what, void (Component::*hook)());
  void LogHookError(Component* c, const char* what);  // inside a catch: the error being handled
  void CompactUpdateLists();

  // Ownership and lookup (EngineOwnership.cpp; FindIn with the templates below).
  void AddRoot(std::shared_ptr<GameObject> object);
  Scene* sceneForNewObjects();
  void AddTemplate(std::shared_ptr<GameObject> object);
  std::shared_ptr<GameObject> DetachFromOwner(GameObject* object);
  template <class T>
  void FindIn(std::vector<std::shared_ptr<GameObject>>& roots, bool includeInactive, std::vector<T*>& out,
              bool firstOnly);

  // Destruction (EngineDestruction.cpp).
  void RunDeferredDestruction();
  void DestroyTree(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FreeGraveyard();

  // Scenes (EngineScenes.cpp).
  void ActivatePendingScene();
  void ActivateScene(const std::string& name);

  // Application events and late systems (EngineApplicationEvents.cpp, EngineLateSystems.cpp).
  void SendToActive(const char* what, const std::function<void(Component&)>& send);
  void RunLateSystems();
  void RunFrameEndHooks();

  FrameClock clock_;
  bool inFrame_ = false;

  std::unordered_map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> activeScene_;
  Scene surviving_{"DontDestroyOnLoad"};
  Scene templates_{"Templates"};
  Scene* building_ = nullptr;
  std::string pendingScene_;
  std::vector<std::pair<std::shared_ptr<AsyncOperation>, int>> asyncFrames_;

  std::vector<Component*> live_;  // creation order; nulled on destruction, compacted at frame end
  bool liveHasHoles_ = false;
  std::uint64_t componentsAttached_ = 0;
  // The components Update and LateUpdate are called on (detail/UpdateList.h).
  detail::UpdateList updates_{&Component::updatePlace_};
  detail::UpdateList lateUpdates_{&Component::lateUpdatePlace_};
  std::vector<RefBase> startQueue_;
  int batchDepth_ = 0;
  std::vector<RefBase> batchDirty_;

  struct PendingDestroy {
    RefBase target;
    std::int64_t dueNs;  // scaled time: a delayed Destroy waits while the time scale is 0
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::shared_ptr<Object>> graveyard_;  // freed at the end of the frame

  // Routines, spawned tasks and task timers (detail/Scheduler.h).
  std::unique_ptr<detail::Scheduler> scheduler_;

  std::shared_ptr<DispatchQueue> dispatch_ = std::make_shared<DispatchQueue>();
  // Held by shared_ptr: a system may register another while it runs.
  std::vector<std::shared_ptr<std::function<void()>>> lateSystems_;
  std::vector<std::shared_ptr<std::function<void()>>> frameEndHooks_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  Engine* previous_ = nullptr;
};

// Unity-style free functions on the current engine.
void Destroy(Object* object, double delaySeconds = 0);
void DestroyImmediate(Object* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

// ---- template definitions ----

template <class T>
void Engine::FindIn(std::vector<std::shared_ptr<GameObject>>& roots, bool includeInactive, std::vector<T*>& out,
                    bool firstOnly) {
  for (const auto& root : roots) {
    if (root->IsDestroyed()) continue;
    root->Visit(
        [&](GameObject& go) {
          if (!includeInactive && !go.activeInHierarchy()) return true;
          for (T* t : go.GetComponents<T>()) {
            out.push_back(t);
            if (firstOnly) return false;
          }
          return true;
        },
        includeInactive);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
  std::vector<T*> out;
  FindIn(activeScene_->roots_, includeInactive, out, true);
  if (out.empty()) FindIn(surviving_.roots_, includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  FindIn(activeScene_->roots_, includeInactive, out, false);
  FindIn(surviving_.roots_, includeInactive, out, false);
  return out;
}

template <class T>
T& Engine::Service() {
  const std::type_index key(typeid(T));
  for (auto& [type, ptr] : services_) {
    if (type == key) return *static_cast<T*>(ptr.get());
  }
  auto made = std::make_shared<T>();
  T& ref = *made;
  services_.emplace_back(key, std::move(made));
  return ref;
}

}  // namespace engine
