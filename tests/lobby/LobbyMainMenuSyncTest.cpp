// The hub's sync chain: its order and payloads, the busy overlay always coming down, the
// redraw for players with and without a hero, the layout and the EXP bar. Failed fetches:
// LobbyMainMenuFailedSyncTest.cpp.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "account/gifts/OnlineGiftPage.h"
#include "backend/state/HeroManager.h"
#include "lobby/IAPManager.h"
#include "lobby/UI_HUD.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using hub_test::HubTest;

TEST_F(HubTest, ChainFetchesInOrderThenRedrawsAndHidesTheOverlay) {
  engine::Task<void> chain = hub->SyncData();
  chain.Start();
  EXPECT_TRUE(OverlayShown());
  ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 5.0));
  Settle();

  const std::vector<std::string> ids = RpcIds();
  ASSERT_GE(ids.size(), 7u);
  const std::vector<std::string> fetches(ids.begin(), ids.begin() + 5);
  EXPECT_EQ(fetches, (std::vector<std::string>{"get_user_info", "get_user_heros", "get_user_skills",
                                               "get_user_dragons", "get_announcements_of_user"}));
  EXPECT_EQ(client->rpcCalls()[4].payload, R"({"page":1,"pageSize":100})");
  // The redraw starts the offer status, then the gift check follows.
  EXPECT_EQ(ids[5], "get_starter_package_info");
  EXPECT_EQ(ids[6], "get_user_online_gifts");
  EXPECT_EQ(hub->m_heroNameText->text, "rider");
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Box(), "") << "every fetch answered";
}

