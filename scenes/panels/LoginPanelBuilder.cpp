#include "scenes/panels/LoginPanelBuilder.h"

#include <string_view>

#include "account/Login.h"
#include "account/social/AppleAuthen.h"
#include "account/social/GoogleAuthen.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/RegisterBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

// The sign-in panel's buttons and fields.
constexpr kit::ButtonLook kSignInButton{"button_login", {420, 100}, "Label"};
constexpr std::string_view kInputFrame = "input_frame";
constexpr engine::Vector2 kInputSize{720, 90};

// A sign-in button whose click runs action on the panel while the panel lives.
ui::Button* AddBoundButton(const char* name, GameObject* parent, const char* caption, Login* login,
                           void (Login::*action)()) {
  ui::Button* button = kit::AddButton(name, parent, caption, kSignInButton);
  kit::OnClick(button, login, action);
  return button;
}

void BuildLoginContent(GameObject* frame, Login* login) {
  auto* content = UiObject("LoginContent", frame);
  login->m_loginContent = content;
  AddLabel("Title", content, "LOGIN");
  // A standard field: the sign-in itself takes the whitespace out of what was typed.
  ui::InputField* email = kit::AddInput("Email", content, "Email", ui::InputField::ContentType::Standard,
                                        kInputFrame, kInputSize);
  ui::InputField* password = kit::AddInput("Password", content, "Password",
                                           ui::InputField::ContentType::Password, kInputFrame, kInputSize);
  email->selectOnDown = password;
  password->selectOnUp = email;
  login->emailInput = email;
  login->passwordInput = password;

  AddBoundButton("LoginButton", content, "LOGIN", login, &Login::LoginGame);
  AddBoundButton("GuestButton", content, "PLAY AS GUEST", login, &Login::PlayAsGuest);
  // The Play Games and Apple sign-ins are started by their adapters (BuildSocialSignIn).
  login->m_loginGoogleButton =
      kit::AddButton("GoogleButton", content, "GOOGLE PLAY GAMES", kSignInButton)->gameObject();
  login->m_loginAppleButton =
      kit::AddButton("AppleButton", content, "SIGN IN WITH APPLE", kSignInButton)->gameObject();
  AddBoundButton("RegisterButton", content, "REGISTER", login, &Login::RegisterAccount);
  AddBoundButton("ForgotPasswordButton", content, "FORGOT PASSWORD", login, &Login::ResetPass);
}

// The two social sign-in adapters, on an object of their own beside the panel so that they stay
// active (and the Apple one pumps its service) while the panel is hidden, as the settings
// popup's link buttons need them after the sign-in.
void BuildSocialSignIn(GameObject* canvas, Login* login) {
  auto* adapters = GameObject::Create("SocialSignIn", canvas);
  auto* google = adapters->AddComponent<GoogleAuthen>();
  auto* apple = adapters->AddComponent<AppleAuthen>();
  kit::OnClick(login->m_loginGoogleButton->GetComponent<ui::Button>(), google, &GoogleAuthen::GoogleSignIn);
  kit::OnClick(login->m_loginAppleButton->GetComponent<ui::Button>(), apple, &AppleAuthen::SignIn);
}

}  // namespace

Login* BuildLoginPanel(GameObject* canvas) {
  if (ui::EventSystem::current() == nullptr) canvas->AddComponent<ui::EventSystem>();

  // Built inactive so that the panel's enable hook finds its references set.
  auto* panel = UiObject("Login", canvas);
  panel->SetActive(false);
  auto* login = panel->AddComponent<Login>();

  auto* frame = UiObject("Frame", panel);
  kit::AddImageTo(frame, "login_frame", {1300, 900});
  login->m_loginRect = frame->GetComponent<ui::RectTransform>();
  BuildLoginContent(frame, login);
  BuildRegisterContent(frame, login);
  BuildResetPassContent(frame, login);

  login->m_homepageButton =
      AddBoundButton("HomepageButton", panel, "HOME PAGE", login, &Login::AccessHomePage);
  login->m_marketplaceButton =
      AddBoundButton("MarketplaceButton", panel, "MARKETPLACE", login, &Login::AccessMarketplace);
  AddBoundButton("AccountWebButton", panel, "MY ACCOUNT", login, &Login::AccessAccountWeb);
  BuildSocialSignIn(canvas, login);
  panel->SetActive(true);
  return login;
}

}  // namespace scenes
