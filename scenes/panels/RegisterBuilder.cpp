/*
 * Builds the registration form and the password-reset steps inside the sign-in panel's frame, both
 * hidden at first. Each builder links two sides: the sign-in panel gets the content object to
 * switch, and the form component gets its fields and steps. The sign-in form must exist before
 * BuildRegisterContent runs, because its content is copied from the Login component;
 * BuildLoginPanel keeps that order.
 */
#include "scenes/panels/RegisterBuilder.h"

#include <string_view>

#include "account/Login.h"
#include "account/register/Register.h"
#include "account/register/ResetPass.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;
using Type = ui::InputField::ContentType;

// The looks of the sign-in panel's own form.
constexpr kit::ButtonLook kFormButton{"button_login", {420, 100}, "Label"};
// The same frame name and 720 by 90 size are written out again in LoginPanelBuilder.cpp, so a
// change here does not reach the e-mail and password fields there.
constexpr std::string_view kInputFrame = "input_frame";
constexpr engine::Vector2 kInputSize{720, 90};

// Fixes the frame and size for both forms, leaving only the name, placeholder and content type to
// the caller. Type::Password masks the typed text.
ui::InputField* AddField(const char* name, GameObject* parent, const char* placeholder, Type type) {
  return kit::AddInput(name, parent, placeholder, type, kInputFrame, kInputSize);
}

}  // namespace

Register* BuildRegisterContent(GameObject* frame, Login* login) {
  auto* content = UiObject("RegisterContent", frame);
  auto* form = content->AddComponent<Register>();
  // Both components refer to the same content object: the sign-in panel to open the form, the form
  // to leave it.
  login->m_registerContent = content;
  form->m_registerContent = content;
  // Reads the field as it is now. If the sign-in content were built later, the form would keep an
  // empty reference and could not switch back to it.
  form->m_loginContent = login->m_loginContent;
  AddLabel("Title", content, "REGISTER");
  form->m_username = AddField("Username", content, "Username", Type::Standard);
  form->m_email = AddField("Email", content, "Email", Type::Standard);
  form->m_password = AddField("Password", content, "Password", Type::Password);
  form->m_reEnterPassword = AddField("RePassword", content, "Re-enter password", Type::Password);
  form->m_referrerCode = AddField("ReferrerCode", content, "Referrer code (optional)", Type::Standard);
  kit::OnClick(kit::AddButton("RegisterButton", content, "REGISTER", kFormButton), form, &Register::RegisterAccount);
  kit::OnClick(kit::AddButton("CancelButton", content, "CANCEL", kFormButton), form, &Register::Cancel);
  content->SetActive(false);
  return form;
}

ResetPass* BuildResetPassContent(GameObject* frame, Login* login) {
  // The component goes on the sign-in panel's object instead of the content below, so hiding the
  // reset content leaves the component's own object active.
  auto* reset = login->gameObject()->AddComponent<ResetPass>();
  auto* content = UiObject("ResetPassContent", frame);
  login->m_resetPassContent = content;
  AddLabel("Title", content, "RESET PASSWORD");

  auto* emailStep = UiObject("EmailStep", content);
  reset->m_inputMailContent = emailStep;
  reset->m_inputEmail = AddField("Email", emailStep, "Email", Type::Standard);
  kit::OnClick(kit::AddButton("SendCodeButton", emailStep, "SEND CODE", kFormButton), reset, &ResetPass::SendCode);

  // The code is masked like the passwords: it opens the account until it is used.
  auto* codeStep = UiObject("CodeStep", content);
  reset->m_inputCodeContent = codeStep;
  reset->m_inputCode = AddField("Code", codeStep, "Code", Type::Password);
  reset->m_newPass = AddField("NewPassword", codeStep, "New password", Type::Password);
  reset->m_verifyNewPass = AddField("NewPasswordAgain", codeStep, "New password again", Type::Password);
  reset->m_confirmChangePassButton = kit::AddButton("ConfirmButton", codeStep, "CONFIRM", kFormButton);
  // Of the three steps only the e-mail step is left active, so that is the one seen when the reset
  // content is first shown.
  codeStep->SetActive(false);

  auto* success = UiObject("SuccessStep", content);
  reset->m_popupChangeSuccessContent = success;
  AddLabel("Text", success, "PASSWORD CHANGED. SIGN IN WITH YOUR NEW PASSWORD.");
  success->SetActive(false);

  // The button hangs below the content and not below a step, so it stays available whichever step
  // is showing.
  ui::Button* back = kit::AddButton("BackButton", content, "BACK", kFormButton);
  kit::OnClick(back, reset, &ResetPass::Cancel);
  // A second listener on the same button: the first acts on the reset form, this one on the
  // sign-in panel, and neither replaces the other.
  kit::OnClick(back, login, &Login::TurnOffResetPass);
  content->SetActive(false);
  return reset;
}

}  // namespace scenes
