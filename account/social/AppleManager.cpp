/*
 * Pumps Apple's sign-in service and stores the user identifier of a successful answer, without
 * passing it to the sign-in panel.
 */
#include "account/social/AppleManager.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"

using services::AppleSignIn;

void AppleManager::Start() {
  AppleSignIn& service = AppleSignIn::Current();
  if (service.IsCurrentPlatformSupported()) appleAuthManager = std::make_shared<services::AppleAuthManager>(service);
}

void AppleManager::Update() {
  // A copy: an answer may replace or drop the manager.
  if (const std::shared_ptr<services::AppleAuthManager> manager = appleAuthManager) manager->Update();
}

void AppleManager::SignIn() {
  // The manager exists only after Start on a supported platform; otherwise the request is dropped.
  if (!appleAuthManager) return;
  appleAuthManager->LoginWithAppleId(
      AppleSignIn::IncludeEmail | AppleSignIn::IncludeFullName,
      [self = engine::Ref<AppleManager>(this)](const AppleSignIn::Credential& credential) {
        // A credential of another kind has no appleId and leaves the stored identifier unchanged.
        if (!self || !credential.appleId) return;
        engine::PlayerPrefs::SetString(self->AppleUserIdKey, credential.appleId->user);
      },
      [](AppleSignIn::AuthorizationErrorCode) {});
}
