/*
 * Lists live roots in stored order; destroyed ones still held are skipped, so rootCount can be
 * larger.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (const auto& root : roots_) {
    if (!root->IsDestroyed()) out.push_back(root.get());
  }
  return out;
}

}  // namespace engine
