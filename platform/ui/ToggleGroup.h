#pragma once
// ToggleGroup: makes its toggles mutually exclusive (tabs, a choice of one).
// Membership is kept whether or not a member is active, so a hidden tab that is on is
// still switched off when another tab is chosen.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Toggle;

class ToggleGroup : public engine::Behaviour {
 public:
  bool allowSwitchOff = false;  // whether pressing the on toggle may leave none on

  // Members in joining order: live toggles whose group is this one.
  std::vector<Toggle*> toggles() const;
  std::vector<Toggle*> ActiveToggles() const;  // the members that are on
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool notify = true);

  // Repairs the group: with switching off disallowed and nothing on, the first member is
  // turned on; with several on, only the first of them stays on. Runs at Start.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Join(Toggle* toggle);
  void Leave(const Toggle* toggle);
  void TurnOthersOff(const Toggle* keep, bool notify);

  std::vector<engine::Ref<Toggle>> members_;
};

}  // namespace ui
