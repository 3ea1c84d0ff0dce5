#pragma once
// The sign-in panel's registration and password-reset contents, both hidden until the sign-in
// form's REGISTER and FORGOT PASSWORD switch to them:
//
//   RegisterContent: Username, Email, Password, RePassword (masked), ReferrerCode,
//                    RegisterButton (Register::RegisterAccount), CancelButton (Register::Cancel)
//   ResetPassContent: EmailStep (Email, SendCodeButton: ResetPass::SendCode),
//                     CodeStep (Code, NewPassword, NewPasswordAgain, all masked, and
//                     ConfirmButton, which ResetPass binds itself), SuccessStep, and
//                     BackButton (ResetPass::Cancel, then Login::TurnOffResetPass)
//
// Register sits on its content; ResetPass on the sign-in panel's own object, where
// Login::ResetPass finds it.
namespace engine {
class GameObject;
}
class Login;
class Register;
class ResetPass;

namespace scenes {

Register* BuildRegisterContent(engine::GameObject* frame, Login* login);
ResetPass* BuildResetPassContent(engine::GameObject* frame, Login* login);

}  // namespace scenes
