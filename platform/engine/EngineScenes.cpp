// Engine: scenes. A load takes effect at the next frame's activation step: the old scene's
// objects are destroyed (all but those kept across loads), then the new scene's builder runs in
// an activation batch, so every Awake of the scene runs after all of it exists.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace engine {

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool Engine::IsSceneRegistered(std::string_view name) const {
  return builders_.contains(std::string(name));
}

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
    const float loaded =
        std::min(1.0f, static_cast<float>(frames) / static_cast<float>(std::max(1, asyncLoadFrames)));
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
    Log::Error("Scene '" + name + "' failed to build: " + detail::DescribeError(std::current_exception()));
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

}  // namespace engine
