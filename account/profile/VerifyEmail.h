#pragma once
// VerifyEmail: the e-mail verification inside the settings popup. Every opening has the
// server e-mail a code ("send_code", nothing shown); RESEND asks again and shows the server's
// lines; CONFIRM sends the typed code lower-cased ("verify_email"). An accepted code forgets
// the guest keys (the next guest sign-in makes a new device id), raises
// onVerifyEmailSuccess and marks the holder's account verified; a refused one marks it not
// verified and a guest until the next user-info fetch. Either way the panel closes. A
// confirmation or a resend that got no envelope, or an error, shows "Verify Fail" and keeps
// the panel open. While a resend or a confirmation runs, another press of its button does
// nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

class VerifyEmail : public engine::Component {
 public:
  static constexpr const char* kFailTitle = "Verify Fail";
  static constexpr const char* kFailText = "Please Verify Again";
  static constexpr const char* kVerifiedStatus = "ACTIVE";
  static constexpr const char* kNotVerifiedStatus = "NOT_VERIFIED";

  void SendCode();
  void ResendCode();
  void Confirm();
  // Empties the code input and closes the panel.
  void Cancel();
  bool IsResending() const { return resending_; }
  bool IsConfirming() const { return confirming_; }

  // Raised when the server accepted the code.
  engine::Event<> onVerifyEmailSuccess;

  // ---- template references ----
  engine::Ref<ui::InputField> m_inputField;
  engine::Ref<ui::Button> m_resendButton;
  engine::Ref<ui::Button> m_confirmButton;
  engine::Ref<ui::Button> m_cancelButton;
  engine::Ref<ui::Text> m_description;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Task<void> RunSendCode();
  engine::Task<void> RunResendCode();
  engine::Task<void> RunConfirm();
  bool resending_ = false;
  bool confirming_ = false;
};
