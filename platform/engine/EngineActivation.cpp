// Engine: the lifecycle of components. Awake, OnEnable and OnDisable follow each change of
// activity (at once, or when the activation batch ends); Start runs over the components that
// became active, Update and LateUpdate over the update lists, in creation order. A component is
// on a list while its class overrides that hook and it is started, enabled and active; each
// change of those flags updates the lists at once.
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/engine/detail/Scheduler.h"

namespace engine {

void Engine::OnComponentAttached(Component* component) {
  GameObject* go = component->gameObject();
  component->SetName(go->name());
  if (go->IsDestroyed() || go->destroying_) {
    // Nothing runs on a dead object: what is added to one is dead on arrival.
    component->destroying_ = true;
    component->destroyed_ = true;
    return;
  }
  component->creationOrder_ = ++componentsAttached_;
  component->liveIndex_ = live_.size();
  live_.push_back(component);
  RefreshActivation(component->gameObject());
}

// ---- activation ----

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

void Engine::OnActivityChanged(GameObject* object) {
  // Owners of routines may be gone from the hierarchy now, even before the hooks run.
  scheduler_->NoteOwnersChanged();
  RefreshActivation(object);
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
        RefreshUpdateLists(c);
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
    for (const auto& holder : components) scheduler_->StopOwnedBy(holder.get());
  }
  const auto children = go->children_;
  for (const auto& child : children) ApplyActivation(child.get());
}

void Engine::DeactivateComponent(Component* c) {
  c->enabledCalled_ = false;
  RefreshUpdateLists(c);
  CallHook(c, "OnDisable", &Component::OnDisable);
}

void Engine::RefreshUpdateLists(Component* c) {
  const bool runs = c->started_ && c->enabledCalled_ && !c->IsDestroyed();
  if (c->frameHooks_.update) runs ? updates_.Add(c, c->frameHooks_.update) : updates_.Remove(c);
  if (c->frameHooks_.lateUpdate) runs ? lateUpdates_.Add(c, c->frameHooks_.lateUpdate) : lateUpdates_.Remove(c);
}

// ---- Start and Update ----

void Engine::RunStarts() {
  // Components activated by a Start still start this frame, before any Update.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    auto* c = static_cast<Component*>(startQueue_[i].GetObject());
    if (c == nullptr) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    RefreshUpdateLists(c);
    CallHook(c, "Start", &Component::Start);
  }
  startQueue_.clear();
}

void Engine::RunUpdates(bool late) {
  // Components made during this pass wait for the next frame (they have not started).
  detail::UpdateList& list = late ? lateUpdates_ : updates_;
  list.BeginPass();
  for (auto next = list.Next(); next.component != nullptr; next = list.Next()) {
    try {
      next.call(*next.component);
    } catch (...) {
      LogHookError(next.component, late ? "LateUpdate" : "Update");
    }
  }
  list.EndPass();
}

void Engine::CallHook(Component* c, const char* what, void (Component::*hook)()) {
  try {
    (c->*hook)();
  } catch (...) {
    LogHookError(c, what);
  }
}

void Engine::LogHookError(Component* c, const char* what) {
  Log::Error(std::string("Error in ") + what + " of " + c->name() + " on " +
             (c->gameObject() ? c->gameObject()->name() : std::string()) + ": " +
             detail::DescribeError(std::current_exception()));
}

void Engine::CompactUpdateLists() {
  // Destruction leaves holes so that a pass over a list never shifts under its feet.
  updates_.Compact();
  lateUpdates_.Compact();
  if (!liveHasHoles_) return;
  std::erase(live_, nullptr);
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
  liveHasHoles_ = false;
}

}  // namespace engine
