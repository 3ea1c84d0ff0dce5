#pragma once
// Component: a piece of behaviour or data attached to a GameObject.
// The engine calls the lifecycle hooks; a component never calls them itself.
//   Awake        once, when its object is first active in the hierarchy (at creation or later)
//   OnEnable     each time it becomes enabled and active
//   Start        once, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    once, when destroyed, if Awake ran
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/detail/UpdateList.h"

namespace engine {

class GameObject;
class Routine;
class RoutineHandle;

namespace detail {
// The type of a hook that overrides one of Component's: void (U::*)() of a class U below it.
template <class Hook>
inline constexpr bool kIsHookOverride = false;
template <class U>
inline constexpr bool kIsHookOverride<void (U::*)()> = std::is_base_of_v<Component, U>;
}  // namespace detail

// Which per-frame hooks a component's class overrides, and how to call them. The engine calls
// Update and LateUpdate only on components whose class does (a null call says it does not);
// AddComponent<T> finds out from T.
struct FrameHooks {
  detail::FrameHookCall update = nullptr;
  detail::FrameHookCall lateUpdate = nullptr;
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // A component with no enabled flag of its own counts as always enabled.
  virtual bool enabled() const { return true; }
  bool isActiveAndEnabled() const;

  // Routines run on this component and stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Lookups relative to this component's object.
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;
  Component(const Component& other);  // copies state, never identity or lifecycle progress

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // A message sent by name up or down the hierarchy (see GameObject::SendMessageUpwards).
  virtual void OnMessage(std::string_view /*message*/, const std::any& /*value*/) {}
  // Pointer pressed and released over this object's collider (world objects, not UI).
  virtual void OnMouseDown() {}
  virtual void OnMouseUpAsButton() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Instantiator;
  friend class detail::UpdateList;

  // Read here, where the hooks are in reach: &T::Update names Component::Update unless T or a
  // class between declares its own, and an own declaration that is protected or private in that
  // class cannot be named here at all, which says as much.
  //
  // A component is always of exactly the class it was added as (AddComponent<T>, or a copy of
  // one), so an override that can be named is called directly by its qualified name: the pass
  // then needs no look at the component's vtable, which at tens of thousands of components lies
  // far from the last one in memory. One that cannot be named is called virtually.
  template <class T>
  static constexpr FrameHooks FrameHooksOf() {
    FrameHooks hooks{&CallVirtually<&Component::Update>, &CallVirtually<&Component::LateUpdate>};
    if constexpr (requires { &T::Update; }) {
      if constexpr (std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        hooks.update = nullptr;
      } else if constexpr (detail::kIsHookOverride<decltype(&T::Update)> &&
                           requires(Component& c) { static_cast<T&>(c).T::Update(); }) {
        hooks.update = [](Component& c) { static_cast<T&>(c).T::Update(); };
      }
    }
    if constexpr (requires { &T::LateUpdate; }) {
      if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        hooks.lateUpdate = nullptr;
      } else if constexpr (detail::kIsHookOverride<decltype(&T::LateUpdate)> &&
                           requires(Component& c) { static_cast<T&>(c).T::LateUpdate(); }) {
        hooks.lateUpdate = [](Component& c) { static_cast<T&>(c).T::LateUpdate(); };
      }
    }
    return hooks;
  }
  template <void (Component::*hook)()>
  static void CallVirtually(Component& c) {
    (c.*hook)();
  }

  GameObject* gameObject_ = nullptr;  // owner; valid for this component's whole life
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  FrameHooks frameHooks_;
  std::uint64_t creationOrder_ = 0;  // the engine's count of attached components, at attachment
  std::size_t liveIndex_ = 0;        // slot in the engine's list of every live component
  detail::UpdateListPlace updatePlace_;
  detail::UpdateListPlace lateUpdatePlace_;
};

// A component that can be switched off on its own.
class Behaviour : public Component {
 public:
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool value);

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;

 private:
  bool enabled_ = true;
};

}  // namespace engine
