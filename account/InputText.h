#pragma once
// The text of a panel's input field, and emptying it; an empty Ref reads "" and changes
// nothing.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace account {

inline std::string TextOf(const engine::Ref<ui::InputField>& input) {
  const ui::InputField* live = input.Get();
  return live != nullptr ? live->text() : std::string();
}

inline void Clear(const engine::Ref<ui::InputField>& input) {
  if (ui::InputField* live = input.Get()) live->SetText("");
}

}  // namespace account
