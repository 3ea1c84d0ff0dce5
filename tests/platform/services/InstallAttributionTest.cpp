/*
 * Checks an install attribution service that picks an app id by platform, records tracking
 * settings and keeps the events sent to it. App ids are either read from PlayerPrefs with built-in
 * defaults or set directly on the service. Start and SendEvent take effect at once, so these tests
 * read the results back without stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AttributionAppIds.h"
#include "platform/services/InstallAttribution.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::RuntimePlatform;
using services::AnalyticsEvent;
using services::AttributionAppIds;
using services::InstallAttribution;

class InstallAttributionTest : public testing_support::EngineTest {
 protected:
  InstallAttribution& sdk() { return InstallAttribution::Current(); }
};

TEST_F(InstallAttributionTest, AppIdsComeFromTheSettingsWithStorePageDefaults) {
  // With nothing stored under either key, both ids fall back to their defaults.
  AttributionAppIds ids = AttributionAppIds::FromSettings();
  EXPECT_EQ(ids.ios, "id0000000000");
  EXPECT_EQ(ids.android, "example.quorvane");

  engine::PlayerPrefs::SetString(AttributionAppIds::kIosKey, "id123");
  engine::PlayerPrefs::SetString(AttributionAppIds::kAndroidKey, "org.example.game");
  // The ids are a snapshot, so changed settings show up only after another read.
  ids = AttributionAppIds::FromSettings();
  EXPECT_EQ(ids.ios, "id123");
  EXPECT_EQ(ids.android, "org.example.game");
}

TEST_F(InstallAttributionTest, StartReportsUnderTheAppIdOfThePlatform) {
  struct Case {
    RuntimePlatform platform;
    std::string appId;
  };
  // The Linux player has no id of its own and reports under the Android one.
  const std::vector<Case> cases{{RuntimePlatform::IPhonePlayer, "id123"},
                                {RuntimePlatform::Android, "org.example.game"},
                                {RuntimePlatform::LinuxPlayer, "org.example.game"}};
  sdk().SetIosAppId("id123");
  sdk().SetAndroidAppId("org.example.game");
  // The loop leaves the platform at its last entry, LinuxPlayer. The app id in the start message
  // below depends on that, so reordering the cases can change the expected text.
  for (const Case& c : cases) {
    engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(sdk().appIdForPlatform(), c.appId);
  }
  EXPECT_FALSE(sdk().isStarted());
  sdk().Start();
  EXPECT_TRUE(sdk().isStarted());
  EXPECT_TRUE(LogContains("Attribution SDK started for app \"org.example.game\""));
}

TEST_F(InstallAttributionTest, TrackingAuthorizationSettingsAreRecordedWithoutWaiting) {
  sdk().EnableTrackingAuthorizationRequest(true);
  sdk().SetAutoRequestTrackingAuthorization(true);
  // The timeout in seconds is only stored: the call returns at once, and Start and SendEvent go
  // through straight after it.
  sdk().WaitForTrackingAuthorization(90);
  sdk().Start();
  sdk().SendEvent("downloadapp");
  // Nothing held the start or the event back for the answer.
  EXPECT_TRUE(sdk().isStarted());
  EXPECT_TRUE(sdk().trackingRequestEnabled());
  EXPECT_TRUE(sdk().autoRequestTracking());
  EXPECT_EQ(sdk().trackingTimeoutSeconds(), 90);
  // The extra parentheses keep the commas inside the braces from being taken as separators of
  // macro arguments.
  EXPECT_EQ(sdk().events(), (std::vector<AnalyticsEvent>{{"downloadapp", {}}}));
}

TEST_F(InstallAttributionTest, EventsAreRecordedInOrderAndLogged) {
  sdk().SendEvent("downloadapp");
  sdk().SendEvent("af_purchase", {{"af_revenue", 4.99}, {"af_currency", std::string("USD")}});
  // Stops the test here if an event is missing, because the next line indexes the second one.
  ASSERT_EQ(sdk().events().size(), 2u);
  EXPECT_EQ(sdk().events()[1].parameters.size(), 2u);
  EXPECT_TRUE(LogContains("Attribution event: downloadapp"));
  EXPECT_TRUE(LogContains("Attribution event: af_purchase {af_revenue=4.99, af_currency=USD}"));
}

}  // namespace
