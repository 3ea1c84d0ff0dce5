#include "scenes/panels/LoginPanelBuilder.h"

#include "account/Login.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

namespace {

using engine::GameObject;

GameObject* UiObject(const char* name, GameObject* parent) {
  auto* go = GameObject::Create(name, parent);
  go->AddComponent<ui::RectTransform>();
  return go;
}

ui::Text* AddLabel(const char* name, GameObject* parent, const char* text) {
  auto* label = UiObject(name, parent)->AddComponent<ui::Text>();
  label->text = text;
  return label;
}

// A button with its label, whose click runs action on the panel while the panel lives.
ui::Button* AddButton(const char* name, GameObject* parent, const char* label, Login* login,
                      void (Login::*action)()) {
  auto* go = UiObject(name, parent);
  go->AddComponent<ui::Image>()->sprite = {"button_login", {420, 100}};
  auto* button = go->AddComponent<ui::Button>();
  AddLabel("Label", go, label);
  if (action != nullptr) {
    button->onClick.AddListener([target = engine::Ref<Login>(login), action] {
      if (Login* panel = target.Get()) (panel->*action)();
    });
  }
  return button;
}

ui::InputField* AddInput(const char* name, GameObject* parent, const char* placeholder,
                         ui::InputField::ContentType type) {
  auto* go = UiObject(name, parent);
  go->AddComponent<ui::Image>()->sprite = {"input_frame", {720, 90}};
  auto* input = go->AddComponent<ui::InputField>();
  input->contentType = type;
  AddLabel("Placeholder", go, placeholder);
  return input;
}

void BuildLoginContent(GameObject* frame, Login* login) {
  auto* content = UiObject("LoginContent", frame);
  login->m_loginContent = content;
  AddLabel("Title", content, "LOGIN");
  // A standard field: the sign-in itself takes the whitespace out of what was typed.
  ui::InputField* email = AddInput("Email", content, "Email", ui::InputField::ContentType::Standard);
  ui::InputField* password = AddInput("Password", content, "Password", ui::InputField::ContentType::Password);
  email->selectOnDown = password;
  password->selectOnUp = email;
  login->emailInput = email;
  login->passwordInput = password;

  AddButton("LoginButton", content, "LOGIN", login, &Login::LoginGame);
  AddButton("GuestButton", content, "PLAY AS GUEST", login, &Login::PlayAsGuest);
  // The Play Games and Apple sign-ins are started by their own adapters, bound when they exist.
  login->m_loginGoogleButton =
      AddButton("GoogleButton", content, "GOOGLE PLAY GAMES", login, nullptr)->gameObject();
  login->m_loginAppleButton =
      AddButton("AppleButton", content, "SIGN IN WITH APPLE", login, nullptr)->gameObject();
  AddButton("RegisterButton", content, "REGISTER", login, &Login::RegisterAccount);
  AddButton("ForgotPasswordButton", content, "FORGOT PASSWORD", login, &Login::ResetPass);
}

void BuildRegisterContent(GameObject* frame, Login* login) {
  auto* content = UiObject("RegisterContent", frame);
  login->m_registerContent = content;
  AddLabel("Title", content, "REGISTER");
  // Without it the registration content would be a dead end: its cancel returns to the form.
  AddButton("CancelButton", content, "CANCEL", login, nullptr)
      ->onClick.AddListener([target = engine::Ref<Login>(login)] {
        if (Login* panel = target.Get()) {
          if (GameObject* form = panel->m_loginContent.Get()) form->SetActive(true);
          if (GameObject* registration = panel->m_registerContent.Get()) registration->SetActive(false);
        }
      });
  content->SetActive(false);
}

void BuildResetPassContent(GameObject* frame, Login* login) {
  auto* content = UiObject("ResetPassContent", frame);
  login->m_resetPassContent = content;
  AddLabel("Title", content, "RESET PASSWORD");
  AddButton("BackButton", content, "BACK", login, &Login::TurnOffResetPass);
  content->SetActive(false);
}

}  // namespace

Login* BuildLoginPanel(GameObject* canvas) {
  if (ui::EventSystem::current() == nullptr) canvas->AddComponent<ui::EventSystem>();

  // Built inactive so that the panel's enable hook finds its references set.
  auto* panel = UiObject("Login", canvas);
  panel->SetActive(false);
  auto* login = panel->AddComponent<Login>();

  auto* frame = UiObject("Frame", panel);
  frame->AddComponent<ui::Image>()->sprite = {"login_frame", {1300, 900}};
  login->m_loginRect = frame->GetComponent<ui::RectTransform>();
  BuildLoginContent(frame, login);
  BuildRegisterContent(frame, login);
  BuildResetPassContent(frame, login);

  login->m_homepageButton = AddButton("HomepageButton", panel, "HOME PAGE", login, &Login::AccessHomePage);
  login->m_marketplaceButton =
      AddButton("MarketplaceButton", panel, "MARKETPLACE", login, &Login::AccessMarketplace);
  AddButton("AccountWebButton", panel, "MY ACCOUNT", login, &Login::AccessAccountWeb);
  panel->SetActive(true);
  return login;
}

}  // namespace scenes
