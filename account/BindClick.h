#pragma once
// Binds a button's click to a member of the panel that owns it, done once on the panel's
// first frame: the click does nothing once the panel is gone. An empty Ref binds nothing.
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace account {

template <class Target>
void BindClick(const engine::Ref<ui::Button>& button, Target* target, void (Target::*action)()) {
  ui::Button* live = button.Get();
  if (live == nullptr) return;
  live->onClick.AddListener([self = engine::Ref<Target>(target), action] {
    if (Target* panel = self.Get()) (panel->*action)();
  });
}

}  // namespace account
