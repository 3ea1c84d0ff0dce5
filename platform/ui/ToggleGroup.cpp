/*
 * Holds a group's member list and switches members off on behalf of the toggles, which call Join,
 * Leave and TurnOthersOff as they change. An entry counts only while its toggle is alive and names
 * this group, so each walk over the list tests both. State lives in the toggles; the group stores
 * no current choice.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& member : members_) {
    // A copy of this group may list toggles that belong to the original; they are not ours.
    if (Toggle* t = member.Get(); t != nullptr && t->group() == this) out.push_back(t);
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out = toggles();
  std::erase_if(out, [](const Toggle* t) { return !t->isOn(); });
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Walks a copy because a listener may change members_; group() is then asked per entry, as a
  // listener may also have moved a later toggle to another group.
  for (const engine::Ref<Toggle>& member : std::vector<engine::Ref<Toggle>>(members_)) {
    if (Toggle* t = member.Get(); t != nullptr && t->group() == this) t->Set(false, notify);
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = toggles();
  if (members.empty()) return;
  if (!allowSwitchOff && !AnyTogglesOn()) {
    // Goes through the ordinary setter, so listeners hear of the default choice.
    members.front()->SetIsOn(true);
    return;
  }
  const std::vector<Toggle*> on = ActiveToggles();
  // Joining order decides: with the second and fourth members on, the second stays.
  if (on.size() > 1) TurnOthersOff(on.front(), true);
}

void ToggleGroup::Join(Toggle* toggle) {
  // Destroyed toggles are dropped here and in Leave, so dead entries do not pile up.
  std::erase_if(members_, [](const engine::Ref<Toggle>& m) { return !m; });
  const bool known = std::any_of(members_.begin(), members_.end(),
                                 [toggle](const engine::Ref<Toggle>& m) { return m.Get() == toggle; });
  if (!known) members_.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle* toggle) {
  std::erase_if(members_, [toggle](const engine::Ref<Toggle>& m) { return !m || m.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle* keep, bool notify) {
  // A snapshot: listeners of the toggles switched off may join or leave the group.
  for (const engine::Ref<Toggle>& member : std::vector<engine::Ref<Toggle>>(members_)) {
    Toggle* t = member.Get();
    // This cannot recurse by itself, since Set calls back into TurnOthersOff only when turning a
    // toggle on.
    if (t != nullptr && t != keep && t->group() == this) t->Set(false, notify);
  }
}

}  // namespace ui
