// The panel registry's account popups (ShowMail, ShowSetting) over stand-in popup classes
// installed through AccountPopupsSeam, as the account subsystem installs the real ones: each
// made once from its template below the registry and reused, the steps of every call in
// order, and a template that cannot be made leaving nothing behind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ui/AccountPopups.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// What the popups were asked, in order, across every instance.
std::vector<std::string> g_steps;

// Shared recorder for both account popups. Kind is left pure, so only the two concrete types can
// be added, and each entry tells which popup spoke and whether it was active by then.
struct StandInPopup : UIBase {
  void Show() override {
    g_steps.push_back(std::string(Kind()) + ".Show active=" + (Active() ? "yes" : "no"));
  }
  void Hide() override {}
  void Back() override {}
  void Next() override {}
  virtual const char* Kind() const = 0;
  // True only if the object and its parents are active, so a popup switched on below an inactive
  // parent would still be recorded as "no".
  bool Active() const { return gameObject()->activeInHierarchy(); }
};
// A separate type for each popup lets GetComponent tell a mail copy from a setting copy.
struct StandInMail : StandInPopup {
  const char* Kind() const override { return "mail"; }
};
struct StandInSetting : StandInPopup {
  const char* Kind() const override { return "setting"; }
};

// Answers the registry's question of which component on a fresh copy is the popup. A copy without
// that component gives null.
class StandInPopups final : public AccountPopups {
 public:
  UIBase* MailPopupOn(GameObject& copy) override { return copy.GetComponent<StandInMail>(); }
  UIBase* SettingPopupOn(GameObject& copy) override { return copy.GetComponent<StandInSetting>(); }
  // Recorded apart from Show, so the list reveals that the tab is chosen on an already active
  // popup and before it is shown.
  void OpenSettingTab(UIBase& popup, int tab) override {
    g_steps.push_back("setting.OpenTab " + std::to_string(tab) +
                      " active=" + (popup.gameObject()->activeInHierarchy() ? "yes" : "no"));
  }
};

// Makes a template whose position, scale and active state all differ from those of an opened
// popup, so the registry has to correct each one for the checks to pass.
template <class Popup>
GameObject* PopupTemplate(const char* name) {
  auto* root = GameObject::CreateTemplate(name);
  auto* rect = root->AddComponent<ui::RectTransform>();
  rect->anchoredPosition = {40, -25};
  root->transform().SetLocalScale({2, 2, 2});
  root->AddComponent<Popup>();
  root->SetActive(false);
  return root;
}

class AccountPopupsOfTheRegistry : public testing_support::EngineTest {
 protected:
  // The step list is shared by the whole file and is cleared first. The templates are registered
  // as functions, so a copy's source is built on request. The canvas has no children of its own,
  // which lets a test read a child count of zero as nothing left over.
  AccountPopupsOfTheRegistry() {
    g_steps.clear();
    AccountPopupsSeam::Install(std::make_shared<StandInPopups>());
    engine::Resources::Register(UIHandler::kMailPopupPath,
                                [] { return PopupTemplate<StandInMail>("MailPopup"); });
    engine::Resources::Register(UIHandler::kSettingPopupPath,
                                [] { return PopupTemplate<StandInSetting>("SettingPopup"); });
    registry = GameObject::Create("Canvas")->AddComponent<UIHandler>();
    Step();
  }
  ~AccountPopupsOfTheRegistry() override { AccountPopupsSeam::Install(nullptr); }

  template <class Popup>
  std::vector<Popup*> Made() const {
    // The true argument includes inactive objects, so a hidden duplicate would be counted as well.
    return registry->gameObject()->GetComponentsInChildren<Popup>(true);
  }

  UIHandler* registry = nullptr;
};

TEST_F(AccountPopupsOfTheRegistry, EachIsMadeOnceBelowTheRegistryCentredAtScaleOneAndReused) {
  registry->ShowMail();
  // Called without a tab, this opens tab 0, as the recorded steps below show; the later call
  // passes 3.
  registry->ShowSetting();
  registry->ShowMail();
  registry->ShowSetting(3);
  ASSERT_EQ(Made<StandInMail>().size(), 1u);
  ASSERT_EQ(Made<StandInSetting>().size(), 1u);
  // The loop treats both popups alike: direct child of the registry, scale back from 2 to one,
  // position back from (40, -25) to zero.
  for (UIBase* popup : std::vector<UIBase*>{Made<StandInMail>()[0], Made<StandInSetting>()[0]}) {
    EXPECT_EQ(popup->gameObject()->parent(), registry->gameObject());
    EXPECT_EQ(popup->gameObject()->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(popup->GetComponent<ui::RectTransform>()->anchoredPosition, (engine::Vector2{0, 0}));
  }
  EXPECT_EQ(registry->mail_Popup.Get(), Made<StandInMail>()[0]);
  EXPECT_EQ(registry->setting_Popup.Get(), Made<StandInSetting>()[0]);
  // Every call: activate, (the tab,) then Show.
  EXPECT_EQ(g_steps, (std::vector<std::string>{"mail.Show active=yes", "setting.OpenTab 0 active=yes",
                                               "setting.Show active=yes", "mail.Show active=yes",
                                               "setting.OpenTab 3 active=yes", "setting.Show active=yes"}));
}

TEST_F(AccountPopupsOfTheRegistry, AHiddenPopupIsShownAgainAndADestroyedOneIsMadeAgain) {
  registry->ShowMail();
  UIBase* first = registry->mail_Popup.Get();
  // Hidden from outside, without the registry being told. The next ShowMail must switch the same
  // object on again instead of making another.
  first->gameObject()->SetActive(false);
  registry->ShowMail();
  EXPECT_EQ(registry->mail_Popup.Get(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  // From the next frame on, first points at a destroyed object and must not be used. The
  // registry's own reference reads as empty then, which makes ShowMail build a new popup; the
  // count stays 1 because the old one is gone.
  engine::Destroy(first->gameObject());
  Step();
  registry->ShowMail();
  ASSERT_EQ(Made<StandInMail>().size(), 1u);
  EXPECT_TRUE(registry->mail_Popup);
}

TEST_F(AccountPopupsOfTheRegistry, APopupEndsWithItsRegistry) {
  registry->ShowSetting();
  // Copied out before the registry goes, since its field disappears with it. The popup is a child
  // of the registry's object and is destroyed along with it.
  const engine::Ref<UIBase> popup = registry->setting_Popup;
  engine::Destroy(registry->gameObject());
  Step();
  EXPECT_FALSE(popup);
}

TEST_F(AccountPopupsOfTheRegistry, ATemplateThatCannotBeMadeThrowsAndKeepsNothing) {
  // Without the account classes installed the copy holds no popup of its kind.
  AccountPopupsSeam::Install(nullptr);
  // Here the template exists but no popup can be obtained from it, and that is an exception, for
  // the mail and the setting popup alike.
  EXPECT_THROW(registry->ShowMail(), std::runtime_error);
  EXPECT_THROW(registry->ShowSetting(), std::runtime_error);
  EXPECT_FALSE(registry->mail_Popup);
  EXPECT_FALSE(registry->setting_Popup);
  // Read without a Step after the exceptions, so a failed copy has to be off the registry by the
  // time the call throws, not a frame later.
  EXPECT_EQ(registry->gameObject()->childCount(), 0);
  EXPECT_TRUE(g_steps.empty());
}

}  // namespace
