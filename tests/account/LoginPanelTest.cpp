// The sign-in panel's form: what it shows when it starts and is enabled, the Tab and Enter
// keys, the content switches, the disabled buttons and the links through the wallet app.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/Constant.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "tests/account/LoginFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

using engine::GameObject;

// Adds lookups and key presses to the shared fixture. Paths start below the panel's own object, as
// in "Frame/LoginContent/GuestButton".
class LoginPanel : public LoginFixture {
 protected:
  GameObject* Find(const char* path) const { return login->gameObject()->Find(path); }
  // Gives null both for a path that leads nowhere and for an object without a button.
  ui::Button* ButtonAt(const char* path) const {
    GameObject* go = Find(path);
    return go == nullptr ? nullptr : go->GetComponent<ui::Button>();
  }
  ui::EventSystem* events() const { return ui::EventSystem::current(); }
  // Feeds the key and runs one frame, so the panel has had its chance to react when this returns.
  void Press(engine::KeyCode key) {
    engine::Input::FeedKeyDown(key);
    Step();
  }
  const std::vector<std::string>& opened() const { return services::UrlOpener::Current().openedUrls(); }
};

// The fixture has already run a frame by now, so these are the states after the panel's own start,
// not merely the ones the builder left.
TEST_F(LoginPanel, StartsWithGoogleOfferedAppleHiddenAndTheWebButtonsHidden) {
  EXPECT_TRUE(login->m_loginGoogleButton->activeSelf());
  EXPECT_FALSE(login->m_loginAppleButton->activeSelf());
  EXPECT_FALSE(login->m_homepageButton->gameObject()->activeSelf());
  EXPECT_FALSE(login->m_marketplaceButton->gameObject()->activeSelf());
  EXPECT_EQ(login->m_loginRect->sizeDelta.x, 1300);
  EXPECT_EQ(login->m_loginRect->sizeDelta.y, 900);
  EXPECT_TRUE(login->m_loginContent->activeSelf());
  EXPECT_FALSE(login->m_registerContent->activeSelf());
  EXPECT_FALSE(login->m_resetPassContent->activeSelf());
}

TEST_F(LoginPanel, EnablingRefillsTheEmailOnlyFromAStoredNonEmptyOne) {
  login->Hide();
  login->emailInput->SetText("typed@example.com");
  engine::PlayerPrefs::SetString("Email", "");
  login->Show();
  EXPECT_EQ(login->emailInput->text(), "typed@example.com");

  login->Hide();
  engine::PlayerPrefs::SetString("Email", "kept@example.com");
  login->Show();
  EXPECT_EQ(login->emailInput->text(), "kept@example.com");
}

// Traces both directions with two fields: from the e-mail the first Tab goes down to the password,
// which has no field below it, so the second Tab goes back up.
TEST_F(LoginPanel, TabMovesDownAndFromTheLastFieldUp) {
  ui::InputField* email = login->emailInput.Get();
  ui::InputField* password = login->passwordInput.Get();
  ASSERT_TRUE(events()->SetSelectedGameObject(email->gameObject()));

  Press(engine::KeyCode::Tab);
  EXPECT_EQ(events()->currentSelectedGameObject(), password->gameObject());
  EXPECT_TRUE(password->isFocused()) << "opened for typing as a click would";

  Press(engine::KeyCode::Tab);
  EXPECT_EQ(events()->currentSelectedGameObject(), email->gameObject());
  EXPECT_TRUE(email->isFocused());
}

// Tab has to cope with an empty selection, and a control without a neighbour must stay selected
// instead of the selection being cleared.
TEST_F(LoginPanel, TabWithNothingSelectedOrNoNeighbourDoesNothing) {
  Press(engine::KeyCode::Tab);
  EXPECT_EQ(events()->currentSelectedGameObject(), nullptr);

  GameObject* guest = Find("Frame/LoginContent/GuestButton");
  ASSERT_TRUE(events()->SetSelectedGameObject(guest));
  Press(engine::KeyCode::Tab);
  EXPECT_EQ(events()->currentSelectedGameObject(), guest);
}

TEST_F(LoginPanel, EnterSignsInByEmailWhicheverContentIsShown) {
  login->emailInput->SetText("rider@example.com");
  login->passwordInput->SetText("secret");
  // Hides the login form on purpose: Enter works from the values in the fields, not from the
  // content that is visible.
  login->RegisterAccount();
  Press(engine::KeyCode::Return);
  EXPECT_TRUE(LogContains("Enter"));
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].id, "rider@example.com");
}

TEST_F(LoginPanel, KeysAreNotHeardWhileThePanelIsHidden) {
  login->emailInput->SetText("rider@example.com");
  login->passwordInput->SetText("secret");
  login->Hide();
  Press(engine::KeyCode::Return);
  // Gives a sign-in time to go out if the key had been heard; a check made at once could pass too
  // early.
  RunFor(0.2);
  EXPECT_TRUE(fake().signIns().empty());
}

