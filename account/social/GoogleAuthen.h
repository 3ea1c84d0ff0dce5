#pragma once
// GoogleAuthen: the adapter between the Play Games service and the sign-in panel. Its sign-in
// action (the sign-in panel's Play Games button) and link action (the settings popup's
// LINK GOOGLE) initialise and activate the service and ask it to authenticate the local
// player; a signed-in player goes to the registered sign-in panel (Login::LoginGoogle or
// Login::LinkGoogle) with the player id, which is never logged. Any other answer is only
// logged: no box, no overlay, nothing sent.
#include "platform/engine/Component.h"
#include "platform/services/PlayGamesPlatform.h"

class GoogleAuthen : public engine::Behaviour {
 public:
  services::PlayGamesPlatform::ClientConfiguration clientConfiguration;

  void ConfigGSPS();
  void GoogleSignIn();
  void GoogleAuthenticate();
  void SignIntoGSPS(services::PlayGamesPlatform::Interactivity interactivity,
                    const services::PlayGamesPlatform::ClientConfiguration& configuration);
  void AuthenGSPS(services::PlayGamesPlatform::Interactivity interactivity,
                  const services::PlayGamesPlatform::ClientConfiguration& configuration);
  void GoogleLogout();

 protected:
  void Start() override;

 private:
  enum class Then { SignIn, Link };
  void Authenticate(services::PlayGamesPlatform::Interactivity interactivity,
                    const services::PlayGamesPlatform::ClientConfiguration& configuration, Then then);
};
