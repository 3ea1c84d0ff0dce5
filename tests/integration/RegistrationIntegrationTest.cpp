// The registration and the password reset of the sign-in panel against the dev server over
// the real client: the server's rules come back as its lines with nothing of the form lost,
// a registration signs the new account in and hands over to hero creation, and a reset with
// the e-mailed code lets the account sign in with the new password only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/Login.h"
#include "account/LoginHandOver.h"
#include "account/register/Register.h"
#include "account/register/ResetPass.h"
#include "backend/state/GameDataManager.h"
#include "frame/GameConfig.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/LoginPanelBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DevServerGateway.h"

namespace {

using engine::GameObject;

// Only the two options set here differ from the dev server's defaults.
devserver::DevServer::Options RegistrationServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = "integration-key";
  // As the game's backend: the throw-away devices sign in without asking for an account.
  options.signInUnknownDevices = true;
  return options;
}

// Stands in for the real hand-over: it opens no screen and notes each request in call order, so
// one comparison with a vector shows which screen was asked for and that nothing else was.
class HandOverLog final : public LoginHandOver {
 public:
  void ShowHeroCreation() override { calls.push_back("hero creation"); }
  void ShowHeroCreationAtRaceChoice() override { calls.push_back("hero creation's race choice"); }
  void ShowHub() override { calls.push_back("hub"); }
  std::vector<std::string> calls;
};

class RegistrationIntegration : public testing_support::DevServerGateway {
 protected:
  RegistrationIntegration() : DevServerGateway(RegistrationServerOptions()) {
    scenes::RegisterAll(engine());
    holder = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* canvas = GameObject::Create("Canvas");
    auto* overlayObject = GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = GameObject::Create("Content", overlayObject);
    overlay->content->SetActive(false);
    login = scenes::BuildLoginPanel(canvas);
    // Member initialisers run before this constructor body, so the log already exists here. The
    // fixture keeps its own pointer to it and reads the calls after the panel has used it.
    login->handOver = handOver;
    registry = canvas->AddComponent<UIHandler>();
    CreateGateway();
    // The leading :: picks the Register type of the global namespace, whatever a base class may
    // call by that name. The form sits on the register content, while ResetPass sits on the
    // panel's own object.
    form = login->m_registerContent->GetComponent<::Register>();
    reset = login->GetComponent<ResetPass>();
  }

  // Goes the way a player does: opens the form, fills its four fields, sends it and pumps until
  // the request has ended. The ASSERT ends only this helper, so after a timeout the caller's own
  // checks still run.
  void Submit(const std::string& username, const std::string& email, const std::string& password,
                const std::string& again) {
    // Opens the form from the sign-in panel; the form's method of the same name further down is
    // the one that sends it.
    login->RegisterAccount();
    form->m_username->SetText(username);
    form->m_email->SetText(email);
    form->m_password->SetText(password);
    form->m_reEnterPassword->SetText(again);
    form->RegisterAccount();
    ASSERT_TRUE(PumpUntil([&] { return !form->IsRegistering(); }));
  }
  // An empty answer means that no box is on screen, either because none exists yet or because it
  // or a parent is inactive. Otherwise title and message are joined, as in "Notification / The
  // code is not valid.\n".
  std::string BoxText() const {
    const MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }
  void CloseBox() {
    if (MessageBox* box = registry->messageBoxPanel()) {
      // The text is emptied before the box is hidden, so nothing of the old message can be part of
      // what a later BoxText reads.
      box->messageText->text.clear();
      registry->HideMessageBox();
    }
  }
  // Asks the client directly instead of going through the panel, so the answer depends on the
  // account the server holds and not on what the form shows.
  bool SignsIn(const std::string& email, const std::string& password) {
    auto signIn = gateway->Client->AuthenticateEmailAsync(email, password, "", false);
    // A call that does not finish also counts as not signed in, and lastSignInError then keeps its
    // earlier value.
    if (!Finish(signIn)) return false;
    // ErrorOf takes the result: a session that came back is "no error".
    lastSignInError = testing_support::ErrorOf(signIn);
    return lastSignInError == "no error";
  }

  std::string lastSignInError;
  std::shared_ptr<HandOverLog> handOver = std::make_shared<HandOverLog>();
  GameDataManager* holder = nullptr;
  UI_Progressing* overlay = nullptr;
  Login* login = nullptr;
  UIHandler* registry = nullptr;
  ::Register* form = nullptr;
  ResetPass* reset = nullptr;
};

// What the client leaves to the server: each rule's refusal comes back as its line.
struct RuleCase {
  const char* name;
  const char* username;
  const char* email;
  const char* password;
  const char* again;
  // The bare server line; the test puts the title before it and the line break after it.
  const char* line;
};
QV_PRINT_CASE(RuleCase, c.name)

