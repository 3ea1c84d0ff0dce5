// The registration content of the sign-in panel: the throw-away device sign-in, the sign-up
// payload, the e-mail sign-in and hand-over to hero creation, the refusals and failures with
// what each shows and keeps, one registration at a time, no secret in the log, and the
// one-second repeat routine on the virtual clock.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameConfig.h"
#include "platform/net/Errors.h"
#include "tests/account/register/RegisterFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

// Drives the registration form against a scripted backend and checks what was sent, what the
// player sees and what the gateway holds. The constructor opens the content, Fill types the five
// fields, and Submit starts a registration and runs the engine until IsRegistering drops. A full
// registration makes a device sign-in, the signup call and an e-mail sign-in in that order, so the
// number of recorded sign-ins tells how far a run got. Answers have to be scripted before Submit,
// because the calls go out inside it. The last suite counts the frames of the form's repeat
// routine.
const std::vector<std::string> kCreated = {"Your account was created.", "Please verify your e-mail."};

class RegisterTest : public RegisterFixture {
 protected:
  RegisterTest() {
    login->RegisterAccount();  // the form's REGISTER: the content is shown
    Step();
  }
  // The two passwords differ, so a payload that sent one field twice or swapped them would not
  // match. The sign-up is still expected to go out, which leaves judging the mismatch to the
  // server.
  void Fill(const std::string& email = "New.Rider@Example.COM", const std::string& referral = "EMB3R7") {
    Type(form->m_username, "NewRider");
    Type(form->m_email, email);
    Type(form->m_password, "Secret Pass1");
    Type(form->m_reEnterPassword, "Secret Pass2");
    Type(form->m_referrerCode, referral);
  }
  // A timeout returns from this helper only, so the calling test runs on with the failure
  // recorded. The Step after the wait gives the screen one more turn before the caller looks at
  // it.
  void Submit() {
    form->RegisterAccount();
    ASSERT_TRUE(RunUntil([&] { return !form->IsRegistering(); }, 5.0));
    Step();
  }
  // The order matters: RegisterThrowawayFails reads the username at index 0.
  std::vector<std::string> Typed() const {
    return {form->m_username->text(), form->m_email->text(), form->m_password->text(),
            form->m_reEnterPassword->text(), form->m_referrerCode->text()};
  }
  bool ContentShown() const { return login->m_registerContent->activeSelf(); }
};

