/*
 * Checks how a backend address given as text is split into scheme, host and port or rejected, and
 * how a chosen backend is written over the endpoint fields of Constant.
 */
#include <gtest/gtest.h>

#include "app/BackendChoice.h"
#include "frame/Constant.h"
#include "tests/support/SavedEndpoints.h"

namespace {

// Without a port the scheme decides, 443 for https and 80 for http, and a lone trailing slash is
// accepted. Ports 0, 70000 and 80x, a user part and a path all give no value.
TEST(BackendUrl, ParsesSchemeHostAndPort) {
  const struct {
    const char* text;
    bool ok;
    const char* scheme;
    const char* host;
    int port;
  } cases[] = {
      {"http://127.0.0.1:7350", true, "http", "127.0.0.1", 7350},
      {"https://game.example", true, "https", "game.example", 443},
      {"http://game.example/", true, "http", "game.example", 80},
      {"https://game.example:8443", true, "https", "game.example", 8443},
      {"ftp://game.example", false, "", "", 0},
      {"game.example:80", false, "", "", 0},
      {"http://:80", false, "", "", 0},
      {"http://host:0", false, "", "", 0},
      {"http://host:70000", false, "", "", 0},
      {"http://host:80x", false, "", "", 0},
      {"http://user@host", false, "", "", 0},
      {"http://host/path", false, "", "", 0},
  };
  for (const auto& c : cases) {
    const auto url = app::ParseBackendUrl(c.text);
    ASSERT_EQ(url.has_value(), c.ok) << c.text;
    // A rejected address has no parts to compare.
    if (!url) continue;
    EXPECT_EQ(url->scheme, c.scheme) << c.text;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
  }
}

TEST(BackendUrl, EveryEnvironmentBlockPointsAtTheChosenBackend) {
  // Created before the change, because the fields are static and outlive this test.
  const testing_support::SavedEndpoints saved;
  const auto keyBefore = Constant::backend_serverKey_dev;
  app::PointEndpointBlocksAt({"https", "game.example", 443}, std::nullopt);
  for (const std::string* host : {&Constant::backend_host_mainnet, &Constant::backend_host_dev, &Constant::backend_host_test}) {
    EXPECT_EQ(*host, "game.example");
  }
  EXPECT_EQ(Constant::backend_port_dev, 443);
  EXPECT_EQ(Constant::backend_serverKey_dev, keyBefore) << "keys stay unless given";
}

}  // namespace
