/*
 * Activates the current Play Games platform as the component awakes.
 */
#include "account/social/TestGoogleAuthen.h"

#include "platform/services/PlayGamesPlatform.h"

void TestGoogleAuthen::Awake() {
  services::PlayGamesPlatform::Current().Activate();
}
