#pragma once
// DevServerGateway: NetworkTest with a dev server started on a loopback port and the backend
// constants (scheme, host, port, server key) pointed at it for the length of a test, so that
// a BackendConnection made in the test talks to it over the real client.
#include <memory>
#include <string>

#include "backend/BackendConnection.h"
#include "platform/engine/Task.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace testing_support {

class DevServerGateway : public NetworkTest {
 protected:
  // Starts the server; the client is given options.serverKey as its server key.
  explicit DevServerGateway(devserver::DevServer::Options options);
  ~DevServerGateway() override;

  // Makes the gateway object and steps a frame, in which it makes its client.
  void CreateGateway();
  // Signs the device in (made a guest account the first time) and hands the session to the
  // gateway.
  void SignInAs(const std::string& deviceId, const std::string& username);

  template <class T>
  T Run(engine::Task<T> task) {
    EXPECT_TRUE(Finish(task));
    return task.Result();
  }

  SavedEndpoints savedEndpoints;  // made before the server, put back after it stopped
  std::unique_ptr<devserver::DevServer> server;
  BackendConnection* gateway = nullptr;
};

}  // namespace testing_support
