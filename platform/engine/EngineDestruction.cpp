// Engine: destruction. Destroy queues for the end of the frame, DestroyImmediate runs the hooks
// (OnDisable, then OnDestroy where Awake ran) at once; either way the memory stays in the
// graveyard until the frame ends, so code still running on a destroyed object reads valid memory.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Scheduler.h"

namespace engine {

void Engine::Destroy(Object* object, double delaySeconds) {
  if (object == nullptr || object->IsDestroyed()) return;
  destroyQueue_.push_back({RefBase(object), timeNs() + SecondsToNs(std::max(0.0, delaySeconds))});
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
    if (destroyQueue_[i].dueNs > timeNs()) continue;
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
    RefreshUpdateLists(c.get());
    scheduler_->StopOwnedBy(c.get());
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
  RefreshUpdateLists(c);
  scheduler_->StopOwnedBy(c);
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

void Engine::FreeGraveyard() {
  // A destructor may destroy more (an owner taking its helper along); that lands in a fresh list.
  while (!graveyard_.empty()) {
    auto dead = std::exchange(graveyard_, {});
    dead.clear();
  }
}

// ---- free functions ----

void Destroy(Object* object, double delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }

}  // namespace engine
