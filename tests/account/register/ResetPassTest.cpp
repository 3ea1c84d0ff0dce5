// The password-reset content of the sign-in panel: its three steps as the sign-in form opens
// and leaves it, the code request under a throw-away session, the reset payload (the code as
// typed, the e-mail the code went to), what each refusal or failure shows and keeps, one
// request per button at a time, and no secret in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/Errors.h"
#include "platform/ui/Button.h"
#include "tests/account/register/RegisterFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

// Walks the reset content through its steps on scripted answers. RequestCode types an address and
// sends it; an accepted send_code_by_email moves to the code step, which ReachCodeStep relies on.
// Confirm then presses the button that sends forgot_password, and acceptance leads to the success
// step. Both helpers wait on their own busy flag, IsSendingCode or IsConfirming, so answers have
// to be scripted before the request starts. The address of the accepted request is remembered and
// goes into the reset, so the tests that use Confirm go through ReachCodeStep first.
const std::string kSent = Envelope(true, {"A verification code was sent to your e-mail."});
const std::string kReset = Envelope(true, {"Your password was reset."});

enum class Stage { Email, Code, Success };

class ResetPassTest : public RegisterFixture {
 protected:
  ResetPassTest() {
    login->ResetPass();  // the form's FORGOT PASSWORD
    Step();
  }
  // Email is the fallback: it is also the answer when no step is active, a state that only
  // StepsExclusive catches.
  Stage Shown() const {
    if (reset->m_popupChangeSuccessContent->activeSelf()) return Stage::Success;
    return reset->m_inputCodeContent->activeSelf() ? Stage::Code : Stage::Email;
  }
  // Each bool adds 0 or 1, so a sum of 1 rules out both two steps at once and none.
  bool StepsExclusive() const {
    return reset->m_inputMailContent->activeSelf() + reset->m_inputCodeContent->activeSelf() +
               reset->m_popupChangeSuccessContent->activeSelf() ==
           1;
  }
  void RequestCode(const std::string& email) {
    Type(reset->m_inputEmail, email);
    reset->SendCode();
    ASSERT_TRUE(RunUntil([&] { return !reset->IsSendingCode(); }, 5.0));
    Step();
  }
  // Brings the content to the code step for the e-mail.
  void ReachCodeStep(const std::string& email = "Rider@Example.com") {
    fake().ReplyTo("send_code_by_email", kSent);
    RequestCode(email);
    ASSERT_EQ(Shown(), Stage::Code);
  }
  // Goes through the button's click, so its wiring is tested too, while RequestCode calls SendCode
  // directly.
  void Confirm(const std::string& code, const std::string& pass, const std::string& again) {
    Type(reset->m_inputCode, code);
    Type(reset->m_newPass, pass);
    Type(reset->m_verifyNewPass, again);
    reset->m_confirmChangePassButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !reset->IsConfirming(); }, 5.0));
    Step();
  }
  std::vector<std::string> Typed() const {
    return {reset->m_inputEmail->text(), reset->m_inputCode->text(), reset->m_newPass->text(),
            reset->m_verifyNewPass->text()};
  }
};

// Leaves from the code step with a code typed, so both the step and the inputs differ from a fresh
// opening before the content is reopened.
TEST_F(ResetPassTest, EveryOpeningStartsAtTheEmailStepWithEmptyInputs) {
  EXPECT_TRUE(login->m_resetPassContent->activeSelf());
  EXPECT_FALSE(login->m_loginContent->activeSelf());
  ReachCodeStep();
  Type(reset->m_inputCode, "123456");
  login->TurnOffResetPass();
  EXPECT_TRUE(login->m_loginContent->activeSelf());
  EXPECT_FALSE(login->m_resetPassContent->activeSelf());
  login->ResetPass();
  EXPECT_EQ(Shown(), Stage::Email);
  EXPECT_TRUE(StepsExclusive());
  EXPECT_EQ(Typed(), std::vector<std::string>(4, ""));
}

