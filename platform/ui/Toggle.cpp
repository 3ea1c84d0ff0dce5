/*
 * Changes a toggle's state and has its group switch the others off. Both setters and Press go
 * through Set, while SetGroup and Awake enforce exclusivity when an already-on toggle joins. A
 * disabled group keeps its members but imposes no rules.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/RaiseSafely.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

ToggleGroup* Toggle::group() const { return group_.Get(); }

ToggleGroup* Toggle::ruling() const {
  ToggleGroup* g = group_.Get();
  return g != nullptr && g->enabled() ? g : nullptr;
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the others go off, so their listeners see this toggle on and a nested
  // SetIsOn(true) returns at once.
  isOn_ = value;
  if (value) {
    if (ToggleGroup* g = ruling()) g->TurnOthersOff(this, notify);
  }
  // The group's other listeners may have changed this toggle again; report what holds now.
  if (notify && isOn_ == value) RaiseSafely(onValueChanged, *this, "onValueChanged", value);
}

void Toggle::SetIsOn(bool value) {
  Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  Set(value, false);
}

bool Toggle::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  if (const ToggleGroup* g = ruling(); isOn_ && g != nullptr && !g->allowSwitchOff) return false;
  Set(!isOn_, true);
  return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (ToggleGroup* old = group_.Get()) old->Leave(this);
  // Assigned before ruling() is asked below, since that reads group_.
  group_ = group;
  if (group == nullptr) return;
  group->Join(this);
  if (isOn_ && ruling() != nullptr) group->TurnOthersOff(this, true);
}

void Toggle::Awake() {
  ToggleGroup* g = group_.Get();
  if (g == nullptr) return;
  // Join adds no second entry for a toggle already listed.
  g->Join(this);
  if (isOn_ && ruling() != nullptr) g->TurnOthersOff(this, true);
}

}  // namespace ui
