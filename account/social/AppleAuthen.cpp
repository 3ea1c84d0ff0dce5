/*
 * Turns an Apple credential into a sign-in or an account link on the Login panel. Start makes the
 * manager, Update pumps it, and both public actions go through Request, which carries the chosen
 * purpose along until OnCredential picks the Login call.
 */
#include "account/social/AppleAuthen.h"

#include <string>

#include "account/Login.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"

using services::AppleSignIn;

namespace {
// Copies the bytes unchanged into a string, with no check of the encoding; no bytes give an empty
// string.
std::string Utf8(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}
}  // namespace

void AppleAuthen::Start() {
  AppleSignIn& service = AppleSignIn::Current();
  if (service.IsCurrentPlatformSupported()) appleAuthManager = std::make_shared<services::AppleAuthManager>(service);
}

void AppleAuthen::Update() {
  // A copy: an answer may replace or drop the manager.
  if (const std::shared_ptr<services::AppleAuthManager> manager = appleAuthManager) manager->Update();
}

void AppleAuthen::SignIn() {
  Request(Then::SignIn);
}

void AppleAuthen::LinkAuthenApple() {
  engine::Log::Info("LinkAuthenApple");
  Request(Then::Link);
}

void AppleAuthen::Request(Then then) {
  // Without a manager, on an unsupported platform or before Start, a press does nothing.
  if (!appleAuthManager) return;
  const engine::Ref<AppleAuthen> self(this);
  appleAuthManager->LoginWithAppleId(
      AppleSignIn::IncludeEmail | AppleSignIn::IncludeFullName,
      [self, then](const AppleSignIn::Credential& credential) {
        // The answer comes in a later Update, when this component may already be gone.
        if (self) self->OnCredential(credential, then);
      },
      [then](AppleSignIn::AuthorizationErrorCode code) {
        if (then == Then::Link) engine::Log::Info(std::string("Linkkkkkkkkkk Fail ") + AppleSignIn::ErrorName(code));
      });
}

void AppleAuthen::OnCredential(const AppleSignIn::Credential& credential, Then then) {
  if (!credential.appleId) return;
  const AppleSignIn::AppleIdCredential& appleId = *credential.appleId;
  // Stored before the panel is used, so the identifier is kept even when no sign-in panel is
  // found.
  engine::PlayerPrefs::SetString(AppleUserIdKey, appleId.user);
  const std::string identityToken = Utf8(appleId.identityToken);
  Login* login = Panel<Login>();
  if (then == Then::SignIn) {
    engine::Log::Info("SignInApple");
    if (login != nullptr) login->LoginApple(identityToken, appleId.email);
  } else {
    engine::Log::Info("Authen Success");
    if (login != nullptr) login->LinkApple(identityToken);
  }
  if (login == nullptr) engine::Log::Warning("AppleAuthen: no sign-in panel in this scene");
}
