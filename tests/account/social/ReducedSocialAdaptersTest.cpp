// The reduced adapters a scene may hold beside AppleAuthen and GoogleAuthen: the Apple one keeps
// only the user identifier of a credential (never the token, in the settings or the log) and
// does nothing else on any answer; the Play Games one activates the platform when created.
#include <gtest/gtest.h>

#include <string>

#include "account/social/AppleManager.h"
#include "account/social/TestGoogleAuthen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/PlayGamesPlatform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using services::AppleSignIn;
constexpr const char* kToken = "apple-secret-identity-token";

struct AppleCase {
  const char* name;
  bool supported;
  AppleSignIn::Answer answer;
  const char* storedUser;  // "": nothing stored
};

class AppleManagerAnswers : public testing_support::EngineTest, public ::testing::WithParamInterface<AppleCase> {};

TEST_P(AppleManagerAnswers, StoresOnlyTheUserIdentifier) {
  const AppleCase& c = GetParam();
  AppleSignIn& service = AppleSignIn::Current();
  service.SetSupported(c.supported);
  service.SignInAs("apple-user-7", "rider@example.com", kToken);
  service.AnswerWith(c.answer);
  auto* manager = engine::GameObject::Create("AppleManager")->AddComponent<AppleManager>();
  int raised = 0;
  manager->onLoginApple.AddListener([&] { ++raised; });
  Step();
  EXPECT_EQ(manager->appleAuthManager != nullptr, c.supported);

  manager->SignIn();
  RunFor(0.2);

  EXPECT_EQ(engine::PlayerPrefs::GetString(manager->AppleUserIdKey, ""), c.storedUser);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(LogContains(kToken));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AppleManagerAnswers,
    ::testing::Values(AppleCase{"SignedIn", true, AppleSignIn::Answer::Success, "apple-user-7"},
                      AppleCase{"OtherCredential", true, AppleSignIn::Answer::OtherCredential, ""},
                      AppleCase{"Cancelled", true, AppleSignIn::Answer::Cancel, ""},
                      AppleCase{"Failed", true, AppleSignIn::Answer::Failure, ""},
                      AppleCase{"Unsupported", false, AppleSignIn::Answer::Success, ""}),
    testing_support::CaseName());

class TestGoogleAuthenTest : public testing_support::EngineTest {};

TEST_F(TestGoogleAuthenTest, ActivatesPlayGamesWhenCreated) {
  ASSERT_FALSE(services::PlayGamesPlatform::Current().IsActive());
  auto* component = engine::GameObject::Create("TestGoogleAuthen")->AddComponent<TestGoogleAuthen>();
  EXPECT_TRUE(services::PlayGamesPlatform::Current().IsActive());
  component->SignIn();
  EXPECT_TRUE(services::PlayGamesPlatform::Current().IsActive());
}

}  // namespace
