/*
 * Checks how a network state reaches the engine, either set by hand or polled from a device probe.
 * Follow asks the probe at once and then once per interval, and the answer appears in
 * Application::internetReachability(). Set replaces that polling with a fixed state.
 * FollowDeviceFor chooses between the two by host, treating a loopback backend as reachable
 * whatever the device says.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/services/Reachability.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Application;
using engine::NetworkReachability;
using services::Reachability;

class ReachabilityTest : public testing_support::EngineTest {
 protected:
  Reachability& reachability() { return Reachability::Current(); }
  // A device whose state the test changes; counts how often it was asked.
  Reachability::Probe Device() {
    // Captures the fixture, so each call reads the current value of device: a test changes the
    // member and the next probe reports it.
    return [this] {
      ++probes;
      return device;
    };
  }
  // Equal to the state the engine starts with, so the first probe changes nothing.
  NetworkReachability device = NetworkReachability::ReachableViaLocalAreaNetwork;
  int probes = 0;
};

TEST_F(ReachabilityTest, SetReachesTheEngineAtOnceAndIsLoggedOnChange) {
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  reachability().Set(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(reachability().state(), NetworkReachability::NotReachable);
  EXPECT_TRUE(LogContains("Network reachability: NotReachable"));
  reachability().Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(ReachabilityTest, FollowedDeviceIsAskedOncePerIntervalOfUnscaledTimeAlsoWhilePaused) {
  // Scaled time stands still from here on, so the later probes can only come from unscaled time.
  engine::Time::SetTimeScale(0.0f);
  reachability().Follow(Device(), 1.0);
  EXPECT_EQ(probes, 1);  // at once
  device = NetworkReachability::NotReachable;
  // With an interval of 1.0 s, 0.99 s is just too short for a second probe. Another 0.02 s makes
  // 1.01 s and brings it, and 2.5 s more reaches about 3.51 s, which adds two, for 4 in all.
  RunFor(0.99);
  EXPECT_EQ(probes, 1);
  // The device has already changed, but the engine keeps the old answer until the next probe.
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(0.02);
  EXPECT_EQ(probes, 2);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  RunFor(2.5);  // about 2.0 and 3.0 s after the second
  EXPECT_EQ(probes, 4);
}

TEST_F(ReachabilityTest, SetStopsFollowingTheDevice) {
  reachability().Follow(Device(), 1.0);
  reachability().Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(reachability().isFollowing());
  // Long enough for about three more probes if following had gone on; the single one counted comes
  // from Follow itself. The device still reports a local network, so a stray probe would also
  // overwrite the state.
  RunFor(3.0);
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityTest, ThrowingProbeIsLoggedAndKeepsTheLastState) {
  reachability().Follow(Device(), 1.0);
  // Replaces the working probe and is asked at once, so the failure is logged without running any
  // frames. The return type is spelled out because a body that only throws would be deduced as
  // void.
  reachability().Follow([]() -> NetworkReachability { throw std::runtime_error("no route table"); }, 1.0);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(LogContains("Reachability: the network probe failed: no route table"));
}

TEST_F(ReachabilityTest, LoopbackBackendIsAlwaysReachableAndOtherBackendsFollowTheDevice) {
  // Starts from the opposite state, so the switch to reachable is visible.
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  reachability().FollowDeviceFor("127.0.0.1");
  EXPECT_FALSE(reachability().isFollowing());
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

  reachability().FollowDeviceFor("backend.example.com");
  EXPECT_TRUE(reachability().isFollowing());
}

// Needs no engine, since the check is a static function of the host text. "1270.0.0.1" and
// "127.example" show that a matching prefix is not enough, and "[" is a bracket that is never
// closed.
TEST(ReachabilityLoopbackHost, LoopbackNamesAndAddressesOnly) {
  struct Case {
    std::string_view host;
    bool loopback;
  };
  const std::vector<Case> cases{
      {"127.0.0.1", true}, {"127.1.2.3", true},        {"localhost", true},   {"::1", true},
      {"[::1]", true},     {"10.0.0.1", false},        {"1270.0.0.1", false}, {"localhost.example", false},
      {"", false},         {"backend.example", false}, {"[", false},          {"127.example", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Reachability::IsLoopbackHost(c.host), c.loopback) << c.host;
}

}  // namespace
