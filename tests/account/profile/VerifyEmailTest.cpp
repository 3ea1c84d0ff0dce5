// The e-mail verification in the settings popup: a code asked for at every opening, the
// description composed once, the typed code sent lowered, what an accepted or refused code
// leaves in the holder, the settings keys and the popup, the resend's answers, the failures
// that keep the panel open, one confirmation at a time, no code in the log.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/GameConfig.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/account/profile/AccountPanelsFixture.h"
#include "tests/support/CaseNames.h"

namespace account_panels_test {
namespace {

// Each test starts with the panel open and one send_code request already made, so counts of that
// request begin at 1.
class VerifyEmailTest : public AccountPanelsFixture {
 protected:
  VerifyEmailTest() {
    holder->is_guest = false;
    holder->status = "NOT_VERIFIED";
    popup->UpdateUI();
    // Must come before OpenPanel, because opening the panel sends the request at once.
    client->ReplyTo("send_code", Envelope(true, {"A verification code was sent to rider@example.com."}));
    OpenPanel();
  }
  void OpenPanel() {
    popup->m_verifyEmailButton->onClick.Invoke();
    // Gives the code request of this opening time to finish before the test goes on.
    RunFor(0.1);
  }
  // Types the code, presses confirm and waits up to 5 seconds for the panel to be idle. The reply
  // to verify_email has to be scripted before.
  void Confirm(const std::string& code) {
    Type(verifyEmail->m_inputField, code);
    verifyEmail->m_confirmButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !verifyEmail->IsConfirming(); }, 5.0));
  }
  // Waits on IsResending, a separate flag from the confirmation's IsConfirming.
  void Resend() {
    verifyEmail->m_resendButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !verifyEmail->IsResending(); }, 5.0));
  }
  bool Open() const { return verifyEmail->gameObject()->activeSelf(); }
  // Puts non-empty values under both local keys, so that a test can tell whether a confirmation
  // cleared them or left them.
  void HoldGuestKeys() {
    GameConfig::SetAccountIDLocal("acc-1");
    GameConfig::SetIDLocal("4815162342481516");
  }
};

TEST_F(VerifyEmailTest, EveryOpeningAsksForACodeSilentlyAndTheDescriptionIsComposedOnce) {
  // This is the request made by the fixture's own opening.
  ASSERT_EQ(CallsTo("send_code").size(), 1u);
  EXPECT_EQ(CallsTo("send_code")[0].payload, "") << "an empty payload";
  EXPECT_EQ(verifyEmail->m_description->text, "Enter the code we sent to rider@example.com");
  verifyEmail->m_cancelButton->onClick.Invoke();
  EXPECT_FALSE(Open());
  // The address is changed between two openings to show that the second one asks for another code
  // but leaves the description with the address of the first.
  holder->email = "other@example.com";
  OpenPanel();
  EXPECT_EQ(CallsTo("send_code").size(), 2u);
  EXPECT_EQ(verifyEmail->m_description->text, "Enter the code we sent to rider@example.com");
  // The server's line about the sent code was received but not shown: the box is for a resend, not
  // for an opening.
  EXPECT_EQ(Box(), "");
}

TEST_F(VerifyEmailTest, AnAcceptedCodeForgetsTheGuestKeysAndMarksTheAccountVerified) {
  HoldGuestKeys();
  client->ReplyTo("verify_email", Envelope(true, {"Your e-mail is verified."}));
  Confirm("AbC123");
  ASSERT_EQ(CallsTo("verify_email").size(), 1u);
  // The code is sent as "abc123" although "AbC123" was typed.
  EXPECT_EQ(CallsTo("verify_email")[0].payload, R"({"verify_code":"abc123"})");
  EXPECT_EQ(GameConfig::GetAccountIDLocal(), "");
  EXPECT_EQ(GameConfig::GetIDLocal(), "");
  EXPECT_EQ(holder->status, "ACTIVE");
  EXPECT_FALSE(holder->is_guest);
  // The popup's own button and text change without a call to UpdateUI from the test.
  EXPECT_FALSE(popup->m_verifyEmailButton->interactable) << "the popup heard the verification";
  EXPECT_EQ(popup->m_verifyMailText->text, UI_Setting_Popup::kVerifiedText);
  EXPECT_FALSE(Open());
  EXPECT_EQ(verifyEmail->m_inputField->text(), "");
  EXPECT_EQ(Box(), "Notification / Your e-mail is verified.\n");
  EXPECT_FALSE(Busy());
  // The log search is case-sensitive, so the typed and the sent spelling are both looked for.
  EXPECT_TRUE(NotLogged("AbC123"));
  EXPECT_TRUE(NotLogged("abc123"));
}

// The holder starts with the opposite values, status "ACTIVE" and not a guest, so both changes are
// seen to come from the refusal.
TEST_F(VerifyEmailTest, ARefusedCodeMarksTheAccountUnverifiedAndAGuestAndClosesThePanel) {
  HoldGuestKeys();
  holder->status = "ACTIVE";
  client->ReplyTo("verify_email", Envelope(false, {"The code is not valid."}));
  Confirm("000000");
  EXPECT_EQ(holder->status, "NOT_VERIFIED");
  EXPECT_TRUE(holder->is_guest);
  // The local keys survive a refusal; they are cleared on an accepted code.
  EXPECT_EQ(GameConfig::GetIDLocal(), "4815162342481516");
  EXPECT_FALSE(Open());
  EXPECT_EQ(Box(), "Notification / The code is not valid.\n");
  EXPECT_FALSE(Busy());
}

