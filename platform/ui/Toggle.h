#pragma once
// Toggle: an on/off switch, optionally one of a ToggleGroup's mutually exclusive options.
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  engine::Event<bool> onValueChanged;  // raised only when isOn actually changes

  bool isOn() const { return isOn_; }
  // Turning a grouped toggle on turns the group's other toggles off first, raising their
  // events before this one's. Turning off from code is always allowed; see Press.
  void SetIsOn(bool value);
  // The same change, group included, with no event raised on any toggle.
  void SetIsOnWithoutNotify(bool value);

  // The player's press: flips the toggle when it is active, enabled and interactable, except
  // that the on toggle of a group which disallows switching off stays on. Answers whether
  // the state changed.
  bool Press();

  ToggleGroup* group() const;
  // Leaves the old group and joins the new one; joining while on turns the others off.
  void SetGroup(ToggleGroup* group);

 protected:
  // A copy made by Instantiate joins the group it refers to, which may be outside the copy.
  void Awake() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  // The group when its rules apply: alive and enabled.
  ToggleGroup* ruling() const;

  bool isOn_ = false;
  engine::Ref<ToggleGroup> group_;
};

}  // namespace ui
