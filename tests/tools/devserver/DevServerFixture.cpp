/*
 * Runs a dev server for the life of each test and wraps the requests tests share. The constructor
 * starts the server and stores its port in the endpoint that the HTTP and socket helpers send to.
 * Signing in uses the server key and yields a SignedIn, whose token then authorizes function calls
 * and sockets, so a test signs in first.
 */
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {

// A missing key and a value that is no string both give an empty string. A test that must tell
// these from a real empty string checks contains first.
std::string Text(const boost::json::object& object, const char* key) {
  const boost::json::value* value = object.if_contains(key);
  return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

namespace {

// Answers -1 for a missing key or a value not held as int64, such as a fraction or a quoted
// number.
std::int64_t Number(const boost::json::object& object, const char* key) {
  const boost::json::value* value = object.if_contains(key);
  return value != nullptr && value->is_int64() ? value->as_int64() : -1;
}

}  // namespace

// Uses EXPECT and ADD_FAILURE because gtest's ASSERT macros need a function returning void. The
// calling test therefore goes on after a failure, with whatever members could be read.
SignedIn ReadSession(const HttpResult& result) {
  EXPECT_EQ(result.status, 200u) << result.body;
  const boost::json::value json = result.json();
  const boost::json::object* object = json.if_object();
  if (object == nullptr) {
    ADD_FAILURE() << "not a session: " << result.body;
    return {};
  }
  SignedIn session;
  session.token = Text(*object, "token");
  session.refreshToken = Text(*object, "refresh_token");
  session.userId = Text(*object, "user_id");
  session.username = Text(*object, "username");
  // The checks run left to right, so at() and as_bool() are not reached for a missing key or
  // another kind, where they would throw.
  session.created = object->contains("created") && object->at("created").is_bool() && object->at("created").as_bool();
  session.createTime = Number(*object, "create_time");
  session.expireTime = Number(*object, "expire_time");
  session.refreshExpireTime = Number(*object, "refresh_expire_time");
  return session;
}

devserver::DevServer::Options TestOptions() {
  devserver::DevServer::Options options;
  options.faults = true;
  options.serverKey = kServerKey;
  return options;
}

DevServerFixture::DevServerFixture(devserver::DevServer::Options options) : server_(std::move(options)) {
  server_.Start();
  endpoint_.port = server_.port();
}

// Members of a derived fixture are destroyed before this runs, while the server is still up.
DevServerFixture::~DevServerFixture() { server_.Stop(); }

HttpResult DevServerFixture::Post(const std::string& target, const boost::json::object& body,
                                  const std::string& authorization) {
  return Request(endpoint_, "POST", target, boost::json::serialize(body), authorization);
}

HttpResult DevServerFixture::Get(const std::string& target, const std::string& authorization) {
  return Request(endpoint_, "GET", target, "", authorization);
}

HttpResult DevServerFixture::SignInRaw(const std::string& kind, const boost::json::object& body) {
  return Post("/v1/auth/" + kind, body, BasicServerKey(kServerKey));
}

SignedIn DevServerFixture::SignInDevice(const std::string& deviceId, const std::string& username, bool create) {
  return ReadSession(SignInRaw("device", {{"id", deviceId}, {"username", username}, {"create", create}}));
}

HttpResult DevServerFixture::Call(const SignedIn& user, const std::string& functionId,
                                  const std::optional<std::string>& payload) {
  boost::json::object body;
  // An empty string is still sent as a payload; with nullopt the member is left out and the body
  // is an empty object.
  if (payload) body["payload"] = *payload;
  return Post("/v1/rpc/" + functionId, body, Bearer(user.token));
}

std::unique_ptr<TestSocket> DevServerFixture::OpenSocket(const SignedIn& user, bool appearOnline) {
  auto socket = TestSocket::Open(endpoint_, Bearer(user.token),
                                 std::string("?status=") + (appearOnline ? "true" : "false") + "&lang=en");
  EXPECT_NE(socket, nullptr) << "the socket did not open";
  if (!socket) return socket;
  // The server registers a socket just after its handshake; an answered request proves it did.
  socket->Send({{"cid", "opened"}, {"channel_leave", {{"channel_id", "2.none"}}}});
  EXPECT_TRUE(socket->NextWith("cid"));
  return socket;
}

}  // namespace devserver_test
