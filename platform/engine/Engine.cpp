#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {
Engine* current_engine = nullptr;

std::string DescribeCurrentException() { return detail::DescribeError(std::current_exception()); }
}  // namespace

Engine::Engine() : activeScene_(std::make_unique<Scene>("")), previous_(current_engine) {
  current_engine = this;
  detail::PublishDispatchQueue(dispatch_);
}

Engine::~Engine() {
  // Objects first, while every service they may call in OnDestroy still exists.
  auto destroyAll = [this](Scene& scene) {
    const auto roots = scene.roots_;
    for (const auto& root : roots) DestroyTree(root.get());
    scene.roots_.clear();
  };
  destroyAll(*activeScene_);
  destroyAll(surviving_);
  destroyAll(templates_);
  for (auto& entry : routines_) {
    entry->chain->cancelled = true;
  }
  SweepRoutines();
  spawned_.clear();
  timers_.clear();
  FreeGraveyard();
  services_.clear();
  detail::PublishDispatchQueue(previous_ ? previous_->dispatch_ : nullptr);
  current_engine = previous_;
}

Engine& Engine::Current() {
  if (current_engine == nullptr) throw std::logic_error("no engine is running");
  return *current_engine;
}
Engine* Engine::TryCurrent() { return current_engine; }

// ---- the frame ----

void Engine::Step(double dtSeconds) { StepNs(SecondsToNs(dtSeconds)); }

void Engine::StepNs(std::int64_t dtNs) {
  const std::int64_t dt = std::max<std::int64_t>(0, dtNs);
  unscaledDeltaNs_ = dt;
  // The sub-nanosecond rest carries over, so scaled time adds up exactly (0.5 x 1 s is 0.5 s).
  const double scaled = static_cast<double>(dt) * static_cast<double>(timeScale_) + scaledCarryNs_;
  deltaNs_ = static_cast<std::int64_t>(scaled);
  scaledCarryNs_ = scaled - static_cast<double>(deltaNs_);
  unscaledTimeNs_ += unscaledDeltaNs_;
  timeNs_ += deltaNs_;
  ++frameCount_;
  inFrame_ = true;

  DrainDispatch();
  SweepRoutines();
  ActivatePendingScene();
  RunStarts();
  RunUpdates(false);
  RunTimers();
  RunRoutines(false);
  SweepRoutines();
  for (std::size_t i = 0; i < lateSystems_.size(); ++i) RunGuarded("a late system", *lateSystems_[i]);
  RunUpdates(true);
  RunRoutines(true);
  RunDeferredDestruction();
  SweepRoutines();
  SweepSpawned();
  for (std::size_t i = 0; i < frameEndHooks_.size(); ++i) RunGuarded("a frame-end hook", *frameEndHooks_[i]);
  if (liveHasHoles_) {
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    liveHasHoles_ = false;
  }
  FreeGraveyard();
  inFrame_ = false;
}

void Engine::FreeGraveyard() {
  // A destructor may destroy more (an owner taking its helper along); that lands in a fresh list.
  while (!graveyard_.empty()) {
    auto dead = std::exchange(graveyard_, {});
    dead.clear();
  }
}

void Engine::DrainDispatch() { dispatch_->Drain(); }

void Engine::RunGuarded(const char* what, std::function<void()> work) {
  // A copy: the system may register another one while it runs.
  try {
    work();
  } catch (...) {
    Log::Error(std::string("Error in ") + what + ": " + DescribeCurrentException());
  }
}

void Engine::RunStarts() {
  // Components activated by a Start still start this frame, before any Update.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    auto* c = static_cast<Component*>(startQueue_[i].GetObject());
    if (c == nullptr) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    CallHook(c, "Start", &Component::Start);
  }
  startQueue_.clear();
}

void Engine::RunUpdates(bool late) {
  // Components made during this pass wait for the next frame (they have not started).
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c == nullptr || !c->started_ || !c->enabledCalled_) continue;
    CallHook(c, late ? "LateUpdate" : "Update", late ? &Component::LateUpdate : &Component::Update);
  }
}

