/*
 * Sends custom events through the static entry point and checks that the current service keeps
 * them in order and logs each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/EngineAnalytics.h"
#include "tests/support/EngineTest.h"

namespace {
using services::AnalyticsEvent;
using services::EngineAnalytics;

class EngineAnalyticsTest : public testing_support::EngineTest {};

TEST_F(EngineAnalyticsTest, CustomEventsAreRecordedInOrderAndLogged) {
  EngineAnalytics::CustomEvent("heroLogin");
  // Repeating a name adds a second event instead of merging with the first; the parameters are
  // what tells the two apart.
  EngineAnalytics::CustomEvent("heroLogin", {{"race", std::string("Orc")}});
  const std::vector<AnalyticsEvent> expected{{"heroLogin", {}},
                                             {"heroLogin", {{"race", std::string("Orc")}}}};
  EXPECT_EQ(EngineAnalytics::Current().events(), expected);
  EXPECT_TRUE(LogContains("Custom event: heroLogin"));
  EXPECT_TRUE(LogContains("Custom event: heroLogin {race=Orc}"));
}

}  // namespace