TEST_F(RegisterTest, SignsUpAsTypedWithTheEmailLoweredThenSignsInByEmailAndOpensTheRaceChoice) {
  Fill();
  fake().ReplyTo("signup", Envelope(true, kCreated));
  Submit();

  ASSERT_EQ(fake().signIns().size(), 2u);
  const auto& device = fake().signIns()[0];
  EXPECT_EQ(device.method, "device");
  EXPECT_EQ(device.id.size(), 16u);
  for (char digit : device.id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digit))) << device.id;
  EXPECT_EQ(device.username, "Guest");
  EXPECT_FALSE(device.create);
  EXPECT_EQ(GameConfig::GetIDLocal(), "") << "the throw-away id is not kept";

  ASSERT_EQ(CallsTo("signup").size(), 1u);
  EXPECT_EQ(CallsTo("signup")[0].payload,
            R"({"username":"NewRider","email":"new.rider@example.com","password":"Secret Pass1",)"
            R"("verify_password":"Secret Pass2","referral":"EMB3R7"})");
  // The fake numbers its tokens by sign-in, so token 1 here and token 2 on the gateway below show
  // that the sign-up used the device session and the e-mail sign-in then replaced it.
  EXPECT_EQ(CallsTo("signup")[0].session->AuthToken, "fake-token-1") << "sent under the throw-away session";

  const auto& email = fake().signIns()[1];
  EXPECT_EQ(email.method, "email");
  EXPECT_EQ(email.id, "new.rider@example.com");
  EXPECT_EQ(email.password, "Secret Pass1");
  EXPECT_EQ(email.username, "");
  EXPECT_FALSE(email.create);
  EXPECT_EQ(gateway->authToken, "fake-token-2");
  EXPECT_EQ(gateway->Session->AuthToken, "fake-token-2");
  EXPECT_EQ(gateway->refreshToken, "fake-refresh-token-2");

  EXPECT_EQ(handOver->calls, std::vector<std::string>{"SelectCharacter.ClosePopupContent"});
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(CallsTo("get_user_dragons").empty()) << "a new account goes to hero creation unfetched";
  EXPECT_EQ(ShownBox(), (Box{"Notification", Lines(kCreated)}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(NotLogged("Secret Pass1"));
  EXPECT_TRUE(NotLogged("Secret Pass2"));
  EXPECT_TRUE(NotLogged(device.id));
}

TEST_F(RegisterTest, NoReferralCodeIsSentEmpty) {
  Fill("rider@example.com", "");
  fake().ReplyTo("signup", Envelope(true, kCreated));
  Submit();
  ASSERT_EQ(CallsTo("signup").size(), 1u);
  // Matches the key together with its empty value, so leaving the key out would fail as well.
  EXPECT_NE(CallsTo("signup")[0].payload->find(R"("referral":"")"), std::string::npos)
      << *CallsTo("signup")[0].payload;
}

// What the sign-up's answer leaves: the content with all five fields, the server's lines or
// nothing, and no e-mail sign-in.
struct SignUpEndCase {
  const char* name;
  void (*script)(testing_support::FakeClient&);
  // A default Box means that no message is on screen.
  Box box;
};
QV_PRINT_CASE(SignUpEndCase, c.name)

class RegisterSignUpNotAccepted : public RegisterTest, public ::testing::WithParamInterface<SignUpEndCase> {};

TEST_P(RegisterSignUpNotAccepted, KeepsEverythingTypedAndSignsNothingIn) {
  Fill();
  const std::vector<std::string> before = Typed();
  GetParam().script(fake());
  Submit();
  EXPECT_EQ(CallsTo("signup").size(), 1u);
  EXPECT_EQ(Typed(), before);
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(fake().signIns().size(), 1u) << "only the throw-away device";
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_EQ(ShownBox(), GetParam().box);
  EXPECT_FALSE(OverlayShown());
}

// Only the readable refusal brings a message, each server line followed by a newline; an
// unreachable server and an answer that does not parse both end without a box.
INSTANTIATE_TEST_SUITE_P(
    Answers, RegisterSignUpNotAccepted,
    ::testing::Values(
        SignUpEndCase{"Refused",
                      [](testing_support::FakeClient& c) {
                        c.ReplyTo("signup", Envelope(false, {"This username is already in use."}));
                      },
                      {"Notification", "This username is already in use.\n"}},
        SignUpEndCase{"Unreachable", [](testing_support::FakeClient& c) { c.FailTo("signup"); }, {}},
        SignUpEndCase{"Unreadable", [](testing_support::FakeClient& c) { c.ReplyTo("signup", "{not json"); }, {}}),
    testing_support::CaseName());

// A refused or unreachable throw-away sign-in: "REGISTER FAIL", nothing sent.
struct ThrowawayCase {
  const char* name;
  std::function<net::SessionPtr()> answer;
  const char* text;
};
QV_PRINT_CASE(ThrowawayCase, c.name)

class RegisterThrowawayFails : public RegisterTest, public ::testing::WithParamInterface<ThrowawayCase> {};

TEST_P(RegisterThrowawayFails, SaysRegisterFailAndSendsNoSignUp) {
  Fill();
  client->deviceSignIn = GetParam().answer;
  Submit();
  EXPECT_EQ(ShownBox(), (Box{"REGISTER FAIL", GetParam().text}));
  EXPECT_TRUE(CallsTo("signup").empty());
  EXPECT_TRUE(ContentShown());
  EXPECT_EQ(Typed()[0], "NewRider");
  EXPECT_FALSE(OverlayShown());
}

// Only the 403 refusal is shown in the server's own words. The 404 with code 5, the 502 with code
// 0 and the network error fall back to kRulesText, and so does a null session, which counts as a
// failure although nothing was thrown.
INSTANTIATE_TEST_SUITE_P(
    Failures, RegisterThrowawayFails,
    ::testing::Values(
        ThrowawayCase{"UnknownDevice",
                      []() -> net::SessionPtr { throw net::ApiError(404, 5, "Requested resource was not found."); },
                      Register::kRulesText},
        ThrowawayCase{"OtherRefusal",
                      []() -> net::SessionPtr { throw net::ApiError(403, 7, "Sign-ups are closed."); },
                      "Sign-ups are closed."},
        ThrowawayCase{"ProxyErrorPage", []() -> net::SessionPtr { throw net::ApiError(502, 0, "Bad Gateway"); },
                      Register::kRulesText},
        ThrowawayCase{"Unreachable", []() -> net::SessionPtr { throw net::NetworkError("network unreachable"); },
                      Register::kRulesText},
        ThrowawayCase{"NoSession", []() -> net::SessionPtr { return nullptr; }, Register::kRulesText}),
    testing_support::CaseName());

// The hook answers the device sign-in, which leaves the scripted refusal for the e-mail sign-in.
// The sign-up was accepted by then, so the player reads its lines and no error, and the gateway
// keeps the earlier session with both tokens.
TEST_F(RegisterTest, ARefusedEmailSignInAfterTheSignUpShowsOnlyTheSignUpLinesAndKeepsTheThrowawaySession) {
  Fill();
  auto throwaway = std::make_shared<net::Session>();
  throwaway->AuthToken = "throwaway-auth";
  throwaway->RefreshToken = "throwaway-refresh";
  client->deviceSignIn = [throwaway] { return throwaway; };
  fake().RefuseSignIn("Invalid credentials.", 401, 16);
  fake().ReplyTo("signup", Envelope(true, kCreated));
  Submit();
  EXPECT_EQ(ShownBox(), (Box{"Notification", Lines(kCreated)}));
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_EQ(gateway->Session, throwaway);
  EXPECT_EQ(gateway->authToken, "throwaway-auth");
  EXPECT_EQ(gateway->refreshToken, "throwaway-refresh");
}

// The reply takes 0.2 s and the second press comes at 0.1 s, while the first request is still out.
// One recorded sign-in shows that the press is dropped before the device sign-in, not just before
// the sign-up.
TEST_F(RegisterTest, ASecondPressWhileARegistrationRunsDoesNothing) {
  Fill();
  fake().ReplyTo("signup", Envelope(false, {"No."}));
  fake().DelayRepliesTo("signup", 0.2);
  form->RegisterAccount();
  RunFor(0.1);
  form->RegisterAccount();
  ASSERT_TRUE(RunUntil([&] { return !form->IsRegistering(); }, 5.0));
  Step();
  EXPECT_EQ(CallsTo("signup").size(), 1u);
  EXPECT_EQ(fake().signIns().size(), 1u);
  // Once it ended, the button works again.
  Submit();
  // Two in total, the first run's call and this one; the refusal kept the fields, so nothing has
  // to be typed again.
  EXPECT_EQ(CallsTo("signup").size(), 2u);
}

TEST_F(RegisterTest, CancelEmptiesTheFieldsAndReturnsToTheSignInForm) {
  Fill();
  form->Cancel();
  EXPECT_EQ(Typed(), std::vector<std::string>(5, ""));
  EXPECT_FALSE(ContentShown());
  EXPECT_TRUE(login->m_loginContent->activeSelf());
}

// ---- the one-second repeat ----

engine::Routine Track(engine::Routine inner, bool* done) {
  // The wrapper holds the inner routine by value, so it lives in this coroutine's frame across its
  // waits. done points at a local of the test, which must outlive the routine.
  co_await std::move(inner);
  *done = true;
}

struct RepeatCase {
  const char* name;
  int times;
  std::int64_t frameNs;
  int framesToEnd;  // the frame in which it ends; 0: before any frame
};
QV_PRINT_CASE(RepeatCase, c.name)

class RegisterRepeat : public RegisterTest, public ::testing::WithParamInterface<RepeatCase> {};

// Zero and negative counts have to end inside StartRoutine, before a frame runs. For the others
// the two checks, one frame apart, pin the exact frame, so ending early fails as well as ending
// late.
TEST_P(RegisterRepeat, EndsAfterItsSecondsOnTheEnginesClock) {
  const RepeatCase& c = GetParam();
  bool done = false;
  form->StartRoutine(Track(form->RepeatAfterEverySecond(c.times), &done));
  if (c.framesToEnd == 0) {
    EXPECT_TRUE(done);
    return;
  }
  StepFrames(c.framesToEnd - 1, c.frameNs);
  EXPECT_FALSE(done) << "one frame early";
  StepFrames(1, c.frameNs);
  EXPECT_TRUE(done);
}

// At 400 ms a frame, one second takes three frames (0.8 s is short, 1.2 s is enough), so three
// waits take 9. Carrying the extra 0.2 s over would end it in frame 8, at 3.2 s. At sixty frames a
// second the waits take 60 each, 180 in all.
INSTANTIATE_TEST_SUITE_P(
    Clocks, RegisterRepeat,
    ::testing::Values(RepeatCase{"ThreeAtSixtyFps", 3, testing_support::EngineTest::kStepFrameNs, 180},
                      // Each wait starts in the frame the last one ended in.
                      RepeatCase{"ThreeInSteps", 3, 400'000'000, 9},
                      RepeatCase{"OneInOneStep", 1, 1'000'000'000, 1}, RepeatCase{"Zero", 0, 1'000'000'000, 0},
                      RepeatCase{"Negative", -2, 1'000'000'000, 0}),
    testing_support::CaseName());

}  // namespace
}  // namespace login_test
