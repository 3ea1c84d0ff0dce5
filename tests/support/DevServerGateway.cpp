/*
 * Starts a dev server and points the global backend constants at it, so a gateway created
 * afterwards connects there and can then be signed in.
 */
#include "tests/support/DevServerGateway.h"

#include <gtest/gtest.h>

#include <utility>

#include "frame/Constant.h"
#include "platform/engine/GameObject.h"

namespace testing_support {

DevServerGateway::DevServerGateway(devserver::DevServer::Options options) {
  // Copied first because options is moved into the server on the next line, while the key is still
  // needed for the client's constants.
  const std::string serverKey = options.serverKey;
  server = std::make_unique<devserver::DevServer>(std::move(options));
  server->Start();
  Constant::backend_scheme = "http";
  Constant::backend_host = "127.0.0.1";
  Constant::backend_port = server->port();
  Constant::backend_serverKey = serverKey;
}

DevServerGateway::~DevServerGateway() = default;

void DevServerGateway::CreateGateway() {
  gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
  Step();
}

void DevServerGateway::SignInAs(const std::string& deviceId, const std::string& username) {
  auto signIn = gateway->Client->AuthenticateDeviceAsync(deviceId, username, true);
  ASSERT_TRUE(Finish(signIn));
  gateway->Session = signIn.Result();
}

}  // namespace testing_support
