#pragma once
// Templates registered by path, and Instantiate, which deep-copies any object tree (a live
// one or a template) with its components' state. Refs inside the copy that pointed into
// the original tree point at the matching copies; Refs to outside objects are kept.
// The copy's Awake and OnEnable calls run after the whole copy exists.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Resources {
 public:
  // A builder makes the template on first Load (under GameObject::CreateTemplate).
  static void Register(std::string path, std::function<GameObject*()> builder);
  static void Register(std::string path, GameObject* templateRoot);
  // The template at path, or nullptr (with a warning) when nothing is registered there.
  static GameObject* Load(std::string_view path);
  template <class T>
  static T* Load(std::string_view path) {
    GameObject* go = Load(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
};

GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Vector3 eulerAngles, GameObject* parent = nullptr);

// Copies the component's whole object and answers the matching component of the copy.
template <class T>
T* Instantiate(const T* original, GameObject* parent = nullptr) {
  if (original == nullptr) return nullptr;
  const GameObject* source = original->gameObject();
  const auto sourceComponents = source->template GetComponents<T>();
  std::size_t index = 0;
  while (index < sourceComponents.size() && sourceComponents[index] != original) ++index;
  GameObject* copy = Instantiate(source, parent);
  if (copy == nullptr) return nullptr;
  const auto copies = copy->template GetComponents<T>();
  return index < copies.size() ? copies[index] : nullptr;
}

}  // namespace engine
