#pragma once
// ResetPass: the password-reset content of the sign-in panel, in three steps: the e-mail
// (SEND CODE has the server e-mail a code, "send_code_by_email", after a throw-away device
// sign-in), the code with the new password twice (CONFIRM sends them, "forgot_password"),
// and the success step. The server decides every rule; the gateway shows its lines in the
// "Notification" box (for the code request only when it refuses). A refused or unanswered
// step stays for another try with what was typed. The reset goes to the e-mail the code was
// sent to, whatever the e-mail input says later. While a request runs, another press of its
// button does nothing. The new passwords are held only for the request that sends them.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

class ResetPass : public engine::Component {
 public:
  static constexpr const char* kFailTitle = "Update Password Fail";
  static constexpr const char* kFailText = "Please Check Your Information And Try Again";

  // Empties the four inputs and starts at the e-mail step.
  void Show();
  // The send-code button: starts the code request and returns.
  void SendCode();
  engine::Task<void> SendCodeAsync();
  // The confirm button: takes the code and the two passwords, then starts the reset.
  void ChangePass();
  // Empties the four inputs; the step shown stays.
  void Cancel();
  void EnableInputCodeContent() {}

  bool IsSendingCode() const { return sendingCode_; }
  bool IsConfirming() const { return confirming_; }
  // The lower-cased e-mail the code was asked for.
  const std::string& Email() const { return m_email; }

  // ---- scene references ----
  engine::Ref<ui::InputField> m_inputEmail;
  engine::Ref<ui::InputField> m_inputCode;
  engine::Ref<ui::InputField> m_newPass;
  engine::Ref<ui::InputField> m_verifyNewPass;
  engine::Ref<engine::GameObject> m_inputMailContent;
  engine::Ref<engine::GameObject> m_inputCodeContent;
  engine::Ref<engine::GameObject> m_popupChangeSuccessContent;
  engine::Ref<ui::Button> m_confirmChangePassButton;

 protected:
  void Start() override;

 private:
  engine::Task<void> RunSendCode();
  engine::Task<void> ConfirmChangePass();

  std::string m_email;
  std::string m_code;
  std::string m_pass;
  std::string m_passAgain;
  bool sendingCode_ = false;
  bool confirming_ = false;
};