TEST_F(LoginPanel, ContentSwitches) {
  struct Case {
    const char* name;
    std::function<void(Login&)> action;
    bool formShown;
    bool registerShown;
    bool resetShown;
    // Whether the reset content is open beforehand. TurnOffResetPass needs it open, since closing
    // something already closed would prove nothing.
    bool resetShownBefore;
  };
  const Case cases[] = {
      {"RegisterAccount", [](Login& panel) { panel.RegisterAccount(); }, false, true, false, false},
      {"ResetPass", [](Login& panel) { panel.ResetPass(); }, false, false, true, false},
      {"TurnOffResetPass", [](Login& panel) { panel.TurnOffResetPass(); }, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets all three contents itself, so none depends on what the previous one left
    // behind.
    login->m_loginContent->SetActive(true);
    login->m_registerContent->SetActive(false);
    login->m_resetPassContent->SetActive(c.resetShownBefore);
    c.action(*login);
    EXPECT_EQ(login->m_loginContent->activeSelf(), c.formShown);
    EXPECT_EQ(login->m_registerContent->activeSelf(), c.registerShown);
    EXPECT_EQ(login->m_resetPassContent->activeSelf(), c.resetShown);
  }
}

// Presses the buttons by their paths in the built panel, which checks the wiring done by the
// builder and not just the methods of the panel.
TEST_F(LoginPanel, TheBuiltButtonsRunThePanel) {
  ButtonAt("Frame/LoginContent/GuestButton")->Press();
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].method, "device");

  // No dragon reply is scripted, so the guest sign-in above does not complete. Show makes sure the
  // panel is up for the presses that follow.
  login->Show();
  ButtonAt("Frame/LoginContent/ForgotPasswordButton")->Press();
  EXPECT_TRUE(login->m_resetPassContent->activeSelf());
  ButtonAt("Frame/ResetPassContent/BackButton")->Press();
  EXPECT_TRUE(login->m_loginContent->activeSelf());
  ButtonAt("Frame/LoginContent/RegisterButton")->Press();
  EXPECT_TRUE(login->m_registerContent->activeSelf());
  ButtonAt("Frame/RegisterContent/CancelButton")->Press();
  EXPECT_TRUE(login->m_loginContent->activeSelf()) << "the registration content is no dead end";
  EXPECT_FALSE(login->m_registerContent->activeSelf());
}

// The effect is narrower than the method's name: only the two web buttons are switched off, and
// the guest button must remain usable.
TEST_F(LoginPanel, DisableLoginButtonMakesTheWebButtonsNonInteractable) {
  login->DisableLoginButton();
  EXPECT_FALSE(login->m_homepageButton->interactable);
  EXPECT_FALSE(login->m_marketplaceButton->interactable);
  EXPECT_TRUE(ButtonAt("Frame/LoginContent/GuestButton")->interactable);
}

TEST_F(LoginPanel, TheHomePageOpensItsAddress) {
  login->AccessHomePage();
  EXPECT_EQ(opened(), std::vector<std::string>{Constant::homePageURL});
}

// One link, the state of the bridge it meets, and the single address that must be opened.
struct WalletCase {
  const char* name;
  bool installed;
  // Makes the bridge requests fail, which has to end at the store page even when the app is
  // installed.
  bool bridgeFails;
  std::function<void(Login&)> action;
  const char* url;
};
// Has a case print as its name; by default gtest would dump the bytes of such a struct.
QV_PRINT_CASE(WalletCase, c.name)

class LoginWalletLinks : public LoginPanel, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(LoginWalletLinks, OpenThroughTheWalletAppOrItsStorePage) {
  const WalletCase& c = GetParam();
  services::AndroidBridge& bridge = services::AndroidBridge::Current();
  if (c.installed) bridge.InstallPackage("app.phantom");
  bridge.SetRequestsFail(c.bridgeFails);
  c.action(*login);
  // Comparing the whole list also proves that nothing else was opened, such as the store page in
  // addition to the app link.
  EXPECT_EQ(opened(), std::vector<std::string>{c.url});
  EXPECT_EQ(bridge.liveObjects(), 0) << "the bridge objects are released";
  // The exact requests are compared only when they succeed. The same two are expected without the
  // app, because its absence is learnt from the launch intent query.
  if (!c.bridgeFails) {
    EXPECT_EQ(bridge.requests(),
              (std::vector<std::string>{"getPackageManager", "getLaunchIntentForPackage app.phantom"}));
  }
}

// With the app installed, the target address is percent-encoded whole and appended after
// "browse/", so that its own separators are not read as part of the outer link: "?menu=account"
// becomes "%3Fmenu%3Daccount". Shop and marketplace lead to the same address. In the other cases
// the target is dropped and the store page opens.
INSTANTIATE_TEST_SUITE_P(
    Links, LoginWalletLinks,
    ::testing::Values(
        WalletCase{"ShopInstalled", true, false, [](Login& panel) { panel.AccessShop(); },
                   "https://phantom.app/ul/browse/https%3A%2F%2Fmarket.quorvane.example%2F"},
        WalletCase{"MarketplaceInstalled", true, false, [](Login& panel) { panel.AccessMarketplace(); },
                   "https://phantom.app/ul/browse/https%3A%2F%2Fmarket.quorvane.example%2F"},
        WalletCase{"AccountInstalled", true, false, [](Login& panel) { panel.AccessAccountWeb(); },
                   "https://phantom.app/ul/browse/"
                   "https%3A%2F%2Fmarket.quorvane.example%2Fprofile%3Fmenu%3Daccount"},
        WalletCase{"ShopNotInstalled", false, false, [](Login& panel) { panel.AccessShop(); },
                   "https://play.google.com/store/apps/details?id=app.phantom"},
        WalletCase{"AccountNotInstalled", false, false, [](Login& panel) { panel.AccessAccountWeb(); },
                   "https://play.google.com/store/apps/details?id=app.phantom"},
        WalletCase{"QueryFails", true, true, [](Login& panel) { panel.AccessShop(); },
                   "https://play.google.com/store/apps/details?id=app.phantom"}),
    testing_support::CaseName());

}  // namespace
}  // namespace login_test
