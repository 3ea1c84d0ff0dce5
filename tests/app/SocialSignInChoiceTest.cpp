// The command line's choice of the social sign-in dialogs' answer: the values it takes, the
// refusal of any other, and both stand-ins answering as chosen with the chosen player.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SocialSignInChoice.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/PlayGamesPlatform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using services::AppleSignIn;
using services::PlayGamesPlatform;

// One value of the flag and what each of the two services must then report; Apple's side is
// reduced to signed in or not.
struct AnswerCase {
  const char* name;
  const char* flag;
  PlayGamesPlatform::SignInStatus playGames;
  bool appleSignsIn;
};
QV_PRINT_CASE(AnswerCase, c.name)

class SocialAnswers : public testing_support::EngineTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SocialAnswers, BothDialogsAnswerAsTheCommandLineSays) {
  const AnswerCase& c = GetParam();
  const app::ParseResult parsed =
      app::ParseCommandLine({"--social-answer", c.flag, "--social-player", "chosen-player"});
  // Must be an ASSERT: the next line dereferences the parsed answer, which a refused command line
  // need not have set.
  ASSERT_EQ(parsed.error, "");
  // The choice is made before either service is fetched through Current(), so both sign-ins below
  // run against the chosen answer.
  app::ChooseSocialSignIn(*app::ParseSocialAnswer(*parsed.options.socialAnswer), parsed.options.socialPlayer);

  // Starts empty, so a callback that is never made differs from each expected status and fails the
  // test.
  std::optional<PlayGamesPlatform::SignInStatus> status;
  PlayGamesPlatform::Current().Authenticate(PlayGamesPlatform::Interactivity::CanPromptOnce,
                                            [&](PlayGamesPlatform::SignInStatus s) { status = s; });
  std::string token;
  bool appleError = false;
  services::AppleAuthManager manager(AppleSignIn::Current());
  manager.LoginWithAppleId(
      AppleSignIn::IncludeEmail,
      [&](const AppleSignIn::Credential& credential) {
        // The token is copied out as text only if the credential has an Apple ID, and otherwise
        // stays empty.
        if (credential.appleId) token.assign(credential.appleId->identityToken.begin(), credential.appleId->identityToken.end());
      },
      [&](AppleSignIn::AuthorizationErrorCode) { appleError = true; });
  // The outcomes are read only after a frame has been stepped and the manager updated, which gives
  // both services their turn to answer.
  Step();
  manager.Update();

  EXPECT_EQ(status, c.playGames);
  const bool signedIn = c.playGames == PlayGamesPlatform::SignInStatus::Success;
  // The chosen player becomes the local user only on success; after a cancel or a failure the id
  // is empty.
  EXPECT_EQ(PlayGamesPlatform::Current().localUser().id, signedIn ? "chosen-player" : "");
  EXPECT_EQ(token, c.appleSignsIn ? "chosen-player" : "");
  // Exactly one of the two Apple outcomes is expected: a token without an error, or an error
  // without a token.
  EXPECT_EQ(appleError, !c.appleSignsIn);
}

// Play Games tells a cancel from a failure by its status, while on Apple's side both rows expect
// just an error.
INSTANTIATE_TEST_SUITE_P(
    Flags, SocialAnswers,
    ::testing::Values(AnswerCase{"Success", "success", PlayGamesPlatform::SignInStatus::Success, true},
                      AnswerCase{"Cancel", "cancel", PlayGamesPlatform::SignInStatus::Canceled, false},
                      AnswerCase{"Fail", "fail", PlayGamesPlatform::SignInStatus::InternalError, false}),
    testing_support::CaseName());

TEST(SocialAnswerFlag, RefusesAnyOtherAnswer) {
  // The value must match exactly: an empty one, a capital letter and the spelling with a double l
  // are all refused.
  for (const char* value : {"", "Success", "ok", "cancelled"}) {
    EXPECT_EQ(app::ParseCommandLine({"--social-answer", value}).error, "--social-answer wants success, cancel or fail")
        << value;
  }
  EXPECT_EQ(app::ParseCommandLine({"--social-player"}).error, "--social-player needs a value");
}

}  // namespace