// A confirmation that got no envelope, or whose listener failed: "Verify Fail", the panel
// open with the code typed.
struct ConfirmFailCase {
  const char* name;
  void (*script)(testing_support::FakeClient&);
  // Adds a listener to the success event that throws, so a confirmation the server accepted fails
  // on the client.
  bool listenerThrows;
  const char* statusAfter;
};
QV_PRINT_CASE(ConfirmFailCase, c.name)

class VerifyEmailConfirmFails : public VerifyEmailTest, public ::testing::WithParamInterface<ConfirmFailCase> {};

// Unlike a refusal, which closes the panel, these failures leave it open with the code in place,
// so the player can press confirm again at once.
TEST_P(VerifyEmailConfirmFails, SayVerifyFailAndKeepThePanel) {
  if (GetParam().listenerThrows) {
    // Added before the confirmation, so it is in place when the success event fires.
    verifyEmail->onVerifyEmailSuccess.AddListener([] { throw std::runtime_error("listener failed"); });
  }
  GetParam().script(*client);
  Confirm("123456");
  EXPECT_EQ(Box(), "Verify Fail / Please Verify Again");
  EXPECT_TRUE(Open());
  EXPECT_EQ(verifyEmail->m_inputField->text(), "123456");
  EXPECT_EQ(holder->status, GetParam().statusAfter);
  EXPECT_FALSE(Busy());
}

// The first two cases bring no usable reply, the third brings text that does not parse as JSON,
// and the fourth is accepted and fails in the listener. All four end in the same message, so the
// box does not tell a lost connection from a failure in the client.
INSTANTIATE_TEST_SUITE_P(
    Failures, VerifyEmailConfirmFails,
    ::testing::Values(
        ConfirmFailCase{"Unreachable", [](testing_support::FakeClient& c) { c.FailTo("verify_email"); }, false,
                        "NOT_VERIFIED"},
        ConfirmFailCase{"NoRecord", [](testing_support::FakeClient& c) { c.ReplyWithNoRecord("verify_email"); },
                        false, "NOT_VERIFIED"},
        ConfirmFailCase{"Unreadable", [](testing_support::FakeClient& c) { c.ReplyTo("verify_email", "{oops"); },
                        false, "NOT_VERIFIED"},
        // The keys are gone already; the status is not set.
        ConfirmFailCase{"ListenerFails",
                        [](testing_support::FakeClient& c) {
                          c.ReplyTo("verify_email", Envelope(true, {"Your e-mail is verified."}));
                        },
                        true, "NOT_VERIFIED"}),
    testing_support::CaseName());

// One answer to a resend, with the title and text the box should then show.
struct ResendCase {
  const char* name;
  void (*script)(testing_support::FakeClient&);
  const char* box;
};
QV_PRINT_CASE(ResendCase, c.name)

class VerifyEmailResend : public VerifyEmailTest, public ::testing::WithParamInterface<ResendCase> {};

// The gateway answers true for any reply it got, so the holder's status is "ACTIVE" after
// every resend that reached the server, even before a code was confirmed.
TEST_P(VerifyEmailResend, ShowsTheServersLinesOrVerifyFail) {
  // The fixture has already scripted a reply to send_code, so that one is removed before the case
  // sets its own.
  client->ClearScript("send_code");
  GetParam().script(*client);
  Resend();
  // One from the opening and one from the resend.
  EXPECT_EQ(CallsTo("send_code").size(), 2u);
  EXPECT_EQ(Box(), GetParam().box);
  EXPECT_EQ(holder->status, "ACTIVE");
  EXPECT_TRUE(Open());
}

// A refused resend has the same title as an accepted one and differs in the server's line; the
// "Verify Fail" box is for the case without a reply.
INSTANTIATE_TEST_SUITE_P(
    Answers, VerifyEmailResend,
    ::testing::Values(ResendCase{"Sent",
                                 [](testing_support::FakeClient& c) {
                                   c.ReplyTo("send_code", Envelope(true, {"A code was sent."}));
                                 },
                                 "Notification / A code was sent.\n"},
                      ResendCase{"Refused",
                                 [](testing_support::FakeClient& c) {
                                   c.ReplyTo("send_code", Envelope(false, {"Too many codes."}));
                                 },
                                 "Notification / Too many codes.\n"},
                      ResendCase{"Unreachable", [](testing_support::FakeClient& c) { c.FailTo("send_code"); },
                                 "Verify Fail / Please Verify Again"}),
    testing_support::CaseName());

TEST_F(VerifyEmailTest, ASecondConfirmationWhileOneRunsDoesNothing) {
  client->ReplyTo("verify_email", Envelope(false, {"No."}));
  // Holds the first confirmation open past the second press, which comes after 0.05 seconds.
  client->DelayRepliesTo("verify_email", 0.2);
  Type(verifyEmail->m_inputField, "123456");
  verifyEmail->m_confirmButton->onClick.Invoke();
  RunFor(0.05);
  EXPECT_TRUE(Busy());
  verifyEmail->m_confirmButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return !verifyEmail->IsConfirming(); }, 5.0));
  EXPECT_EQ(CallsTo("verify_email").size(), 1u);
}

}  // namespace
}  // namespace account_panels_test
