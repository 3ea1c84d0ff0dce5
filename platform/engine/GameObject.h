#pragma once
// GameObject: a named node of the scene tree with an active flag, a transform,
// ordered children and components. The engine owns every GameObject; code keeps Refs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/detail/CameraEpoch.h"
#include "platform/engine/Ref.h"

namespace engine {

class Scene;
class GameObject;

// Position, rotation (Euler degrees; only z composes through parents, the world is 2D)
// and scale of a GameObject relative to its parent.
class Transform {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  friend class Instantiator;
  explicit Transform(GameObject* owner) : owner_(owner) {}
  GameObject* owner_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::one();
};

class GameObject final : public Object {
 public:
  // Creates an object under parent, or as a root of the scene being built or the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Creates the root of a template: it lives outside every scene and never runs a lifecycle hook.
  static GameObject* CreateTemplate(std::string name);

  ~GameObject() override;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool isTemplate() const;

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) {
    tag_ = std::move(tag);
    detail::NoteCameraCandidateChange();  // the object may now hold the main camera
  }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;  // nullptr when out of range
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  GameObject* root();
  // A child by relative path ("Panel/Title"); active and inactive children alike.
  GameObject* Find(std::string_view path) const;
  // The full path from the root ("Canvas/Panel/Title").
  std::string Path() const;
  Scene* scene() const;

  // Components.
  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Self first, then children depth-first in sibling order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each ancestor.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls OnMessage(message, value) on every component of this object and its ancestors.
  void SendMessageUpwards(std::string_view message, const std::any& value = {});
  // Calls OnMessage on every component of this object and its descendants.
  void BroadcastMessage(std::string_view message, const std::any& value = {});

  // Visits this object and its descendants depth-first; stops early when visit returns false.
  bool Visit(const std::function<bool(GameObject&)>& visit, bool includeInactive = true);

 private:
  friend class Engine;
  friend class Transform;
  friend class Instantiator;
  explicit GameObject(std::string name);
  void AttachComponent(std::shared_ptr<Component> component, std::shared_ptr<Component> (*cloner)(const Component&),
                       FrameHooks hooks);
  bool ParentChainActive() const;

  bool activeSelf_ = true;
  bool template_ = false;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_{this};
  GameObject* parent_ = nullptr;  // owns this object while set
  Scene* scene_ = nullptr;        // set on roots only
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<Component> (*)(const Component&)> cloners_;  // parallel to components_
};

// ---- template definitions ----

namespace detail {
template <class T>
std::shared_ptr<Component> CloneComponent(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_shared<T>(static_cast<const T&>(source));
  } else {
    static_assert(std::is_default_constructible_v<T>, "components must be copyable or default-constructible");
    return std::make_shared<T>();
  }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component), &detail::CloneComponent<T>, Component::FrameHooksOf<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