class RegistrationRules : public RegistrationIntegration, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RegistrationRules, ShowTheServersLineAndKeepTheForm) {
  const RuleCase& c = GetParam();
  Submit(c.username, c.email, c.password, c.again);
  // For the Mismatch row this compares with "Notification / The passwords do not match.\n".
  EXPECT_EQ(BoxText(), std::string("Notification / ") + c.line + "\n");
  EXPECT_TRUE(login->m_registerContent->activeSelf());
  EXPECT_TRUE(login->gameObject()->activeSelf());
  EXPECT_EQ(form->m_email->text(), c.email);
  EXPECT_EQ(form->m_password->text(), c.password);
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_FALSE(overlay->content->activeSelf());
  EXPECT_EQ(GameConfig::GetIDLocal(), "") << "no throw-away id kept";
}

// Each row breaks one rule and keeps the others, so the line shown can come from that rule alone.
// "short" and "Rider" have 5 characters against the 8 required, while "NewRider1" has 9 and
// "Secret Pass1" 12. ShortPassword repeats its password correctly, so a mismatch cannot be the
// reason there.
INSTANTIATE_TEST_SUITE_P(
    Rules, RegistrationRules,
    ::testing::Values(RuleCase{"EmptyEmail", "NewRider1", "", "Secret Pass1", "Secret Pass1",
                               "The e-mail address is not valid."},
                      RuleCase{"MalformedEmail", "NewRider1", "rider@example", "Secret Pass1", "Secret Pass1",
                               "The e-mail address is not valid."},
                      RuleCase{"ShortPassword", "NewRider1", "rider@example.com", "short", "short",
                               "The password must have at least 8 characters."},
                      RuleCase{"Mismatch", "NewRider1", "rider@example.com", "Secret Pass1", "Secret Pass2",
                               "The passwords do not match."},
                      RuleCase{"ShortUsername", "Rider", "rider@example.com", "Secret Pass1", "Secret Pass1",
                               "The username must have at least 8 characters."}),
    testing_support::CaseName());

TEST_F(RegistrationIntegration, ARegistrationSignsTheNewAccountInAndAResetChangesItsPassword) {
  Submit("NewRider1", "New.Rider@Example.com", "Secret Pass1", "Secret Pass1");
  // Comparing the whole vector also fails on a second hand-over, not just on a wrong one.
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"hero creation's race choice"});
  EXPECT_FALSE(login->gameObject()->activeSelf());
  ASSERT_NE(gateway->Session, nullptr);
  EXPECT_EQ(gateway->Session->Username, "NewRider1") << "the gateway holds the new account's session";

  // The hand-over left the panel inactive, so it is shown again before the reset. Closing the box
  // makes the later BoxText check speak of the code request alone.
  login->Show();
  CloseBox();
  login->ResetPass();
  reset->m_inputEmail->SetText("NEW.RIDER@example.com");
  reset->SendCode();
  ASSERT_TRUE(PumpUntil([&] { return !reset->IsSendingCode(); }));
  ASSERT_TRUE(reset->m_inputCodeContent->activeSelf()) << BoxText();
  EXPECT_EQ(BoxText(), "") << "an accepted code request says nothing";
  const std::optional<std::string> code = server->MailCode("new.rider@example.com");
  ASSERT_TRUE(code);

  // The code is not known beforehand, so the wrong one is chosen against it: "000000", or "111111"
  // should the mailed code happen to be "000000".
  reset->m_inputCode->SetText("000000" == *code ? "111111" : "000000");
  reset->m_newPass->SetText("Other Pass1");
  reset->m_verifyNewPass->SetText("Other Pass1");
  reset->ChangePass();
  ASSERT_TRUE(PumpUntil([&] { return !reset->IsConfirming(); }));
  EXPECT_EQ(BoxText(), "Notification / The code is not valid.\n");
  EXPECT_TRUE(reset->m_inputCodeContent->activeSelf());
  CloseBox();

  // Only the code is entered anew. The two password fields still have to hold "Other Pass1" from
  // the refused attempt for the change to succeed.
  reset->m_inputCode->SetText(*code);
  reset->ChangePass();
  ASSERT_TRUE(PumpUntil([&] { return !reset->IsConfirming(); }));
  EXPECT_TRUE(reset->m_popupChangeSuccessContent->activeSelf()) << BoxText();
  EXPECT_TRUE(SignsIn("new.rider@example.com", "Other Pass1")) << lastSignInError;
  // The old password has to fail as well: the reset replaces it and does not add a second one.
  EXPECT_FALSE(SignsIn("new.rider@example.com", "Secret Pass1"));
  // Both passwords and the code have been through the client by now, and none of them may have
  // reached the log.
  EXPECT_FALSE(LogContains("Secret Pass1"));
  EXPECT_FALSE(LogContains("Other Pass1"));
  EXPECT_FALSE(LogContains(*code));
}

}  // namespace
