#pragma once
// InputFieldChatRule: on a chat input field, keeps the send button enabled exactly while the
// field holds text, so an empty message is never sent.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

namespace QV::Chat {

class InputFieldChatRule : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> button;

  void OnValueChanged(const std::string& text);
  void OnSelected(const std::string& text);
  void OnEndEdit(const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<ui::InputField> _inputField;
};

}  // namespace QV::Chat