void Engine::CallHook(Component* c, const char* what, void (Component::*hook)()) {
  try {
    (c->*hook)();
  } catch (...) {
    Log::Error(std::string("Error in ") + what + " of " + c->name() + " on " +
               (c->gameObject() ? c->gameObject()->name() : std::string()) + ": " + DescribeCurrentException());
  }
}

// ---- activation ----

void Engine::OnComponentAttached(Component* component) {
  GameObject* go = component->gameObject();
  component->SetName(go->name());
  if (go->IsDestroyed() || go->destroying_) {
    // Nothing runs on a dead object: what is added to one is dead on arrival.
    component->destroying_ = true;
    component->destroyed_ = true;
    return;
  }
  component->liveIndex_ = live_.size();
  live_.push_back(component);
  RefreshActivation(component->gameObject());
}

void Engine::BeginActivationBatch() { ++batchDepth_; }

void Engine::EndActivationBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Hooks may dirty more objects; those are applied at once since the batch is over.
  std::vector<RefBase> dirty;
  dirty.swap(batchDirty_);
  for (const RefBase& ref : dirty) {
    if (auto* go = static_cast<GameObject*>(ref.GetObject())) ApplyActivation(go);
  }
}

void Engine::RefreshActivation(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (batchDepth_ > 0) {
    batchDirty_.emplace_back(object);
    return;
  }
  ApplyActivation(object);
}

void Engine::ApplyActivation(GameObject* go) {
  if (go->IsDestroyed() || go->isTemplate()) return;
  const auto components = go->components_;
  for (const auto& holder : components) {
    Component* c = holder.get();
    if (c->IsDestroyed() || go->IsDestroyed()) continue;
    if (go->activeInHierarchy()) {
      if (!c->awoken_) {
        c->awoken_ = true;
        CallHook(c, "Awake", &Component::Awake);
      }
      if (!c->IsDestroyed() && c->enabled() && !c->enabledCalled_ && go->activeInHierarchy()) {
        c->enabledCalled_ = true;
        CallHook(c, "OnEnable", &Component::OnEnable);
        if (!c->started_ && !c->startQueued_) {
          c->startQueued_ = true;
          startQueue_.emplace_back(c);
        }
      }
      if (!c->enabled() && c->enabledCalled_) DeactivateComponent(c);
    } else if (c->enabledCalled_) {
      DeactivateComponent(c);
    }
  }
  if (!go->activeInHierarchy()) {
    for (const auto& holder : components) StopRoutinesOf(holder.get());
  }
  const auto children = go->children_;
  for (const auto& child : children) ApplyActivation(child.get());
}

void Engine::DeactivateComponent(Component* c) {
  c->enabledCalled_ = false;
  CallHook(c, "OnDisable", &Component::OnDisable);
}

// ---- ownership ----

Scene* Engine::sceneForNewObjects() { return building_ != nullptr ? building_ : activeScene_.get(); }

void Engine::AddRoot(std::shared_ptr<GameObject> object) {
  Scene* scene = sceneForNewObjects();
  object->scene_ = scene;
  object->parent_ = nullptr;
  scene->roots_.push_back(std::move(object));
}

void Engine::AddTemplate(std::shared_ptr<GameObject> object) {
  object->scene_ = &templates_;
  templates_.roots_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Engine::DetachFromOwner(GameObject* object) {
  std::vector<std::shared_ptr<GameObject>>* owner = nullptr;
  if (object->parent_ != nullptr) {
    owner = &object->parent_->children_;
  } else if (object->scene_ != nullptr) {
    owner = &object->scene_->roots_;
  }
  if (owner == nullptr) return nullptr;
  auto it = std::find_if(owner->begin(), owner->end(), [object](const auto& s) { return s.get() == object; });
  if (it == owner->end()) return nullptr;
  std::shared_ptr<GameObject> self = std::move(*it);
  owner->erase(it);
  object->parent_ = nullptr;
  object->scene_ = nullptr;
  return self;
}

// ---- destruction ----

void Engine::Destroy(Object* object, double delaySeconds) {
  if (object == nullptr || object->IsDestroyed()) return;
  destroyQueue_.push_back({RefBase(object), timeNs_ + SecondsToNs(std::max(0.0, delaySeconds))});
}

void Engine::DestroyImmediate(Object* object) {
  if (object == nullptr || object->IsDestroyed() || object->destroying_) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyTree(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  }
}

void Engine::RunDeferredDestruction() {
  // Destroying may queue more destruction (an OnDestroy that destroys); those run too.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (destroyQueue_[i].dueUnscaledNs > timeNs_) continue;
    Object* target = destroyQueue_[i].target.GetObject();
    destroyQueue_[i].target.Reset();
    if (target != nullptr) DestroyImmediate(target);
  }
  std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return p.target.Identity() == nullptr; });
}

