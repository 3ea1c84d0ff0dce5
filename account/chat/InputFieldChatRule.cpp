/*
 * Sets the button's interactable flag from the field's text on enable, on each change and on
 * selection.
 */
#include "account/chat/InputFieldChatRule.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace QV::Chat {

void InputFieldChatRule::Awake() {
  _inputField = GetComponent<ui::InputField>();
  if (!_inputField) return;
  // The listeners belong to the input field, so they hold a Ref and do nothing once this component
  // is gone.
  engine::Ref<InputFieldChatRule> self(this);
  _inputField->onValueChanged.AddListener([self](const std::string& text) {
    if (self) self->OnValueChanged(text);
  });
  _inputField->onSelect.AddListener([self](const std::string& text) {
    if (self) self->OnSelected(text);
  });
}

void InputFieldChatRule::OnEnable() {
  // Brings the button in line with text already in the field, without waiting for an edit.
  if (_inputField) OnValueChanged(_inputField->text());
}

void InputFieldChatRule::OnValueChanged(const std::string& text) {
  if (button) button->interactable = !text.empty();
}

void InputFieldChatRule::OnSelected(const std::string& text) {
  OnValueChanged(text);
}

void InputFieldChatRule::OnEndEdit(const std::string& /*text*/) {}

}  // namespace QV::Chat
