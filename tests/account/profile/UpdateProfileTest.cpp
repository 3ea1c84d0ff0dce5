// The guest upgrade and the password change in the settings popup: what each sends, what the
// server's answer leaves in the holder and on the popup, the panel closing after an answer
// (and staying when none came or the gateway failed), one request at a time, no secret in
// the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/account/profile/AccountPanelsFixture.h"
#include "tests/support/CaseNames.h"

namespace account_panels_test {
namespace {

// ---- the guest upgrade ----

class UpdateProfileTest : public AccountPanelsFixture {
 protected:
  // The base constructor has already drawn the popup for a guest, so the upgrade button can be
  // pressed here and each test starts with the panel open.
  UpdateProfileTest() {
    popup->m_updateProfileButton->onClick.Invoke();
    Step();
  }
  // The e-mail has capitals to show where it is lowered, and the password has a space and a
  // capital to show that it is sent unchanged.
  void Fill() {
    Type(updateProfile->m_username, "NewRider");
    Type(updateProfile->m_email, "New.Rider@Example.COM");
    Type(updateProfile->m_password, "Secret Pass1");
    Type(updateProfile->m_verifyPass, "Secret Pass1");
    Type(updateProfile->m_referral, "EMB3R7");
  }
  // The reply must be scripted before this call. The press starts the request and the engine then
  // runs for up to 5 seconds until the panel is idle. A failed ASSERT leaves this helper only; the
  // calling test goes on.
  void Submit() {
    updateProfile->m_confirm->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !updateProfile->IsConfirming(); }, 5.0));
  }
  // The order is username, e-mail, password, repeated password, referral; tests index into it, so
  // 1 is the e-mail and 2 the password.
  std::vector<std::string> Typed() const {
    return {updateProfile->m_username->text(), updateProfile->m_email->text(), updateProfile->m_password->text(),
            updateProfile->m_verifyPass->text(), updateProfile->m_referral->text()};
  }
  bool Open() const { return updateProfile->gameObject()->activeSelf(); }
};

// The fields are filled first, so the five empty strings show that cancelling cleared them.
TEST_F(UpdateProfileTest, TheSettingsButtonOpensThePanelAndCancelClosesItEmpty) {
  EXPECT_TRUE(Open());
  Fill();
  updateProfile->m_cancel->onClick.Invoke();
  EXPECT_FALSE(Open());
  EXPECT_EQ(Typed(), std::vector<std::string>(5, ""));
}

TEST_F(UpdateProfileTest, AnAcceptedUpgradeSendsTheLoweredEmailEndsTheGuestAndRedrawsThePopup) {
  Fill();
  client->ReplyTo("update_user_info_for_guest", Envelope(true, {"Your account was upgraded."}));
  Submit();
  // Stops the test when nothing was sent, since the next check reads element 0.
  ASSERT_EQ(CallsTo("update_user_info_for_guest").size(), 1u);
  EXPECT_EQ(CallsTo("update_user_info_for_guest")[0].payload,
            R"({"username":"NewRider","email":"new.rider@example.com","password":"Secret Pass1",)"
            R"("verify_password":"Secret Pass1","referral":"EMB3R7"})");
  EXPECT_FALSE(holder->is_guest);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Typed(), std::vector<std::string>(5, ""));
  // The popup is redrawn for a full account: the upgrade is no longer offered, while the password
  // change and the e-mail verification are.
  EXPECT_FALSE(popup->m_updateProfileButton->interactable);
  EXPECT_TRUE(popup->m_changePassButton->interactable);
  EXPECT_TRUE(popup->m_verifyEmailButton->interactable);
  // The newline at the end follows the server's line in the box; it is not part of the scripted
  // reply.
  EXPECT_EQ(Box(), "Notification / Your account was upgraded.\n");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(NotLogged("Secret Pass1"));
}

// A refusal is still an answer, so the panel closes and empties as it does after an acceptance;
// the upgrade button stays on for another try.
TEST_F(UpdateProfileTest, ARefusedUpgradeClosesThePanelAfterTheServersLinesAndKeepsTheGuest) {
  Fill();
  holder->is_guest = false;  // whatever it was, the refusal decides
  client->ReplyTo("update_user_info_for_guest", Envelope(false, {"This username is already in use."}));
  Submit();
  EXPECT_TRUE(holder->is_guest);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Typed(), std::vector<std::string>(5, ""));
  EXPECT_TRUE(popup->m_updateProfileButton->interactable);
  EXPECT_EQ(Box(), "Notification / This username is already in use.\n");
  EXPECT_FALSE(Busy());
}

// With no answer there is nothing to show, so no box appears and the player can press again
// without retyping.
TEST_F(UpdateProfileTest, WithoutAnAnswerThePanelStaysWithWhatWasTyped) {
  Fill();
  client->FailTo("update_user_info_for_guest");
  Submit();
  EXPECT_TRUE(Open());
  // Still in the typed case: lowering the e-mail affects the request, not the field.
  EXPECT_EQ(Typed()[1], "New.Rider@Example.COM");
  EXPECT_EQ(Typed()[2], "Secret Pass1");
  EXPECT_TRUE(holder->is_guest);
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(Busy());
}

