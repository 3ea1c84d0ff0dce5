/*
 * Authenticates the player with Play Games and passes the result to the Login panel, either to
 * sign in or to link the account. The two public actions differ only in the Then value they give
 * Authenticate, whose callback uses it to choose the Login call. Start prepares the configuration
 * both of them send.
 */
#include "account/social/GoogleAuthen.h"

#include <string>

#include "account/Login.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

using services::PlayGamesPlatform;

void GoogleAuthen::Start() {
  ConfigGSPS();
}

void GoogleAuthen::ConfigGSPS() {
  clientConfiguration = PlayGamesPlatform::ClientConfiguration{};
}

void GoogleAuthen::GoogleSignIn() {
  SignIntoGSPS(PlayGamesPlatform::Interactivity::CanPromptOnce, clientConfiguration);
}

void GoogleAuthen::GoogleAuthenticate() {
  AuthenGSPS(PlayGamesPlatform::Interactivity::CanPromptOnce, clientConfiguration);
}

void GoogleAuthen::SignIntoGSPS(PlayGamesPlatform::Interactivity interactivity,
                                const PlayGamesPlatform::ClientConfiguration& configuration) {
  Authenticate(interactivity, configuration, Then::SignIn);
}

void GoogleAuthen::AuthenGSPS(PlayGamesPlatform::Interactivity interactivity,
                              const PlayGamesPlatform::ClientConfiguration& configuration) {
  Authenticate(interactivity, configuration, Then::Link);
}

void GoogleAuthen::Authenticate(PlayGamesPlatform::Interactivity interactivity,
                                const PlayGamesPlatform::ClientConfiguration& configuration, Then then) {
  PlayGamesPlatform& platform = PlayGamesPlatform::Current();
  // The platform gets its configuration and is activated before the authentication is asked for.
  platform.InitializeInstance(configuration);
  platform.Activate();
  platform.Authenticate(interactivity, [self = engine::Ref<GoogleAuthen>(this), then](
                                           PlayGamesPlatform::SignInStatus status) {
    // The callback may run after this component is destroyed, so it holds an engine reference and
    // stops here in that case.
    if (!self) return;
    // A failure or a cancel is only logged; the Login panel hears nothing of it.
    if (status != PlayGamesPlatform::SignInStatus::Success) {
      engine::Log::Info(std::string("SignIntoGSPS Fail, Reason of failure is ") + PlayGamesPlatform::StatusName(status));
      return;
    }
    const PlayGamesPlatform::LocalUser& user = PlayGamesPlatform::Current().localUser();
    engine::Log::Info("SignIntoGSPS Success, Hello " + user.userName);
    Login* login = Panel<Login>();
    if (login == nullptr) {
      engine::Log::Warning("GoogleAuthen: no sign-in panel in this scene");
      return;
    }
    if (then == Then::SignIn) {
      login->LoginGoogle(user.id, user.userName);
    } else {
      // Linking needs the user id alone, while signing in also passes the user name.
      login->LinkGoogle(user.id);
    }
  });
}

void GoogleAuthen::GoogleLogout() {
  // Ends the Play Games sign-in only; the gateway's session and the account data are not touched
  // here.
  PlayGamesPlatform::Current().SignOut();
}
