/*
 * Each test runs against its own dev server on the local machine, and the fixture points the
 * Constant endpoints at it before the test body creates a component. One test drives the gateway
 * through an echo function and an injected refusal, while the other fills in a probe's own
 * endpoint fields and waits for it to connect.
 */
#include <gtest/gtest.h>

#include "app/BackendChoice.h"
#include "backend/BackendConnection.h"
#include "backend/ScriptTestBackend.h"
#include "frame/Constant.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {
using engine::GameObject;

// The gateway and the developer probe on the real client against the dev server.
class GatewayIntegration : public testing_support::NetworkTest {
 protected:
  GatewayIntegration() {
    devserver::DevServer::Options options;
    options.serverKey = "integration-key";
    options.faults = true;
    server = std::make_unique<devserver::DevServer>(options);
    server->RegisterFunction("echo", [](const devserver::CallContext& call) {
      return std::optional<std::string>(call.payload.value_or("no payload"));
    });
    // The options name no port, so the server is started first and the client is then given
    // whatever port() reports.
    server->Start();
    Constant::backend_scheme = "http";
    Constant::backend_host = "127.0.0.1";
    Constant::backend_port = server->port();
    Constant::backend_serverKey = "integration-key";
  }
  // Members are built before the constructor body runs, so this one exists before the Constant
  // endpoints are overwritten.
  testing_support::SavedEndpoints savedEndpoints;
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(GatewayIntegration, SignedInGatewayCallsAServerFunctionOnceAndLogsTheRefusal) {
  auto* gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
  Step();
  auto signIn = gateway->Client->AuthenticateDeviceAsync("1234567890123456", "Guest", true);
  ASSERT_TRUE(Finish(signIn));
  gateway->Session = signIn.Result();

  auto call = gateway->SendDataServer2("echo", R"({"password":"hunter2"})");
  ASSERT_TRUE(Finish(call));
  EXPECT_EQ(call.Result(), R"({"password":"hunter2"})");
  EXPECT_FALSE(LogContains("hunter2")) << "the password is masked in the request line";

  // The fault is set only after the first call has succeeded, so the same function now ends in an
  // empty result, a logged message and no retry.
  server->SetFault("echo", devserver::Fault::Refuse(404, 5, "Requested resource was not found."));
  auto refused = gateway->FetchDataServer("echo");
  ASSERT_TRUE(Finish(refused));
  EXPECT_EQ(refused.Result(), "");
  EXPECT_TRUE(LogContains("Exception : Requested resource was not found."));
  EXPECT_FALSE(LogContains("about to retry."));
}

TEST_F(GatewayIntegration, DeveloperProbeSignsInAndOpensASocket) {
  auto* probe = GameObject::Create("Probe")->AddComponent<ScriptTestBackend>();
  probe->scheme = "http";
  probe->host = "127.0.0.1";
  probe->port = server->port();
  probe->serverKey = "integration-key";
  EXPECT_TRUE(PumpUntil([&] { return probe->connected(); }));
}

}  // namespace
