// The sign-in panel on the real client against the dev server: a guest's first sign-in makes
// the device account and hands over to the hub with the fixture player's dragons; an e-mail
// the server does not know is refused with the server's text, and the server's end of the
// test period shows the panel's own text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/Login.h"
#include "account/LoginHandOver.h"
#include "backend/BackendConnection.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/LoginPanelBuilder.h"
#include "tests/support/DevServerGateway.h"

namespace {
using engine::GameObject;

// Stands in for the screens after the sign-in and keeps the calls in order, so a test can tell the
// hub from hero creation, or see that neither was opened.
class RecordingHandOver final : public LoginHandOver {
 public:
  void ShowHeroCreation() override { calls.push_back("SelectCharacter.Show"); }
  void ShowHub() override { calls.push_back("LobbyMainMenu.Show"); }
  std::vector<std::string> calls;
};

devserver::DevServer::Options LoginServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = "login-key";
  options.signInUnknownDevices = true;
  options.faults = true;
  return options;
}

class LoginIntegration : public testing_support::DevServerGateway {
 protected:
  LoginIntegration() : DevServerGateway(LoginServerOptions()) {
    scenes::RegisterAll(engine());
    auto* canvas = GameObject::Create("Canvas");
    auto* overlayObject = GameObject::Create("Progressing", canvas);
    auto* overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = GameObject::Create("Content", overlayObject);
    login = scenes::BuildLoginPanel(canvas);
    registry = canvas->AddComponent<UIHandler>();
    // The panel and the fixture share one recorder; its default initializer has already run when
    // this body starts, so the pointer is not null here.
    login->handOver = handOver;
    CreateGateway();
  }

  // The wait ends on a refusal as well as on a success, so each test still has to check the
  // outcome itself.
  bool FinishSignIn() {
    return PumpUntil([&] { return !login->IsSignInRunning(); });
  }
  // Joins title and message, as in "LOGIN FAIL / User account not found.". A missing or hidden box
  // gives an empty string, so a box that never opened fails the comparison instead of crashing the
  // test.
  std::string BoxText() const {
    MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }

  std::shared_ptr<RecordingHandOver> handOver = std::make_shared<RecordingHandOver>();
  Login* login = nullptr;
  UIHandler* registry = nullptr;
};

TEST_F(LoginIntegration, AGuestsFirstSignInMakesTheAccountAndReachesTheHub) {
  login->PlayAsGuest();
  ASSERT_TRUE(FinishSignIn());

  ASSERT_NE(gateway->Session, nullptr);
  EXPECT_TRUE(gateway->Session->Created) << "the server made the device account";
  EXPECT_FALSE(gateway->authToken.empty());
  EXPECT_EQ(gateway->authToken, gateway->Session->AuthToken);
  EXPECT_EQ(HeroManager::Instance()->PlayerHero().ListDragons->size(), 12u);
  // Comparing the whole list also proves that hero creation was not opened and that the hub was
  // opened just once.
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
  EXPECT_TRUE(login->IsAlreadyLogin());
  EXPECT_FALSE(login->gameObject()->activeSelf());

  // The same phone signs in to the same account next time.
  const std::string userId = gateway->Session->UserId;
  const std::string deviceId = GameConfig::GetIDLocal();
  // The first sign-in left the panel inactive, so it is shown again before the second one. An
  // unchanged device id must then lead to the same user id, with Created now false.
  login->Show();
  login->PlayAsGuest();
  ASSERT_TRUE(FinishSignIn());
  EXPECT_EQ(GameConfig::GetIDLocal(), deviceId);
  EXPECT_EQ(gateway->Session->UserId, userId);
  EXPECT_FALSE(gateway->Session->Created);
}

TEST_F(LoginIntegration, AnUnknownEmailIsRefusedWithTheServersText) {
  login->emailInput->SetText("nobody@example.com");
  login->passwordInput->SetText("secret");
  login->LoginGame();
  ASSERT_TRUE(FinishSignIn());
  EXPECT_EQ(BoxText(), "LOGIN FAIL / User account not found.");
  // A refusal leaves no session and no hand-over, and the panel stays active for another try.
  EXPECT_EQ(gateway->Session, nullptr);
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_TRUE(login->gameObject()->activeSelf());
}

TEST_F(LoginIntegration, TheEndOfTheTestPeriodShowsItsOwnText) {
  // The fault answers the e-mail sign-in with a 404 and this message. Unlike the unknown account
  // above, whose server text reaches the box unchanged, this refusal is replaced by the panel's
  // own text.
  server->SetFault("auth/email", devserver::Fault::Refuse(404, 5, "Requested resource was not found."));
  login->emailInput->SetText("rider@example.com");
  login->passwordInput->SetText("secret");
  login->LoginGame();
  ASSERT_TRUE(FinishSignIn());
  EXPECT_EQ(
      BoxText(),
      "LOGIN FAIL / Your Testnet is completed. Please wait for the Announcement of Testnet Winner on our "
      "Official Channel.");
}

}  // namespace
