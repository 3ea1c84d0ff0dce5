#pragma once
// AppleAuthen: the adapter between Sign in with Apple and the sign-in panel. On a platform
// that supports the service it makes the service's manager on its first frame and pumps it
// every frame, so the service's answers arrive in its own Update. Its sign-in action
// (Login::LoginApple with the identity token and the credential's e-mail) and link action
// (Login::LinkApple with the token) ask for the e-mail and the full name; the token is never
// logged. A cancel or an error is only logged: no box, no overlay, nothing sent.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/AppleSignIn.h"

class AppleAuthen : public engine::Behaviour {
 public:
  // None where the platform has no Sign in with Apple.
  std::shared_ptr<services::AppleAuthManager> appleAuthManager;
  // The settings key of the Apple user identifier; the scene may set it.
  std::string AppleUserIdKey = "AppleUserId";

  void SignIn();
  void LinkAuthenApple();
  void Hahaha() {}

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Then { SignIn, Link };
  void Request(Then then);
  // The user identifier stored and the token as text, or nothing for another kind of credential.
  void OnCredential(const services::AppleSignIn::Credential& credential, Then then);
};
