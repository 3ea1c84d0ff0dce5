#pragma once
// Base of everything the engine owns: game objects and their components.
// Objects are always held by shared_ptr inside the engine; everyone else keeps a Ref.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t GetInstanceID() const { return id_; }

  // True once Destroy has taken effect (or DestroyImmediate ran). Refs read empty from then on.
  bool IsDestroyed() const { return destroyed_; }

 protected:
  Object();
  Object(const Object& other);  // copies the name only; a copy is a new object
  Object& operator=(const Object&) = delete;

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  std::uint64_t id_;
  bool destroyed_ = false;
  bool destroying_ = false;  // its OnDisable/OnDestroy hooks are running
};

}  // namespace engine
