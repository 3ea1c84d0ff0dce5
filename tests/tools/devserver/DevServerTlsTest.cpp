/*
 * Runs the dev server with a certificate and talks to it over real TLS connections. One test takes
 * a client through sign-in, a call and a chat socket; the other two check that a plain client and
 * a client with the wrong trust get no answer. Each test starts its own server, and reads the port
 * after Start to build its endpoint. The CA text in that endpoint is what makes the client speak
 * TLS.
 */
#include <gtest/gtest.h>

#include "tests/support/TestCertificates.h"
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// The usual test options plus the server's certificate and key. The CA certificate stays out of
// them, as it is the client that needs it.
devserver::DevServer::Options TlsOptions() {
  const testing_support::TestCertificates& certificates = testing_support::GetTestCertificates();
  devserver::DevServer::Options options = TestOptions();
  options.tls = devserver::TlsIdentity{certificates.serverCertificatePem, certificates.serverPrivateKeyPem};
  return options;
}

TEST(DevServerTls, ThreadedHttpsAndWssServeAClientThatVerifiesTheCertificate) {
  devserver::DevServer server(TlsOptions());
  server.Start();
  const Endpoint secure{server.port(), testing_support::GetTestCertificates().caCertificatePem};

  const SignedIn user = ReadSession(
      Request(secure, "POST", "/v1/auth/device", R"({"id": "tls-device", "username": "tia"})", BasicServerKey(kServerKey)));
  EXPECT_EQ(user.username, "tia");
  const HttpResult call = Request(secure, "POST", "/v1/rpc/get_lastest_version", "{}", Bearer(user.token));
  EXPECT_EQ(call.status, 200u);

  auto socket = TestSocket::Open(secure, Bearer(user.token));
  ASSERT_NE(socket, nullptr);
  socket->Send({{"cid", "1"}, {"channel_join", {{"target", "General"}, {"type", 1}}}});
  // Waits for the frame with "channel", so others that arrive before it are skipped. The message
  // below needs the join to be done, since only a member may write to the room.
  const auto joined = socket->NextWith("channel");
  ASSERT_TRUE(joined);
  EXPECT_EQ(Text(joined->at("channel").as_object(), "id"), "2.General");
  socket->Send({{"cid", "2"}, {"channel_message_send", {{"channel_id", "2.General"}, {"content", R"({"message":"x"})"}}}});
  EXPECT_TRUE(socket->NextWith("channel_message_ack"));
}

// The empty CA text makes Request send plain HTTP to a port that expects a TLS handshake. The
// connection ends without an HTTP response, so `answered` stays false.
TEST(DevServerTls, APlainRequestToTheTlsPortGetsNoAnswer) {
  devserver::DevServer server(TlsOptions());
  server.Start();
  const HttpResult plain = Request(Endpoint{server.port(), ""}, "POST", "/v1/auth/device", R"({"id": "d"})",
                                   BasicServerKey(kServerKey));
  EXPECT_FALSE(plain.answered);
}

TEST(DevServerTls, AClientTrustingAnotherAuthorityRefusesTheServer) {
  devserver::DevServer server(TlsOptions());
  server.Start();
  // The server certificate is no authority: verification against it alone must fail.
  const Endpoint wrongTrust{server.port(), testing_support::GetTestCertificates().serverCertificatePem};
  EXPECT_FALSE(Request(wrongTrust, "POST", "/v1/auth/device", R"({"id": "d"})", BasicServerKey(kServerKey)).answered);
}

}  // namespace
}  // namespace devserver_test