void Engine::DestroyTree(GameObject* root) {
  if (root->IsDestroyed() || root->destroying_) return;
  // The hooks walk the tree as it was when destruction began (they may add to it). A component
  // already being destroyed on its own, whose hook destroyed this tree, finishes on that path.
  std::vector<GameObject*> nodes;
  std::vector<std::shared_ptr<Component>> doomed;
  root->Visit(
      [&](GameObject& go) {
        if (go.destroying_) return true;
        nodes.push_back(&go);
        go.destroying_ = true;
        for (const auto& c : go.components_) {
          if (c->destroying_) continue;
          c->destroying_ = true;
          doomed.push_back(c);
        }
        return true;
      },
      true);
  // Keep the whole tree alive until the end of the frame, whatever the hooks do.
  std::vector<std::shared_ptr<Object>> keep;
  for (GameObject* go : nodes) keep.push_back(go->shared_from_this());
  for (const auto& c : doomed) {
    if (!c->IsDestroyed() && c->enabledCalled_) DeactivateComponent(c.get());
  }
  for (const auto& c : doomed) {
    if (!c->IsDestroyed() && c->awoken_) CallHook(c.get(), "OnDestroy", &Component::OnDestroy);
  }
  for (GameObject* go : nodes) go->destroyed_ = true;
  for (const auto& c : doomed) {
    if (c->IsDestroyed()) continue;
    c->destroyed_ = true;
    StopRoutinesOf(c.get());
    if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c.get()) {
      live_[c->liveIndex_] = nullptr;
      liveHasHoles_ = true;
    }
  }
  if (auto self = DetachFromOwner(root)) graveyard_.push_back(std::move(self));
  for (auto& k : keep) graveyard_.push_back(std::move(k));
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroying_) return;
  c->destroying_ = true;
  auto keep = c->shared_from_this();
  if (c->enabledCalled_) DeactivateComponent(c);
  if (c->awoken_ && !c->IsDestroyed()) CallHook(c, "OnDestroy", &Component::OnDestroy);
  if (c->IsDestroyed()) return;
  c->destroyed_ = true;
  StopRoutinesOf(c);
  if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
    live_[c->liveIndex_] = nullptr;
    liveHasHoles_ = true;
  }
  GameObject* go = c->gameObject();
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    if (go->components_[i].get() == c) {
      go->components_.erase(go->components_.begin() + static_cast<std::ptrdiff_t>(i));
      go->cloners_.erase(go->cloners_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  graveyard_.push_back(std::move(keep));
}

GameObject* Engine::FindGameObject(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  const auto slash = nameOrPath.find('/');
  GameObject* found = nullptr;
  for (Scene* scene : {activeScene_.get(), &surviving_}) {
    for (const auto& root : scene->roots_) {
      if (root->IsDestroyed()) continue;
      if (slash != std::string_view::npos) {
        if (root->name() != nameOrPath.substr(0, slash)) continue;
        GameObject* go = root->Find(nameOrPath.substr(slash + 1));
        if (go != nullptr && go->activeInHierarchy()) return go;
        continue;
      }
      root->Visit(
          [&](GameObject& go) {
            if (go.name() == nameOrPath) {
              found = &go;
              return false;
            }
            return true;
          },
          false);
      if (found != nullptr) return found;
    }
  }
  return nullptr;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::IsSceneRegistered(std::string_view name) const { return builders_.contains(std::string(name)); }

void Engine::LoadScene(std::string_view name) {
  if (!IsSceneRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene is registered");
    return;
  }
  pendingScene_ = std::string(name);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  if (!IsSceneRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene is registered");
    return op;
  }
  asyncFrames_.emplace_back(op, 0);
  return op;
}

void Engine::ActivatePendingScene() {
  for (std::size_t i = 0; i < asyncFrames_.size();) {
    auto [op, frames] = asyncFrames_[i];
    ++frames;
    asyncFrames_[i].second = frames;
    const float loaded = std::min(1.0f, static_cast<float>(frames) / static_cast<float>(std::max(1, asyncLoadFrames)));
    op->progress_ = 0.9f * loaded;
    if (loaded >= 1.0f && op->allowSceneActivation) {
      asyncFrames_.erase(asyncFrames_.begin() + static_cast<std::ptrdiff_t>(i));
      ActivateScene(op->scene_);
      op->progress_ = 1.0f;
      op->done_ = true;
      op->completed.Invoke(*op);
      continue;
    }
    ++i;
  }
  if (!pendingScene_.empty()) {
    const std::string name = std::exchange(pendingScene_, std::string());
    ActivateScene(name);
  }
}

void Engine::ActivateScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  // Objects the old scene's hooks make while it goes are old-scene objects too: destroyed in turn,
  // since the Scene record that would own them goes next.
  for (bool more = true; more;) {
    more = false;
    const auto oldRoots = activeScene_->roots_;
    for (const auto& root : oldRoots) {
      if (root->IsDestroyed() || root->destroying_) continue;
      more = true;
      DestroyTree(root.get());
    }
  }
  // The old scene's objects are in the graveyard now; the Scene record itself can go.
  auto scene = std::make_unique<Scene>(name);
  activeScene_ = std::move(scene);
  building_ = activeScene_.get();
  BeginActivationBatch();
  try {
    SceneBuilder builder = it->second;
    builder(*activeScene_);
  } catch (...) {
    Log::Error("Scene '" + name + "' failed to build: " + DescribeCurrentException());
  }
  building_ = nullptr;
  for (const auto& root : activeScene_->roots_) batchDirty_.emplace_back(root.get());
  EndActivationBatch();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->IsDestroyed() || object->isTemplate()) return;
  GameObject* root = object->root();
  if (root->scene_ == &surviving_) return;
  if (auto self = DetachFromOwner(root)) {
    self->scene_ = &surviving_;
    surviving_.roots_.push_back(std::move(self));
  }
}

