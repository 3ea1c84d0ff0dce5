#pragma once
// The settings popup's three account panels, each a closed child of the popup that its
// account-page button opens:
//
//   UpdateProfilePanel: Username, Email, Password, VerifyPassword (masked), Referral,
//                       ConfirmButton, CancelButton (bound by UpdateProfile itself)
//   ChangePasswordPanel: CurrentPassword, NewPassword, NewPasswordAgain (masked),
//                        ConfirmButton, CancelButton (bound by ChangePassword itself)
//   VerifyEmailPanel: Description, Code (masked), ResendButton, ConfirmButton,
//                     CancelButton (bound by VerifyEmail itself)
//
// The builder sets the popup's panel references and hands the verified-e-mail event to the
// popup's OnVerifyEmailSuccess.
namespace engine {
class GameObject;
}
class UI_Setting_Popup;

namespace scenes {

void BuildAccountMaintenancePanels(engine::GameObject* parent, UI_Setting_Popup& popup);

}  // namespace scenes
