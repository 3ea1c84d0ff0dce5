#pragma once
// AppleManager: a reduced Sign in with Apple adapter a scene may hold. It makes and pumps the
// service's manager as AppleAuthen does and asks for the same sign-in; a credential only has
// its user identifier stored under AppleUserIdKey (the token is neither kept nor logged), an
// error does nothing. onLoginApple is offered to listeners but nothing raises it.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/AppleSignIn.h"

class AppleManager : public engine::Behaviour {
 public:
  std::shared_ptr<services::AppleAuthManager> appleAuthManager;
  std::string AppleUserIdKey = "AppleUserId";
  engine::Event<> onLoginApple;

  void SignIn();

 protected:
  void Start() override;
  void Update() override;
};
