/*
 * Keeps the tree of game objects and works out where each node stands in the world. Transforms
 * store local values alone; world values are computed on each call by climbing the parents, so
 * moving a parent needs no update of its children. A node is held by a shared_ptr in its parent's
 * children_ or its scene's roots_, and parent_ is a plain pointer back, so both sides must change
 * together. Changes to activity, parentage and components are stored first and then reported
 * through EngineAccess.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/EngineAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

// Turns v counterclockwise and leaves z alone: (1, 0) at 90 degrees becomes about (0, 1). Zero
// degrees skips the arithmetic and its rounding.
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(rad));
  const float s = static_cast<float>(std::sin(rad));
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale has flattened that axis, so 0 stands in for the infinity or NaN the division would
// give.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// ---- Transform ----

Vector3 Transform::TransformPoint(Vector3 local) const {
  // The order is scale, rotate, move, then the same in the parent. With scale 2, 90 degrees and
  // position (10, 0), local (1, 0) goes to (2, 0), (0, 2) and (10, 2).
  Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vector3 inParent = RotateZ(scaled, localEuler_.z) + localPosition_;
  if (GameObject* parent = owner_->parent()) return parent->transform().TransformPoint(inParent);
  return inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = world;
  // The outermost ancestor is undone first; the steps below then reverse TransformPoint in the
  // parent's space: (10, 2) goes to (0, 2), (2, 0) and (1, 0).
  if (GameObject* parent = owner_->parent()) inParent = parent->transform().InverseTransformPoint(world);
  Vector3 unrotated = RotateZ(inParent - localPosition_, -localEuler_.z);
  return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
          SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
  if (GameObject* parent = owner_->parent()) return parent->transform().TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  if (GameObject* parent = owner_->parent()) {
    localPosition_ = parent->transform().InverseTransformPoint(world);
  } else {
    localPosition_ = world;
  }
}

// Sums z without wrapping, so 350 under a parent at 20 reads 370; x and y stay local.
// SetEulerAngles subtracts the same parent sum.
Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (GameObject* p = owner_->parent(); p != nullptr; p = p->parent()) e.z += p->transform().localEuler_.z;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  float parentZ = 0;
  for (GameObject* p = owner_->parent(); p != nullptr; p = p->parent()) parentZ += p->transform().localEuler_.z;
  localEuler_ = {world.x, world.y, world.z - parentZ};
}

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1), a child turned 90
// degrees reports the 2 on x although it is stretched along its own y.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (GameObject* p = owner_->parent(); p != nullptr; p = p->parent()) {
    const Vector3 ps = p->transform().localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) { SetName(std::move(name)); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::shared_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  // A parent that is gone or going (its teardown hooks are running) takes no new children.
  if (parent != nullptr && !parent->IsDestroyed() && !parent->destroying_) {
    go->parent_ = parent;
    parent->children_.push_back(std::move(go));
  } else {
    EngineAccess::AddRoot(std::move(go));
  }
  return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
  std::shared_ptr<GameObject> go(new GameObject(std::move(name)));
  // Set on the root alone; isTemplate and activeInHierarchy climb to the root to read it, so it
  // covers whatever is added below.
  go->template_ = true;
  GameObject* raw = go.get();
  EngineAccess::AddTemplate(std::move(go));
  return raw;
}

bool GameObject::activeInHierarchy() const {
  const GameObject* go = this;
  for (;;) {
    if (!go->activeSelf_) return false;
    if (go->parent_ == nullptr) return !go->template_;
    go = go->parent_;
  }
}

bool GameObject::isTemplate() const {
  const GameObject* go = this;
  while (go->parent_ != nullptr) go = go->parent_;
  return go->template_;
}

bool GameObject::ParentChainActive() const { return parent_ == nullptr || parent_->activeInHierarchy(); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || IsDestroyed()) return;
  activeSelf_ = value;
  EngineAccess::ActivityChanged(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (IsDestroyed() || parent == parent_) return;
  // Starts at parent itself, so an object can't be its own parent either. A cycle would leave the
  // loops that climb parent_ without an end.
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: " + name() + " cannot become a child of its own descendant");
      return;
    }
  }
  if (parent != nullptr && (parent->IsDestroyed() || parent->destroying_)) return;
  // Position, rotation and scene are read before DetachFromOwner clears parent_ and scene_; a
  // child finds its scene through its root.
  const Vector3 world = transform_.position();
  const Vector3 worldEuler = transform_.eulerAngles();
  Scene* oldScene = scene();
  std::shared_ptr<GameObject> self = EngineAccess::DetachFromOwner(this);
  if (!self) return;
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // A child released to the top level becomes the last root of the scene it was in, even if
    // another scene is active.
    scene_ = oldScene;
    if (oldScene != nullptr) {
      oldScene->roots_.push_back(std::move(self));
    } else {
      EngineAccess::AddRoot(std::move(self));
    }
  }
  // Must follow the new parent_, since both setters convert through it: world x 12 under an
  // unrotated, unscaled parent at 10 is stored as 2. Scale isn't compensated, so the world size
  // may change.
  if (worldPositionStays) {
    transform_.SetPosition(world);
    transform_.SetEulerAngles(worldEuler);
  }
  EngineAccess::ActivityChanged(this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
  const std::vector<std::shared_ptr<GameObject>>* siblings = nullptr;
  if (parent_ != nullptr) {
    siblings = &parent_->children_;
  } else if (scene_ != nullptr) {
    siblings = &scene_->roots_;
  }
  if (siblings == nullptr) return 0;
  for (std::size_t i = 0; i < siblings->size(); ++i) {
    if ((*siblings)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<std::shared_ptr<GameObject>>* siblings = nullptr;
  if (parent_ != nullptr) {
    siblings = &parent_->children_;
  } else if (scene_ != nullptr) {
    siblings = &scene_->roots_;
  }
  if (siblings == nullptr || siblings->empty()) return;
  auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& s) { return s.get() == this; });
  if (it == siblings->end()) return;
  std::shared_ptr<GameObject> self = *it;
  siblings->erase(it);
  // The object is already out of the list, so index counts places among the others and the reduced
  // size means last: A in [A, B, C] sent to 1 leaves [B, C], then gives [B, A, C].
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings->size())));
  siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(clamped), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::root() {
  GameObject* go = this;
  while (go->parent_ != nullptr) go = go->parent_;
  return go;
}

// Takes the first live child matching each name and doesn't turn back: if two children are named
// Panel and just the second holds Title, Panel/Title gives null. Empty parts are skipped, and an
// empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (!child->IsDestroyed() && child->name() == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<GameObject*>(current);  // NOLINT: a found node is mutable through the tree's owner
}

std::string GameObject::Path() const {
  std::string path = name();
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) path = p->name() + "/" + path;
  return path;
}

Scene* GameObject::scene() const {
  const GameObject* go = this;
  while (go->parent_ != nullptr) go = go->parent_;
  return go->scene_;
}

void GameObject::AttachComponent(std::shared_ptr<Component> component,
                                 std::shared_ptr<Component> (*cloner)(const Component&), FrameHooks hooks) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->frameHooks_ = hooks;
  // Both lists must grow together, as DestroyComponentNow erases the same index from each.
  components_.push_back(std::move(component));
  cloners_.push_back(cloner);
  EngineAccess::OnComponentAttached(raw);
}

void GameObject::SendMessageUpwards(std::string_view message, const std::any& value) {
  for (GameObject* go = this; go != nullptr; go = go->parent_) {
    if (go->IsDestroyed()) return;
    // The copy lets a handler add or destroy components without upsetting this loop. parent_ is
    // read after the handlers, so one that reparents the object also changes the route.
    const auto components = go->components_;
    for (const auto& c : components) {
      if (c->isActiveAndEnabled()) c->OnMessage(message, value);
    }
  }
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& value) {
  Visit(
      [&](GameObject& go) {
        const auto components = go.components_;
        for (const auto& c : components) {
          if (c->isActiveAndEnabled()) c->OnMessage(message, value);
        }
        return true;
      },
      false);
}

// Returning true means carry on, so a destroyed or skipped inactive node drops its own branch
// while its siblings are still visited; false ends the whole walk.
bool GameObject::Visit(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
  if (IsDestroyed()) return true;
  if (!includeInactive && !activeInHierarchy()) return true;
  if (!visit(*this)) return false;
  // Copied after the visit, so children that visit adds to this node are walked too, while later
  // changes to children_ can't break the loop.
  const auto children = children_;
  for (const auto& child : children) {
    if (!child->Visit(visit, includeInactive)) return false;
  }
  return true;
}

}  // namespace engine
