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
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Routine;
class RoutineHandle;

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
  GameObject* gameObject_ = nullptr;  // owner; valid for this component's whole life
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t liveIndex_ = 0;  // slot in the engine's update list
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