TEST_F(HubTest, HubDestroyedMidChainStillTakesTheOverlayDown) {
  engine::Task<void> chain = hub->SyncData();
  chain.Start();
  ASSERT_TRUE(OverlayShown());
  engine::DestroyImmediate(hubObject);
  RunFor(1.0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(CallsOf("get_user_heros"), 0);  // nothing after the hub went
}

TEST_F(HubTest, ChainOfTheClosedGiftPageTakesTheOverlayDownWhenTheHubGoes) {
  registry->GetUI<QV::OnlineGift::OnlineGiftPage>()->Hide();
  ASSERT_TRUE(OverlayShown());
  engine::DestroyImmediate(hubObject);
  RunFor(1.0);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(HubTest, OverlappingChainsBothFetchEverythingAndTheFirstEndHidesTheOverlay) {
  hub->Show();
  engine::Task<void> second = hub->SyncData();
  second.Start();
  ASSERT_TRUE(RunUntil([&] { return second.IsDone(); }, 5.0));
  Settle();
  EXPECT_EQ(CallsOf("get_user_info"), 2);
  EXPECT_EQ(CallsOf("get_announcements_of_user"), 2);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(HubTest, PlayerWithoutHeroSeesOnlyTheRecruitButton) {
  hub->Show();
  Settle();
  RunFor(0.5);
  EXPECT_TRUE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  for (const auto* button :
       {&hub->m_recuitDragonButton, &hub->m_inventoryButton, &hub->m_heroButton, &hub->m_battleButton,
        &hub->m_statgeButton, &hub->m_shopButton, &hub->m_buildingButton}) {
    EXPECT_FALSE((*button)->gameObject()->activeSelf()) << (*button)->gameObject()->name();
  }
  EXPECT_FALSE(Shown(hub->m_heroAvatar));
  EXPECT_FALSE(Shown(hub->m_levelArea));
  EXPECT_FALSE(Shown(hub->m_effect));
  EXPECT_TRUE(hub->m_referralButton->gameObject()->activeSelf());  // not touched
}

TEST_F(HubTest, PlayerWithHeroSeesTheNavigationAndHeader) {
  MainMenuManager::Instance()->m_isHaveHero = true;
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  hero.Level = 4;
  hero.Avatar = {"hero_elf", {128, 128}};
  Sync();
  EXPECT_FALSE(hub->m_recuitCharacterButton->gameObject()->activeSelf());
  EXPECT_TRUE(hub->m_recuitDragonButton->gameObject()->activeSelf());
  EXPECT_TRUE(hub->m_buildingButton->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(hub->m_levelArea));
  EXPECT_EQ(hub->m_levelValueText->text, "4");
  EXPECT_EQ(hub->m_heroImage->sprite.name, "hero_elf");
}

struct ExpCase {
  const char* name;
  int exp, achieved, target;
  float fill;
  const char* current;
  const char* total;
};
QV_PRINT_CASE(ExpCase, c.name)

class HubExpBar : public HubTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(HubExpBar, FillIsTheShareOfTheLevelClampedAndZeroWithoutSpan) {
  const ExpCase& c = GetParam();
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  hero.Exp = c.exp;
  hero.achieved_exp = c.achieved;
  hero.Target_Exp = c.target;
  hub->UpdateSliderLevel();
  EXPECT_FLOAT_EQ(hub->m_sliderEXP->fillAmount(), c.fill);
  EXPECT_EQ(hub->m_currentEXPText->text, c.current);
  EXPECT_EQ(hub->m_totalEXPText->text, c.total);
}

INSTANTIATE_TEST_SUITE_P(Spans, HubExpBar,
                         ::testing::Values(ExpCase{"InsideTheSpan", 150, 100, 300, 0.25f, "50", "200"},
                                           ExpCase{"NoSpan", 100, 100, 100, 0.0f, "0", "0"},
                                           ExpCase{"NegativeSpan", 120, 100, 90, 0.0f, "20", "-10"},
                                           ExpCase{"BeyondTheTarget", 400, 100, 300, 1.0f, "300", "200"},
                                           ExpCase{"BelowTheAchieved", 50, 100, 300, 0.0f, "-50", "200"},
                                           // differences beyond 32 bits
                                           ExpCase{"HugeAboveTheAchieved", 2147483647, -2, 10, 1.0f,
                                                   "2147483649", "12"},
                                           ExpCase{"HugeBelowTheAchieved", -2147483647 - 1, 1, 2147483647,
                                                   0.0f, "-2147483649", "2147483646"}),
                         testing_support::CaseName());

struct LayoutCase {
  int width, height;
  float heroScale, buttons, setting, settingY;
};
QV_PRINT_CASE(LayoutCase, c.width << " x " << c.height)

class HubLayout : public HubTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HubLayout, AspectPicksTheRow) {
  const LayoutCase& c = GetParam();
  engine::Screen::SetResolution(c.width, c.height);
  auto* canvas = hubObject->parent();
  LobbyMainMenu* fresh = scenes::BuildHub(canvas)->GetComponent<LobbyMainMenu>();
  Step();
  EXPECT_FLOAT_EQ(fresh->HeroScale(), c.heroScale);
  EXPECT_FLOAT_EQ(fresh->m_leftButtons->gameObject()->transform().localScale().x, c.buttons);
  EXPECT_FLOAT_EQ(fresh->m_bottomButtons->gameObject()->transform().localScale().z, c.buttons);
  EXPECT_FLOAT_EQ(fresh->m_settingBtn->gameObject()->transform().localScale().y, c.setting);
  EXPECT_FLOAT_EQ(fresh->m_settingBtn->anchoredPosition.y, c.settingY);
}

INSTANTIATE_TEST_SUITE_P(Aspects, HubLayout,
                         ::testing::Values(LayoutCase{1700, 1000, 0.7f, 1.0f, 1.0f, 10.0f},
                                           LayoutCase{1600, 1000, 0.7f, 0.9f, 1.0f, 10.0f},
                                           LayoutCase{1500, 1000, 0.7f, 0.8f, 0.7f, -10.0f},
                                           LayoutCase{1400, 1000, 0.6f, 0.7f, 0.7f, -10.0f}),
                         [](const ::testing::TestParamInfo<LayoutCase>& testCase) {
                           return std::to_string(testCase.param.width) + "x" +
                                  std::to_string(testCase.param.height);
                         });

TEST_F(HubTest, ShowInTheArenaShowsNoTopBarAndTheRedrawLeavesItAlone) {
  holder->isInPvp = true;
  auto* hud = registry->GetUI<UI_HUD>();
  hud->m_tokenText->text = "untouched";
  hub->Show();
  Settle();
  RunFor(0.5);
  EXPECT_EQ(hud->m_tokenText->text, "untouched");

  holder->isInPvp = false;
  Sync();
  EXPECT_EQ(hud->m_tokenText->text, "7");
}

TEST_F(HubTest, FocusRegainedStartsAChainOnlyWhileShown) {
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  RunFor(0.5);
  EXPECT_EQ(CallsOf("get_user_info"), 0);

  hub->Show();
  RunFor(0.5);
  const int afterShow = CallsOf("get_user_info");
  engine::Application::SetFocus(false);
  RunFor(0.5);
  EXPECT_EQ(CallsOf("get_user_info"), afterShow);  // losing focus does nothing
  engine::Application::SetFocus(true);
  RunFor(0.5);
  EXPECT_EQ(CallsOf("get_user_info"), afterShow + 1);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(HubTest, PurchaseKeysCarryTheFixedPrefixAfterTheUserName) {
  Reply("get_user_info", hub_test::UserInfoWith("\"rider\"", "\"ID_KEY_LOCAL_122\""));
  engine::PlayerPrefs::SetString("ID_KEY_LOCAL_122", "guest-credential");
  Sync();
  IAPManager* purchases = IAPManager::Instance();
  EXPECT_EQ(purchases->IAP_PURCHASED_KEY, std::string(IAPManager::kUserKeyPrefix) + "ID_KEY_LOCAL_122");
  EXPECT_EQ(purchases->IAP_ADDED_STUFF_KEY, purchases->IAP_PURCHASED_KEY + "_");
  EXPECT_EQ(purchases->IAP_RECEIPT_JSON_KEY, purchases->IAP_PURCHASED_KEY + "__");
  EXPECT_EQ(engine::PlayerPrefs::GetString("ID_KEY_LOCAL_122"), "guest-credential");
}

TEST_F(HubTest, KeptReceiptGoesAgainAtTheNextSyncUntilTheServerAnswers) {
  Sync();  // the keys of "rider"
  IAPManager* purchases = IAPManager::Instance();
  Fail("update_user_starter_package");
  purchases->OnPurchaseComplete(
      services::Product{{"corventa.quorvane.starterpackkk"},
                        R"({"Store":"LocalStore","TransactionID":"T-1","Payload":"p-1"})",
                        "T-1"});
  RunFor(0.5);
  ASSERT_EQ(purchases->KeptReceipts().size(), 1u);

  Sync();  // still unreachable: sent again, still kept
  RunFor(0.5);
  EXPECT_EQ(CallsOf("update_user_starter_package"), 2);
  EXPECT_EQ(purchases->KeptReceipts().size(), 1u);

  Reply("update_user_starter_package", R"({"status":"success","messsage":"granted","data":{}})");
  Sync();
  RunFor(1.0);
  EXPECT_EQ(CallsOf("update_user_starter_package"), 3);
  EXPECT_TRUE(purchases->KeptReceipts().empty());

  Sync();  // nothing left to send
  RunFor(0.5);
  EXPECT_EQ(CallsOf("update_user_starter_package"), 3);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(HubTest, BackAndNextAreNotSupported) {
  EXPECT_THROW(hub->Back(), std::logic_error);
  EXPECT_THROW(hub->Next(), std::logic_error);
}

TEST_F(HubTest, PlayAsGuestCreatesAHumanHeroAndHidesTheOverlay) {
  Reply("create_user_hero_dragon", "{}");
  hub->PlayAsGuest();
  EXPECT_TRUE(OverlayShown());
  RunFor(0.5);
  ASSERT_EQ(CallsOf("create_user_hero_dragon"), 1);
  EXPECT_EQ(client->rpcCalls().back().payload, R"({"hero_type":"Human"})");
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
