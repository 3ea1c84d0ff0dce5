#pragma once
// ChangePassword: the password change inside the settings popup. CONFIRM sends the current
// password and the new one twice ("change_password"); the gateway shows the server's lines,
// and after any answer, accepted, refused or empty, the panel closes with its inputs
// emptied. A gateway error shows "Change Password Fail" and keeps the panel open with what
// was typed. While one change runs, another press does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

class ChangePassword : public engine::Component {
 public:
  static constexpr const char* kFailTitle = "Change Password Fail";
  static constexpr const char* kFailText = "Please Check Your Password And Try Again";

  void Confirm();
  // Empties the three inputs and closes the panel.
  void Cancel();
  bool IsConfirming() const { return confirming_; }

  // ---- template references ----
  engine::Ref<ui::InputField> m_currentPass;
  engine::Ref<ui::InputField> m_newPass;
  engine::Ref<ui::InputField> n_newPassAgain;
  engine::Ref<ui::Button> m_confirm;
  engine::Ref<ui::Button> m_cancel;

 protected:
  void Start() override;

 private:
  engine::Task<void> RunConfirm();
  bool confirming_ = false;
};