// ---- routines, tasks, timers ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner == nullptr || owner->IsDestroyed() || owner->gameObject() == nullptr ||
      !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because " +
                 (owner ? "the object " + owner->name() + " is inactive" : std::string("it has no owner")));
    h.destroy();
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->root = h;
  entry->current = h;
  entry->owner.Reset(owner);
  entry->chain = AwaitChain::For(entry->owner);
  h.promise().chain = entry->chain;
  h.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  ResumeRoutine(ref);
  return ref.finished ? RoutineHandle() : RoutineHandle(ref.id);
}

void Engine::ResumeRoutine(RoutineEntry& entry) {
  if (entry.finished || !entry.chain->MayResume()) return;
  Routine::Handle h = entry.current;
  h.promise().wait = WaitState{};
  h.resume();
}

void Engine::StopRoutine(std::uint64_t id) {
  for (auto& entry : routines_) {
    if (entry->id == id) entry->chain->cancelled = true;
  }
}

void Engine::StopRoutinesOf(const Component* owner) {
  for (auto& entry : routines_) {
    if (entry->owner.Identity() == owner) entry->chain->cancelled = true;
  }
}

bool Engine::IsRoutineRunning(std::uint64_t id) const {
  for (const auto& entry : routines_) {
    if (entry->id == id) return !entry->finished && !entry->chain->cancelled;
  }
  return false;
}

int Engine::pendingRoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& e) {
    return !e->finished && !e->chain->cancelled;
  }));
}

