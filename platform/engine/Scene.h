#pragma once
// A loaded scene: a name and its root objects in creation order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