// Unlike leaving and reopening, Cancel alone does not go back to the e-mail step.
TEST_F(ResetPassTest, CancelEmptiesTheInputsAndKeepsTheStep) {
  ReachCodeStep();
  Type(reset->m_inputCode, "123456");
  Type(reset->m_newPass, "Secret Pass1");
  reset->Cancel();
  EXPECT_EQ(Typed(), std::vector<std::string>(4, ""));
  EXPECT_EQ(Shown(), Stage::Code);
}

// The two leading spaces survive into the payload while the capitals do not. The accepted answer
// carries a line, yet no box may show it; the move to the code step is what tells the player.
TEST_F(ResetPassTest, TheCodeRequestSendsTheLoweredEmailUnderAThrowawaySessionAndMovesOnSilently) {
  ReachCodeStep("  Rider@Example.COM");
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].method, "device");
  EXPECT_FALSE(fake().signIns()[0].create);
  ASSERT_EQ(CallsTo("send_code_by_email").size(), 1u);
  EXPECT_EQ(CallsTo("send_code_by_email")[0].payload, R"({"email":"  rider@example.com"})")
      << "only lowered: the server judges the rest";
  EXPECT_EQ(CallsTo("send_code_by_email")[0].session->AuthToken, "fake-token-1");
  EXPECT_EQ(ShownBox(), Box{});
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(StepsExclusive());
}

// A code request that is not accepted: the e-mail step stays with the address typed.
struct CodeRequestCase {
  const char* name;
  // Takes the whole client, not just its fake, because ThrowawayRefused has to replace the device
  // sign-in itself.
  void (*script)(SessionCheckClient&);
  Box box;
  // False when the throw-away sign-in fails, since the request needs its session.
  bool sent;
};
QV_PRINT_CASE(CodeRequestCase, c.name)

class ResetPassCodeNotSent : public ResetPassTest, public ::testing::WithParamInterface<CodeRequestCase> {};

TEST_P(ResetPassCodeNotSent, StaysOnTheEmailStep) {
  GetParam().script(*client);
  RequestCode("nobody@example.com");
  EXPECT_EQ(Shown(), Stage::Email);
  EXPECT_EQ(reset->m_inputEmail->text(), "nobody@example.com");
  EXPECT_EQ(ShownBox(), GetParam().box);
  EXPECT_EQ(CallsTo("send_code_by_email").size(), GetParam().sent ? 1u : 0u);
  EXPECT_FALSE(OverlayShown());
}

// Only a refusal by the server function brings its lines. The refused device sign-in carries a
// message as well, but here it stays silent, unlike in the registration form, and the request is
// not sent.
INSTANTIATE_TEST_SUITE_P(
    Answers, ResetPassCodeNotSent,
    ::testing::Values(
        CodeRequestCase{"UnknownEmail",
                        [](SessionCheckClient& c) {
                          c.fake.ReplyTo("send_code_by_email", Envelope(false, {"No account uses this e-mail."}));
                        },
                        {"Notification", "No account uses this e-mail.\n"},
                        true},
        CodeRequestCase{"Unreachable", [](SessionCheckClient& c) { c.fake.FailTo("send_code_by_email"); }, {}, true},
        CodeRequestCase{"NoRecord", [](SessionCheckClient& c) { c.fake.ReplyWithNoRecord("send_code_by_email"); }, {},
                        true},
        CodeRequestCase{"ThrowawayRefused",
                        [](SessionCheckClient& c) {
                          c.deviceSignIn = []() -> net::SessionPtr {
                            throw net::ApiError(404, 5, "User account not found.");
                          };
                        },
                        {},
                        false}),
    testing_support::CaseName());