void Engine::RunRoutines(bool endOfFrame) {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.finished || entry.chain->cancelled) continue;
    auto* owner = static_cast<Component*>(entry.owner.GetObject());
    if (owner == nullptr || !owner->gameObject()->activeInHierarchy()) {
      entry.chain->cancelled = true;
      continue;
    }
    WaitState& w = entry.current.promise().wait;
    const bool later = frameCount_ > w.setAtFrame;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::NextFrame: ready = !endOfFrame && later; break;
      case WaitKind::ScaledSeconds: ready = !endOfFrame && later && timeNs_ >= w.dueNs; break;
      case WaitKind::UnscaledSeconds: ready = !endOfFrame && later && unscaledTimeNs_ >= w.dueNs; break;
      case WaitKind::EndOfFrame: ready = endOfFrame; break;
      case WaitKind::Until:
        if (!endOfFrame && later) {
          try {
            ready = w.until();
          } catch (...) {
            Log::Error("Error in routine condition on " + owner->name() + ": " + DescribeCurrentException());
            entry.chain->cancelled = true;
          }
        }
        break;
      case WaitKind::None:
      case WaitKind::External: break;
    }
    if (ready && !entry.chain->cancelled) ResumeRoutine(entry);
  }
}

void Engine::SweepRoutines() {
  // Frames are destroyed only here, where no routine is running.
  for (std::size_t i = 0; i < routines_.size();) {
    RoutineEntry& entry = *routines_[i];
    if (entry.finished || entry.chain->cancelled) {
      entry.chain->cancelled = true;
      Routine::Handle root = entry.root;
      auto holder = std::move(routines_[i]);
      routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
      root.promise().entry = nullptr;
      root.destroy();
      continue;
    }
    ++i;
  }
}

void Engine::KeepSpawned(std::unique_ptr<detail::SpawnedTask> task) {
  if (task->IsDone()) {
    if (auto error = task->ErrorText(); !error.empty()) Log::Error("Uncaught error in task: " + error);
    return;
  }
  spawned_.push_back(std::move(task));
}

void Engine::SweepSpawned() {
  std::vector<std::unique_ptr<detail::SpawnedTask>> finished;
  for (std::size_t i = 0; i < spawned_.size();) {
    auto& task = spawned_[i];
    const auto chain = task->chain();
    const bool dropped = chain && !chain->MayResume();
    if (task->IsDone() || dropped) {
      if (task->IsDone()) {
        if (auto error = task->ErrorText(); !error.empty()) Log::Error("Uncaught error in task: " + error);
      }
      finished.push_back(std::move(task));
      spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  // Destroying a frame runs destructors; keep that out of the list walk.
  finished.clear();
}

void Engine::AddTimer(std::int64_t delayNs, bool unscaled, ResumeToken token) {
  const std::int64_t base = unscaled ? unscaledTimeNs_ : timeNs_;
  timers_.push_back({base + std::max<std::int64_t>(0, delayNs), unscaled, frameCount_, std::move(token)});
}

void Engine::RunTimers() {
  std::vector<ResumeToken> due;
  for (std::size_t i = 0; i < timers_.size();) {
    const Timer& t = timers_[i];
    const std::int64_t now = t.unscaled ? unscaledTimeNs_ : timeNs_;
    if (now >= t.dueNs && frameCount_ > t.setAtFrame) {
      due.push_back(t.token);
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  for (const ResumeToken& token : due) token.Resume();
}

// ---- application events and late systems ----

void Engine::SendApplicationFocus(bool hasFocus) {
  SendToActive("OnApplicationFocus", [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
  SendToActive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendToActive(const char* what, const std::function<void(Component&)>& send) {
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c == nullptr || !c->enabledCalled_) continue;
    try {
      send(*c);
    } catch (...) {
      Log::Error(std::string("Error in ") + what + " of " + c->name() + ": " + DescribeCurrentException());
    }
  }
}

void Engine::AddLateSystem(std::function<void()> update) {
  lateSystems_.push_back(std::make_shared<std::function<void()>>(std::move(update)));
}
void Engine::AddFrameEndHook(std::function<void()> hook) {
  frameEndHooks_.push_back(std::make_shared<std::function<void()>>(std::move(hook)));
}

// ---- free functions ----

void Destroy(Object* object, double delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }

}  // namespace engine
