#pragma once
// Login: the sign-in panel of the home scene. It signs the player in as a guest (a device id
// kept on the phone) or by e-mail and password, stores the session in the gateway, fetches
// the dragons and hands over to hero creation (no dragons yet) or to the hub. After a return
// to the home scene CheckLogin re-checks the stored session, refreshing it once it has
// expired. It also switches its form to the registration and password-reset contents and
// opens the product's web pages and the marketplace through the outside wallet app.
//
// Sign-ins and the session check run as tasks of the panel: the buttons start them and
// return. While one sign-in is running, another one asked for is ignored, so a repeated
// Enter or tap cannot hand over twice.
//
// Failures leave the player on this panel with a "LOGIN FAIL" box: a refusal by the backend
// shows the refusal (a fixed text on the guest path, which has no account details to
// blame); a backend that was not reached, or dragons that could not be fetched after the
// sign-in, show "Can't connect to the server!". The guest device id and the kept e-mail are
// in the settings file as soon as they are stored, so a kill cannot lose the account.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/LoginHandOver.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/net/Session.h"

namespace ui {
class Button;
class EventSystem;
class InputField;
class RectTransform;
}  // namespace ui

class Login : public UIBase {
 public:
  static constexpr const char* kEmailKey = "Email";
  static constexpr const char* kAutoRefreshArenaKey = "AutoRefreshArena";
  static constexpr const char* kOpponentArenaKey = "OpponentArenaLocal";
  // The outside wallet app that opens the marketplace.
  static constexpr const char* kWalletPackage = "app.phantom";

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}

  // ---- scene references ----
  engine::Ref<ui::InputField> emailInput;
  engine::Ref<ui::InputField> passwordInput;
  engine::Ref<ui::Button> m_homepageButton;
  engine::Ref<ui::Button> m_marketplaceButton;
  engine::Ref<engine::GameObject> m_loginContent;
  engine::Ref<engine::GameObject> m_registerContent;
  engine::Ref<engine::GameObject> m_resetPassContent;
  engine::Ref<engine::GameObject> m_loginAppleButton;
  engine::Ref<engine::GameObject> m_loginGoogleButton;
  engine::Ref<ui::RectTransform> m_loginRect;

  // Raised after a social account was linked and the user info fetched again.
  static inline engine::Event<> onLinkedSocial;
  // The scene flow listens to it; nothing raises it.
  engine::Event<bool> onLoginStatus;

  // ---- sign-ins, started by the buttons and Enter ----
  void PlayAsGuest();
  void LoginGame();
  // The end of every successful sign-in: stores the session and its tokens in the gateway,
  // hides the busy overlay, keeps the e-mail of an e-mail sign-in (on disk at once), awaits
  // the dragon fetch and hands over; the panel is hidden last. A failed dragon fetch hands
  // nothing over: the gateway gets its earlier session back and the panel stays with the
  // "Can't connect to the server!" box. Failures of the hand-over itself are only logged.
  engine::Task<void> CompleteSignIn(net::SessionPtr session, std::optional<std::string> email);
  // A sign-in may start only when none is running: BeginSignIn answers false then. Every
  // started one ends with EndSignIn, whatever its outcome.
  bool BeginSignIn();
  void EndSignIn() { signInRunning_ = false; }
  bool IsSignInRunning() const { return signInRunning_; }

  // ---- social sign-ins and links (account/LoginSocial.cpp), started by the adapters ----
  // A sign-in with the Play Games player id or the Apple identity token (with the player's
  // name or e-mail; empty sends none), ending as every sign-in does; a refusal or an
  // unreachable backend shows "LOGIN FAIL" with the error's message. Neither the id nor the
  // token is ever logged or shown.
  void LoginGoogle(const std::string& GoogleAuthenID, const std::string& name);
  void LoginApple(const std::string& AppleAuthenID, const std::string& name);
  // Links the account to the current session. Success forgets the stored account id and guest
  // device id, says "LINK SUCCESSFULLY", fetches the user info and raises onLinkedSocial (whose
  // settings-popup handler takes the busy overlay down); a failure says "LINK FAIL" with the
  // error's message and keeps everything stored.
  void LinkGoogle(const std::string& identityToken);
  void LinkApple(const std::string& identityToken);

  // ---- after a return to the home scene ----
  void CheckLogin();
  // Forgets the arena's refresh flag and opponent list and shows the hub.
  void LoadToHome();

  // The guest device id: the stored one, else sixteen new digits, stored and saved to the
  // settings file before this returns. Never logged.
  std::string GetDeviceID();

  // ---- content switches ----
  void RegisterAccount();
  void ResetPass();
  void TurnOffResetPass();

  // ---- web pages ----
  void AccessHomePage();
  void AccessMarketplace();
  void AccessShop();
  void AccessAccountWeb();
  void DisableLoginButton();

  bool IsAlreadyLogin() const { return isAlreadyLogin; }
  bool IsPlayAsGuest() const { return isPlayAsGuest; }
  const std::string& DeviceID() const { return m_deviceID; }

  // Where a finished sign-in leads.
  std::shared_ptr<LoginHandOver> handOver = std::make_shared<LoginHandOver>();
  // The clock the session expiry is read on (unix seconds).
  std::function<std::int64_t()> now = &net::UnixNow;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Task<void> SignInAsGuest();
  engine::Task<void> SignInByEmail(std::string email, std::string password);
  engine::Task<void> RunCheckLogin();
  enum class SocialAccount { PlayGames, Apple };
  void StartSocialSignIn(SocialAccount account, const std::string& token, const std::string& name);
  engine::Task<void> SignInSocial(SocialAccount account, std::string token, std::string name);
  engine::Task<void> LinkSocial(SocialAccount account, std::string token);
  void MoveFocusToNextField();
  // Opens page through the wallet app when it is installed, else the wallet app's store page.
  void OpenThroughWallet(const std::string& page);

  bool isAlreadyLogin = false;
  bool isPlayAsGuest = false;
  std::string m_deviceID;
  engine::Ref<ui::EventSystem> system;
  bool signInRunning_ = false;
};
