// Login's Play Games and Apple sign-ins and links, started by the adapters of account/social/
// once the platform service has answered with a signed-in player.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "account/Login.h"
#include "account/LoginCalls.h"
#include "backend/BackendConnection.h"
#include "frame/GameConfig.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

constexpr std::string_view kMaskedToken = "<token>";

void ShowMessage(const std::string& title, const std::string& text) {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(title, text);
}

// The error's message with the credential masked: a backend may echo what it was sent.
std::string MessageOf(const std::exception_ptr& error, const std::string& token) {
  std::string message = "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
  }
  return account::WithoutSecret(std::move(message), token, kMaskedToken);
}

}  // namespace

void Login::LoginGoogle(const std::string& GoogleAuthenID, const std::string& name) {
  StartSocialSignIn(SocialAccount::PlayGames, GoogleAuthenID, name);
}

void Login::LoginApple(const std::string& AppleAuthenID, const std::string& name) {
  StartSocialSignIn(SocialAccount::Apple, AppleAuthenID, name);
}

void Login::StartSocialSignIn(SocialAccount account, const std::string& token, const std::string& name) {
  if (!BeginSignIn()) return;
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::press_button_login);
  isAlreadyLogin = false;
  isPlayAsGuest = false;
  ShowBusyOverlay();
  engine::Spawn(SignInSocial(account, token, name), engine::Ref<Login>(this));
}

engine::Task<void> Login::SignInSocial(SocialAccount account, std::string token, std::string name) {
  const engine::Ref<Login> self(this);
  net::SessionPtr session;
  std::exception_ptr error;
  try {
    net::Client& client = account::BackendClient();
    // One co_await a statement: GCC 12 mishandles the frames of awaits inside a conditional.
    if (account == SocialAccount::PlayGames) {
      session = co_await client.AuthenticatePlayGamesAsync(token, name, true);
    } else {
      session = co_await client.AuthenticateAppleAsync(token, name, true);
    }
  } catch (...) {
    error = std::current_exception();
  }
  if (!self) co_return;
  if (!session) {
    const std::string message = error ? MessageOf(error, token) : "no session";
    engine::Log::Warning("Login: social sign-in failed (" + message + ")");
    ShowMessage("LOGIN FAIL", message);
    HideBusyOverlay();
    EndSignIn();
    co_return;
  }
  co_await CompleteSignIn(std::move(session), std::nullopt);
  if (self) EndSignIn();
}

void Login::LinkGoogle(const std::string& identityToken) {
  ShowBusyOverlay();
  engine::Spawn(LinkSocial(SocialAccount::PlayGames, identityToken), engine::Ref<Login>(this));
}

void Login::LinkApple(const std::string& identityToken) {
  ShowBusyOverlay();
  engine::Spawn(LinkSocial(SocialAccount::Apple, identityToken), engine::Ref<Login>(this));
}

engine::Task<void> Login::LinkSocial(SocialAccount account, std::string token) {
  const engine::Ref<Login> self(this);
  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  std::exception_ptr error;
  try {
    net::Client& client = account::BackendClient();
    if (account == SocialAccount::PlayGames) {
      co_await client.LinkPlayGamesAsync(gateway->Session, token);
    } else {
      co_await client.LinkAppleAsync(gateway->Session, token);
    }
  } catch (...) {
    error = std::current_exception();
  }
  if (!self) co_return;
  if (error) {
    const std::string message = MessageOf(error, token);
    engine::Log::Warning("Login: linking the social account failed (" + message + ")");
    ShowMessage("LINK FAIL", message);
    HideBusyOverlay();
    co_return;
  }
  // The account is no longer the phone's guest: the next guest sign-in makes a new device id.
  engine::PlayerPrefs::DeleteKey(GameConfig::ACCOUNT_ID_LOCAL);
  engine::PlayerPrefs::DeleteKey(GameConfig::ID_KEY);
  if (!engine::PlayerPrefs::Save()) engine::Log::Warning("Login: the forgotten guest keys are not on disk yet");
  ShowMessage("LINK SUCCESSFULLY", "You already connected your account with the social account.");
  co_await gateway->FetchUserInfo();
  if (!self || !gateway) co_return;
  // The busy overlay stays up: the settings popup's handler takes it down after redrawing.
  if (onLinkedSocial.listenerCount() > 0) onLinkedSocial.Invoke();
}
