// The start-up version check on the real client against the dev server: the throw-away
// device sign-in with creation off, the fixture's version reply, and a refused sign-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "tests/support/CaseNames.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {
using engine::GameObject;

// Given both to the server's options and to the client's constants, because the two sides have to
// agree on it.
constexpr const char* kServerKey = "integration-key";

// Each test calls StartHome itself, since the server's rule for unknown devices differs from case
// to case and has to be set before the server starts.
class VersionCheckIntegration : public testing_support::NetworkTest {
 protected:
  // The dev server as the app embeds it, and the home scene's holder and gateway on it.
  void StartHome(bool signInUnknownDevices) {
    devserver::DevServer::Options options;
    options.serverKey = kServerKey;
    options.faults = true;
    options.signInUnknownDevices = signInUnknownDevices;
    server = std::make_unique<devserver::DevServer>(options);
    server->Start();
    Constant::backend_scheme_mainnet = "http";
    Constant::backend_host_mainnet = "127.0.0.1";
    // The port is asked of the server once it runs, so Start has to come first; the gateway is
    // created only after all four constants are in place.
    Constant::backend_port_mainnet = server->port();
    Constant::backend_serverKey_mainnet = kServerKey;

    auto* go = GameObject::Create("GameDataManager");
    // The component is added while the object is inactive, so isMainnet is already set when the
    // holder becomes active.
    go->SetActive(false);
    holder = go->AddComponent<GameDataManager>();
    holder->isMainnet = true;
    go->SetActive(true);
    gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
  }
  // Either log line ends the wait, the version reply or the error. Waiting for the reply alone
  // would run into the timeout whenever the sign-in is refused; the tests tell the two apart
  // afterwards.
  bool CheckEnded() const { return LogContains("GetGameVersion: ") || LogContains("Uncaught error in task"); }

  std::unique_ptr<devserver::DevServer> server;
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
  testing_support::SavedEndpoints savedEndpoints;
};

TEST_F(VersionCheckIntegration, AFreshDeviceSignsInAndTheFixtureReplyIsKept) {
  StartHome(true);
  ASSERT_TRUE(PumpUntil([&] { return CheckEnded(); }));
  RunFor(0.1);

  ASSERT_NE(gateway->Session, nullptr) << "the gateway held no session, so it keeps the check's";
  EXPECT_FALSE(gateway->Session->UserId.empty());
  EXPECT_EQ(gateway->authToken, gateway->Session->AuthToken);
  EXPECT_EQ(holder->lastestVersion->data.android, "1.0.0");
  EXPECT_TRUE(holder->lastestVersion->data.config.android.isOpeningStarterPackage);
  EXPECT_FALSE(LogContains("Uncaught error in task")) << "the fixture's versions all read";
  EXPECT_TRUE(holder->isMainnet) << "the fixture names no newer test version";

  // A first guest sign-in of the sign-in panel: a stored id the server has never seen, no creation.
  auto guest = gateway->Client->AuthenticateDeviceAsync("4820193746510293", "Guest", false);
  ASSERT_TRUE(Finish(guest));
  const net::SessionPtr first = guest.Result();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->UserId, gateway->Session->UserId);
  auto again = gateway->Client->AuthenticateDeviceAsync("4820193746510293", "Guest", false);
  ASSERT_TRUE(Finish(again));
  // The same device id leads to the same user, so the first sign-in did leave an account behind
  // although it was made with creation off.
  EXPECT_EQ(again.Result()->UserId, first->UserId);
}

struct RefusalCase {
  const char* name;
  bool signInUnknownDevices;
  bool fault;         // device sign-ins refused by a fault
  const char* error;  // what the log says
};
QV_PRINT_CASE(RefusalCase, c.name)

class VersionCheckRefused : public VersionCheckIntegration,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(VersionCheckRefused, TheCheckEndsAfterTheSignInWithNothingStored) {
  const RefusalCase& c = GetParam();
  StartHome(c.signInUnknownDevices);
  if (c.fault) {
    // Set after StartHome has run the first frame, which is still in time because the check signs
    // in later.
    server->SetFault("auth/device", devserver::Fault::Refuse(404, 5, "Requested resource was not found."));
  }
  // The comparison at the end is between pointers, so even a new object with equal contents would
  // fail it. Holding this copy also keeps the old object alive, so its address cannot be used
  // again.
  const std::shared_ptr<LastestVersion> before = holder->lastestVersion;
  ASSERT_TRUE(PumpUntil([&] { return CheckEnded(); }));
  RunFor(0.1);

  EXPECT_TRUE(LogContains(std::string("Uncaught error in task: ") + c.error));
  EXPECT_FALSE(LogContains("GetGameVersion: ")) << "no version call";
  EXPECT_EQ(gateway->Session, nullptr);
  EXPECT_EQ(holder->lastestVersion, before);
}

// The first row lets unknown devices in, so only the fault can refuse the sign-in; the second has
// no fault, so the refusal is the server's own rule. Their different error texts show which of the
// two was at work.
INSTANTIATE_TEST_SUITE_P(
    Servers, VersionCheckRefused,
    ::testing::Values(RefusalCase{"FaultOnDeviceSignIns", true, true, "Requested resource was not found."},
                      RefusalCase{"UnknownDevicesNeedCreate", false, false, "User account not found."}),
    testing_support::CaseName());

}  // namespace
