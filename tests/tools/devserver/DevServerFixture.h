#pragma once
// A started dev server with faults on and a known server key, and the requests most tests
// begin with.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "tests/tools/devserver/DevServerTestClient.h"
#include "tools/devserver/DevServer.h"

namespace devserver_test {

inline constexpr const char* kServerKey = "test-server-key";

struct SignedIn {
  std::string token;
  std::string refreshToken;
  std::string userId;
  std::string username;
  bool created = false;
  std::int64_t createTime = 0;
  std::int64_t expireTime = 0;
  std::int64_t refreshExpireTime = 0;
};

// Faults on and kServerKey; everything else as the defaults.
devserver::DevServer::Options TestOptions();

// Reads a session answer; a failure is reported and answers an empty session.
SignedIn ReadSession(const HttpResult& result);
std::string Text(const boost::json::object& object, const char* key);

class DevServerFixture : public ::testing::Test {
 protected:
  explicit DevServerFixture(devserver::DevServer::Options options = TestOptions());
  ~DevServerFixture() override;

  devserver::DevServer& server() { return server_; }
  const Endpoint& endpoint() const { return endpoint_; }

  HttpResult Post(const std::string& target, const boost::json::object& body, const std::string& authorization);
  HttpResult Get(const std::string& target, const std::string& authorization);
  HttpResult SignInRaw(const std::string& kind, const boost::json::object& body);
  SignedIn SignInDevice(const std::string& deviceId, const std::string& username = "", bool create = true);
  // A server function call: no payload when nullopt.
  HttpResult Call(const SignedIn& user, const std::string& functionId,
                  const std::optional<std::string>& payload = std::nullopt);
  // Open and registered with the server (one round trip done); null after a reported failure.
  std::unique_ptr<TestSocket> OpenSocket(const SignedIn& user, bool appearOnline = true);

 private:
  devserver::DevServer server_;
  Endpoint endpoint_;
};

}  // namespace devserver_test