// Retyping the address after the request must not redirect the reset: the payload carries the
// address the code went to, lowered, while the code keeps its mixed case.
TEST_F(ResetPassTest, TheResetSendsTheCodeAsTypedToTheEmailTheCodeWentTo) {
  ReachCodeStep("Rider@Example.com");
  Type(reset->m_inputEmail, "someone.else@example.com");  // changed after the code went out
  fake().ReplyTo("forgot_password", kReset);
  Confirm("AbC123", "New Pass1", "New Pass1");
  ASSERT_EQ(CallsTo("forgot_password").size(), 1u);
  EXPECT_EQ(CallsTo("forgot_password")[0].payload,
            R"({"verify_code":"AbC123","new_password":"New Pass1","verify_password":"New Pass1",)"
            R"("email":"rider@example.com"})");
  EXPECT_EQ(Shown(), Stage::Success);
  EXPECT_TRUE(StepsExclusive());
  EXPECT_EQ(ShownBox(), (Box{"Notification", "Your password was reset.\n"}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(NotLogged("New Pass1"));
  EXPECT_TRUE(NotLogged("AbC123"));
}

struct ResetEndCase {
  const char* name;
  void (*script)(testing_support::FakeClient&);
  Box box;
};
QV_PRINT_CASE(ResetEndCase, c.name)

class ResetPassNotReset : public ResetPassTest, public ::testing::WithParamInterface<ResetEndCase> {};

// The passwords differ and the request still goes out: Refused could not show the server's line
// otherwise.
TEST_P(ResetPassNotReset, KeepsTheCodeStepWithWhatWasTyped) {
  ReachCodeStep();
  GetParam().script(fake());
  Confirm("999999", "New Pass1", "New Pass2");
  EXPECT_EQ(Shown(), Stage::Code);
  // The field keeps the capitals; lowering affects only what is sent.
  EXPECT_EQ(Typed(), (std::vector<std::string>{"Rider@Example.com", "999999", "New Pass1", "New Pass2"}));
  EXPECT_EQ(ShownBox(), GetParam().box);
  EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ResetPassNotReset,
    ::testing::Values(ResetEndCase{"Refused",
                                   [](testing_support::FakeClient& c) {
                                     c.ReplyTo("forgot_password", Envelope(false, {"The code is not valid."}));
                                   },
                                   {"Notification", "The code is not valid.\n"}},
                      ResetEndCase{"Unreachable", [](testing_support::FakeClient& c) { c.FailTo("forgot_password"); },
                                   {}},
                      ResetEndCase{"NoRecord",
                                   [](testing_support::FakeClient& c) { c.ReplyWithNoRecord("forgot_password"); },
                                   {}}),
    testing_support::CaseName());

// Each reply takes 0.2 s and the second press comes after 0.05 s, so it meets a running request.
// The accepted code request prepares the second half, where ChangePass runs without a typed code
// or passwords because only the number of calls matters. The single sign-in shows that a repeated
// SendCode stops before asking for another session.
TEST_F(ResetPassTest, ASecondPressOfEitherButtonWhileItsRequestRunsDoesNothing) {
  fake().ReplyTo("send_code_by_email", kSent);
  fake().DelayRepliesTo("send_code_by_email", 0.2);
  Type(reset->m_inputEmail, "rider@example.com");
  reset->SendCode();
  RunFor(0.05);
  reset->SendCode();
  ASSERT_TRUE(RunUntil([&] { return !reset->IsSendingCode(); }, 5.0));
  EXPECT_EQ(CallsTo("send_code_by_email").size(), 1u);
  EXPECT_EQ(fake().signIns().size(), 1u);

  fake().ReplyTo("forgot_password", Envelope(false, {"No."}));
  fake().DelayRepliesTo("forgot_password", 0.2);
  reset->ChangePass();
  RunFor(0.05);
  // Up only while the reply is pending; once it arrives the overlay has to be gone, even after a
  // refusal.
  EXPECT_TRUE(OverlayShown());
  reset->ChangePass();
  ASSERT_TRUE(RunUntil([&] { return !reset->IsConfirming(); }, 5.0));
  EXPECT_EQ(CallsTo("forgot_password").size(), 1u);
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace login_test
