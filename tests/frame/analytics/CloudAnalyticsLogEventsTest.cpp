#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/analytics/GA4Helper.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/EngineAnalytics.h"
#include "tests/support/EngineTest.h"

namespace {
using services::AnalyticsEvent;
using services::CloudAnalytics;

class CloudAnalyticsLogEventsTest : public testing_support::EngineTest {
 protected:
  std::vector<AnalyticsEvent> sent() { return CloudAnalytics::Current().events(); }
};

// The names are what the analytics dashboards count, so each must read exactly as sent.
TEST(CloudAnalyticsLogEventNames, EveryFieldHoldsItsEventName) {
  using E = CloudAnalyticsLogEvents;
  const std::vector<std::pair<const std::string&, std::string_view>> fields{
      {E::show_popup_login, "show_popup_login"},
      {E::press_button_login, "press_button_login"},
      {E::press_button_guest, "press_button_guest"},
      {E::select_hero, "select_hero"},
      {E::open_free_chest, "open_free_chest"},
      {E::enter_lobby, "enter_lobby"},
      {E::enter_campaign, "enter_campaign"},
      {E::enter_dragon_formation, "enter_dragon_formation"},
      {E::start_level_, "start_level_"},
      {E::speed_up, "speed_up"},
      {E::skip_battle, "skip_battle"},
      {E::win_level_, "win_level_"},
      {E::lose_level_, "lose_level_"},
      {E::open_chapter_chest, "open_chapter_chest"},
      {E::open_popup_arena, "open_popup_arena"},
      {E::play_arena, "play_arena"},
      {E::win_arena, "win_arena"},
      {E::lose_arena, "lose_arena"},
      {E::open_dragon_manager, "open_dragon_manager"},
      {E::open_mail_box, "open_mail_box"},
      {E::open_hero_manager, "open_hero_manager"},
      {E::open_class_building, "open_class_building"},
      {E::open_harvest_building, "open_harvest_building"},
      {E::harvest_wood, "harvest_wood"},
      {E::harvest_iron, "harvest_iron"},
      {E::harvest_gold, "harvest_gold"},
      {E::harvest_vyre, "harvest_vyre"},
      {E::upgrade_building_success, "upgrade_building_success"},
      {E::boost_building, "boost_building"},
      {E::first_open_start_download, "first_open_start_download"},
      {E::first_open_completed_download, "first_open_completed_download"},
      {E::purchase_starterpackage_success, "purchase_starterpackage_success"},
      {E::purchase_starterpackage_fail, "purchase_starterpackage_fail"},
  };
  EXPECT_EQ(fields.size(), 33u);
  for (const auto& [field, name] : fields) EXPECT_EQ(field, name);
}

TEST_F(CloudAnalyticsLogEventsTest, LogCloudEventSendsTheNameWithoutParameters) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_lobby);
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::first_open_completed_download);
  EXPECT_EQ(sent(),
            (std::vector<AnalyticsEvent>{{"enter_lobby", {}}, {"first_open_completed_download", {}}}));
  EXPECT_TRUE(LogContains("Analytics event: enter_lobby"));
}

TEST_F(CloudAnalyticsLogEventsTest, StageEventsCarryTheStageIdRightAfterTheUnderscore) {
  const std::string stage = "WC1_M2_ST7";
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::start_level_ + stage);
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::win_level_ + stage);
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::lose_level_ + stage);
  EXPECT_EQ(sent(), (std::vector<AnalyticsEvent>{{"start_level_WC1_M2_ST7", {}},
                                                 {"win_level_WC1_M2_ST7", {}},
                                                 {"lose_level_WC1_M2_ST7", {}}}));
}

TEST_F(CloudAnalyticsLogEventsTest, DownloadCheckAndTheSecondHelperSendNothing) {
  CloudAnalyticsLogEvents::CheckEventDownloadApp();
  auto* helper = GA4Helper::Instance();
  helper->SendEvent_GameLoginSuccessed("user-1");
  helper->SendEvent_PlayLevel("WC1_M1_ST1");
  helper->SendEvent_WinLevel("WC1_M1_ST1");
  helper->SendEvent_LoseLevel("WC1_M1_ST1");
  helper->SendEvent_EarnReward(3);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(services::EngineAnalytics::Current().events().empty());
}

}  // namespace
