/*
 * Checks which analytics calls reach the recorded services: LogCloudEvent sends a bare event name
 * and logs it, while the download check and the GA4Helper methods send nothing. The events are
 * read back from the current CloudAnalytics and EngineAnalytics instances.
 */
#include <gtest/gtest.h>

#include <string>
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
  // Returns a copy of the events so far, so it must be called again after each further send.
  std::vector<AnalyticsEvent> sent() { return CloudAnalytics::Current().events(); }
};

TEST_F(CloudAnalyticsLogEventsTest, LogCloudEventSendsTheNameWithoutParameters) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_lobby);
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::first_open_completed_download);
  // Compares the whole list, which pins the order and the empty parameters and rules out extra
  // events.
  EXPECT_EQ(sent(),
            (std::vector<AnalyticsEvent>{{"enter_lobby", {}}, {"first_open_completed_download", {}}}));
  EXPECT_TRUE(LogContains("Analytics event: enter_lobby"));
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
  // Both services are checked, so an event sent by the other route would also fail the test.
  EXPECT_TRUE(services::EngineAnalytics::Current().events().empty());
}

}  // namespace
