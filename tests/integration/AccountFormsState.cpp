/*
 * Writes the account forms now on screen as lines of text, handing each to the caller's callback.
 * DescribeAccountForms looks up the sign-in panel and the settings popup separately and passes
 * each to its own helper. The helpers write a line only for content that is active in the
 * hierarchy, so with nothing up the callback is never called.
 */
#include "tests/integration/AccountFormsState.h"

#include <initializer_list>

#include "account/Login.h"
#include "account/profile/ChangePassword.h"
#include "account/profile/UpdateProfile.h"
#include "account/profile/VerifyEmail.h"
#include "account/register/Register.h"
#include "account/register/ResetPass.h"
#include "account/settings/UI_Setting_Popup.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"

namespace main_road {
namespace {

// An empty reference counts as not up, so callers can pass content that was never assigned.
bool Up(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// A missing input is written as "-" in quotes and keeps its place, so the later inputs do not
// shift. The list holds pointers because an initializer list would otherwise copy the references.
std::string Inputs(std::initializer_list<const engine::Ref<ui::InputField>*> inputs) {
  std::string text;
  for (const auto* input : inputs) text += "\"" + (*input ? (*input)->DisplayText() : std::string("-")) + "\" ";
  return text;
}

void DescribeSignInForms(Login& login, const std::function<void(const std::string&)>& line) {
  if (Up(login.m_loginContent)) line("sign-in form: " + Inputs({&login.emailInput, &login.passwordInput}));
  if (Up(login.m_registerContent)) {
    const Register* form = login.m_registerContent->GetComponent<Register>();
    // Without the form component the line still appears, with a bare - in place of the inputs.
    line("registration: " + (form ? Inputs({&form->m_username, &form->m_email, &form->m_password,
                                            &form->m_reEnterPassword, &form->m_referrerCode})
                                   : std::string("-")));
  }
  // The reset component sits beside Login on the same object, unlike Register, which is looked up
  // on its content.
  const ResetPass* reset = login.GetComponent<ResetPass>();
  if (reset != nullptr && Up(login.m_resetPassContent)) {
    // The first match wins, so success hides a code step that is still up beneath it. With the
    // reset content up but no step, the line says "none".
    const char* step = Up(reset->m_popupChangeSuccessContent) ? "success"
                       : Up(reset->m_inputCodeContent)        ? "code"
                       : Up(reset->m_inputMailContent)        ? "e-mail"
                                                              : "none";
    // All four inputs are written whatever the step, so the line keeps one shape.
    line(std::string("password reset: ") + step + " step, " +
         Inputs({&reset->m_inputEmail, &reset->m_inputCode, &reset->m_newPass, &reset->m_verifyNewPass}));
  }
}

void DescribeSettingsPanels(const UI_Setting_Popup& popup, const std::function<void(const std::string&)>& line) {
  if (!popup.gameObject()->activeInHierarchy()) return;
  if (Up(popup.m_updateProfilePanel)) {
    const auto* form = popup.m_updateProfilePanel->GetComponent<UpdateProfile>();
    line("update profile: " + Inputs({&form->m_username, &form->m_email, &form->m_password, &form->m_verifyPass,
                                      &form->m_referral}));
  }
  if (Up(popup.m_changePassPanel)) {
    const auto* form = popup.m_changePassPanel->GetComponent<ChangePassword>();
    line("change password: " + Inputs({&form->m_currentPass, &form->m_newPass, &form->n_newPassAgain}));
  }
  if (Up(popup.m_popupDeleteAccount)) line("account deletion: confirmation up");
  if (Up(popup.m_verifyMailPanel)) {
    const auto* form = popup.m_verifyMailPanel->GetComponent<VerifyEmail>();
    line("verify e-mail: " + Inputs({&form->m_inputField}));
  }
}

}  // namespace

void DescribeAccountForms(const std::function<void(const std::string&)>& line) {
  if (Login* login = Panel<Login>(); login != nullptr && login->gameObject()->activeInHierarchy()) {
    DescribeSignInForms(*login, line);
  }
  // The instance is asked for only once a handler is known to be active.
  if (!UIHandler::Active()) return;
  // The popup found here may be closed, which is why DescribeSettingsPanels first checks that it
  // is active.
  if (const auto* popup = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Setting_Popup>(true)) {
    DescribeSettingsPanels(*popup, line);
  }
}

}  // namespace main_road
