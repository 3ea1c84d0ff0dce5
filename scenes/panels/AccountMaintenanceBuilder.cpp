/*
 * Builds the three account forms of the settings popup: profile update, password change and e-mail
 * verification. Each builder follows the same path: make a closed, framed panel, add the form
 * component, fill its fields with new inputs and buttons, and store the panel in the popup. The
 * forms differ in how they reach back: UpdateProfile holds the popup, VerifyEmail reports through
 * an event, and ChangePassword is given no link.
 */
#include "scenes/panels/AccountMaintenanceBuilder.h"

#include <string_view>

#include "account/profile/ChangePassword.h"
#include "account/profile/UpdateProfile.h"
#include "account/profile/VerifyEmail.h"
#include "account/settings/UI_Setting_Popup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;
using Type = ui::InputField::ContentType;

constexpr std::string_view kInputFrame = "input_frame";
constexpr engine::Vector2 kInputSize{640, 80};

// Fixes the frame and size for all nine inputs, so callers choose only name, placeholder and
// content type. Type::Password is what masks an input.
ui::InputField* AddField(const char* name, GameObject* parent, const char* placeholder, Type type) {
  return kit::AddInput(name, parent, placeholder, type, kInputFrame, kInputSize);
}

// A closed panel over the popup's pages, on the popup's frame.
GameObject* AddPanel(const char* name, GameObject* parent, const char* title) {
  auto* panel = UiObject(name, parent);
  kit::AddImageTo(panel, "popup_frame", {900, 700});
  AddLabel("Title", panel, title);
  // The panel is already inactive when the callers add the form and its fields, and no builder
  // here opens it again.
  panel->SetActive(false);
  return panel;
}

// Both password inputs are masked. The referral text says it is optional, but that is only a
// placeholder; the builder itself enforces nothing about what is entered.
void BuildUpdateProfile(GameObject* parent, UI_Setting_Popup& popup) {
  GameObject* panel = AddPanel("UpdateProfilePanel", parent, "UPDATE PROFILE");
  auto* form = panel->AddComponent<UpdateProfile>();
  form->m_username = AddField("Username", panel, "Username", Type::Standard);
  form->m_email = AddField("Email", panel, "Email", Type::Standard);
  form->m_password = AddField("Password", panel, "Password", Type::Password);
  form->m_verifyPass = AddField("VerifyPassword", panel, "Password again", Type::Password);
  form->m_referral = AddField("Referral", panel, "Referrer code (optional)", Type::Standard);
  form->m_confirm = AddButton("ConfirmButton", panel, "CONFIRM", kPopupButton);
  form->m_cancel = AddButton("CancelButton", panel, "CANCEL", kPopupButton);
  // Gives the form its way back to the popup, while the line below gives the popup its way to the
  // panel.
  form->m_setting = &popup;
  popup.m_updateProfilePanel = panel;
}

// All three inputs are masked, the current password as well as the new one and its repeat. The
// link runs one way: the popup knows the panel, the form gets no reference to the popup.
void BuildChangePassword(GameObject* parent, UI_Setting_Popup& popup) {
  GameObject* panel = AddPanel("ChangePasswordPanel", parent, "CHANGE PASSWORD");
  auto* form = panel->AddComponent<ChangePassword>();
  form->m_currentPass = AddField("CurrentPassword", panel, "Current password", Type::Password);
  form->m_newPass = AddField("NewPassword", panel, "New password", Type::Password);
  form->n_newPassAgain = AddField("NewPasswordAgain", panel, "New password again", Type::Password);
  form->m_confirm = AddButton("ConfirmButton", panel, "CONFIRM", kPopupButton);
  form->m_cancel = AddButton("CancelButton", panel, "CANCEL", kPopupButton);
  popup.m_changePassPanel = panel;
}

void BuildVerifyEmail(GameObject* parent, UI_Setting_Popup& popup) {
  GameObject* panel = AddPanel("VerifyEmailPanel", parent, "VERIFY EMAIL");
  auto* form = panel->AddComponent<VerifyEmail>();
  // The panel appends the account's e-mail on its first frame.
  form->m_description = AddLabel("Description", panel, "Enter the code we sent to ");
  // The code is masked like a password: it verifies the account until it is used.
  form->m_inputField = AddField("Code", panel, "Code", Type::Password);
  form->m_resendButton = AddButton("ResendButton", panel, "RESEND", kPopupButton);
  form->m_confirmButton = AddButton("ConfirmButton", panel, "CONFIRM", kPopupButton);
  form->m_cancelButton = AddButton("CancelButton", panel, "CANCEL", kPopupButton);
  // The listener stays with the form, so it holds a Ref and not the bare popup reference. When the
  // event fires, the Ref is resolved again, and if it yields null the call is skipped.
  form->onVerifyEmailSuccess.AddListener([target = engine::Ref<UI_Setting_Popup>(&popup)] {
    if (UI_Setting_Popup* live = target.Get()) live->OnVerifyEmailSuccess();
  });
  popup.m_verifyMailPanel = panel;
}

}  // namespace

// The three calls do not depend on one another: each creates its own panel under the parent and
// sets a different field of the popup.
void BuildAccountMaintenancePanels(GameObject* parent, UI_Setting_Popup& popup) {
  BuildUpdateProfile(parent, popup);
  BuildChangePassword(parent, popup);
  BuildVerifyEmail(parent, popup);
}

}  // namespace scenes
