// The hub's REFERRAL button: with the referral panel in the scene it stores the referral count
// seen, closes the quest/event group, hides both referral badges and opens the panel (which
// reloads); in a scene without the panel it only says so and acknowledges nothing.
#include <gtest/gtest.h>

#include <string>

#include "account/AccountScreensInScene.h"
#include "account/referral/Referral.h"
#include "frame/GameConfig.h"
#include "platform/net/Types.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/ReferralBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using hub_test::HubTest;

struct ButtonCase {
  const char* name;
  bool panelInScene;
};
QV_PRINT_CASE(ButtonCase, c.name)

class HubReferralButton : public HubTest, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  HubReferralButton() { AccountScreensInScene::Install(); }
  ~HubReferralButton() override { AccountScreensSeam::Install(nullptr); }

  bool Badges() const {
    EXPECT_EQ(hub->m_notificationReferral->activeSelf(), hub->m_notificationReferralOutside->activeSelf());
    return hub->m_notificationReferral->activeSelf();
  }
};

TEST_P(HubReferralButton, AcknowledgesTheBadgesOnlyWhenItOpensThePanel) {
  const ButtonCase& c = GetParam();
  Referral* referral = nullptr;
  if (c.panelInScene) referral = scenes::BuildReferral(registry->gameObject())->GetComponent<Referral>();
  // Two referral notifications and a reward waiting: both badges up.
  Reply("get_user_referral",
        R"({"discount":{"claimed":0,"claimable":0},"invited_user":[{"reward":4,"id":"f-1","username":"ana"}]})");
  for (int code : {1, 2}) {
    net::Notification notification;
    notification.Code = code;
    client->notifications.Notifications.push_back(notification);
  }
  GameConfig::SetReferralCodeNoti(0);
  ShowAndSettle();
  hub->m_questEventToggle->SetIsOn(true);
  ASSERT_TRUE(Badges());
  ASSERT_EQ(hub->CountNoti(), 2);
  const int fetches = CallsOf("get_user_referral");

  ASSERT_TRUE(hub->m_referralButton->Press());
  RunFor(0.5);

  EXPECT_TRUE(hub->IsShown()) << "the panel stands over the hub";
  if (c.panelInScene) {
    EXPECT_EQ(GameConfig::GetReferralCodeNoti(), 2) << "the count seen";
    EXPECT_FALSE(hub->m_questEventToggle->isOn());
    EXPECT_FALSE(Badges());
    EXPECT_TRUE(referral->m_content->activeSelf());
    EXPECT_EQ(CallsOf("get_user_referral"), fetches + 1) << "the panel reloads as it opens";
    EXPECT_EQ(referral->ListReferral().size(), 1u);
  } else {
    EXPECT_TRUE(LogContains("OnClickRefferal: no Referral panel in this scene"));
    EXPECT_EQ(GameConfig::GetReferralCodeNoti(), 0);
    EXPECT_TRUE(hub->m_questEventToggle->isOn());
    EXPECT_TRUE(Badges());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HubReferralButton,
                         ::testing::Values(ButtonCase{"WithThePanel", true}, ButtonCase{"WithoutThePanel", false}),
                         testing_support::CaseName());

}  // namespace
