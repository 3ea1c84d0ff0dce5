#pragma once
// The sign-in panel of the home scene "Game": the frame with the sign-in form (e-mail,
// password, sign-in, guest, Play Games and Apple buttons, the registration and password-reset
// switches), the registration and password-reset contents (hidden), and the home-page,
// marketplace and account-page buttons, with the buttons bound to the panel; beside it, the
// Play Games and Apple sign-in adapters ("SocialSignIn"), which the social buttons start.
//
//   Login* login = scenes::BuildLoginPanel(canvas);   // before the canvas's UIHandler
namespace engine {
class GameObject;
}
class Login;

namespace scenes {

// Builds the panel under canvas, shown. The form's Tab and Enter keys need the scene's UI
// event system: one is added to canvas when the scene has none yet.
Login* BuildLoginPanel(engine::GameObject* canvas);

}  // namespace scenes