TEST_F(UpdateProfileTest, ASecondPressWhileTheUpgradeRunsDoesNothing) {
  Fill();
  client->ReplyTo("update_user_info_for_guest", Envelope(false, {"No."}));
  // The reply takes 0.2 seconds and the second press comes after 0.05, so it falls while the first
  // request is still running. Without the delay the first could have ended by then, and a second
  // request would be correct.
  client->DelayRepliesTo("update_user_info_for_guest", 0.2);
  updateProfile->m_confirm->onClick.Invoke();
  RunFor(0.05);
  EXPECT_TRUE(Busy());
  updateProfile->m_confirm->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return !updateProfile->IsConfirming(); }, 5.0));
  // Counted once the panel is idle again, so a request started by the second press would be
  // included.
  EXPECT_EQ(CallsTo("update_user_info_for_guest").size(), 1u);
}

// ---- the password change ----

class ChangePasswordTest : public AccountPanelsFixture {
 protected:
  // The base fixture draws the popup for a guest. The flag is changed and the popup redrawn before
  // the press, so the password button belongs to a full account.
  ChangePasswordTest() {
    holder->is_guest = false;
    popup->UpdateUI();
    popup->m_changePassButton->onClick.Invoke();
    Step();
  }
  // The two new passwords differ on purpose: the request must still go out with both, which shows
  // that the panel leaves the comparison to the server and that each field goes under its own key.
  void Fill() {
    Type(changePassword->m_currentPass, "Old Pass1");
    Type(changePassword->m_newPass, "New Pass1");
    Type(changePassword->n_newPassAgain, "New Pass2");
  }
  // Works like the upgrade's Submit: script first, then press and wait for the panel to be idle.
  void Submit() {
    changePassword->m_confirm->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !changePassword->IsConfirming(); }, 5.0));
  }
  std::vector<std::string> Typed() const {
    return {changePassword->m_currentPass->text(), changePassword->m_newPass->text(),
            changePassword->n_newPassAgain->text()};
  }
};

// One answer to the request: script sets it on the client, and box is the expected result of
// Box(), where "" means no message box. The script is a plain function pointer, so its lambda
// can't capture anything.
struct ChangeCase {
  const char* name;
  void (*script)(testing_support::FakeClient&);
  const char* box;
};
QV_PRINT_CASE(ChangeCase, c.name)

class ChangePasswordAnswers : public ChangePasswordTest, public ::testing::WithParamInterface<ChangeCase> {};

// The same end is expected for every answer. Unlike the guest upgrade, this panel closes and
// empties even when the server could not be reached, so the passwords have to be typed again.
TEST_P(ChangePasswordAnswers, SendTheThreePasswordsAsTypedAndCloseThePanelEmptied) {
  Fill();
  GetParam().script(*client);
  Submit();
  ASSERT_EQ(CallsTo("change_password").size(), 1u);
  EXPECT_EQ(CallsTo("change_password")[0].payload,
            R"({"old_password":"Old Pass1","new_password":"New Pass1","verify_password":"New Pass2"})");
  EXPECT_FALSE(changePassword->gameObject()->activeSelf());
  EXPECT_EQ(Typed(), std::vector<std::string>(3, ""));
  EXPECT_EQ(Box(), GetParam().box);
  EXPECT_FALSE(Busy());
  // The three texts are searched for one by one, because each differs from the others and a match
  // on one says nothing about the rest.
  EXPECT_TRUE(NotLogged("Old Pass1"));
  EXPECT_TRUE(NotLogged("New Pass1"));
  EXPECT_TRUE(NotLogged("New Pass2"));
}

// The first two cases have an envelope and show its line. The last two have none, one because the
// call fails and one because the reply holds no record, and they end without a box.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangePasswordAnswers,
    ::testing::Values(ChangeCase{"Accepted",
                                 [](testing_support::FakeClient& c) {
                                   c.ReplyTo("change_password", Envelope(true, {"Your password was changed."}));
                                 },
                                 "Notification / Your password was changed.\n"},
                      ChangeCase{"Refused",
                                 [](testing_support::FakeClient& c) {
                                   c.ReplyTo("change_password", Envelope(false, {"The current password is wrong."}));
                                 },
                                 "Notification / The current password is wrong.\n"},
                      ChangeCase{"Unreachable", [](testing_support::FakeClient& c) { c.FailTo("change_password"); },
                                 ""},
                      ChangeCase{"NoRecord",
                                 [](testing_support::FakeClient& c) { c.ReplyWithNoRecord("change_password"); }, ""}),
    testing_support::CaseName());

TEST_F(ChangePasswordTest, ASecondPressWhileTheChangeRunsDoesNothing) {
  Fill();
  client->ReplyTo("change_password", Envelope(false, {"No."}));
  // As in the upgrade test, the 0.2 second delay keeps the first request open when the second
  // press comes at 0.05.
  client->DelayRepliesTo("change_password", 0.2);
  changePassword->m_confirm->onClick.Invoke();
  RunFor(0.05);
  changePassword->m_confirm->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return !changePassword->IsConfirming(); }, 5.0));
  EXPECT_EQ(CallsTo("change_password").size(), 1u);
}

}  // namespace
}  // namespace account_panels_test
