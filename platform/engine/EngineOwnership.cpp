// Engine: where objects live. Roots belong to the scene being built (or the active one),
// templates to a scene of their own; a child belongs to its parent. Lookups by name read the
// active scene, then the objects kept across loads.
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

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

}  // namespace engine
