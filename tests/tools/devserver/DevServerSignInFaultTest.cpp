// Sign-in faults ("auth/<kind>") and the open device sign-in that the game's start-up check
// and first guest sign-in rely on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseNames.h"
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// The session tests expect this same text, with 404 and code 5, for unknown paths, so a refusal
// built from it looks like a server that lacks the endpoint.
constexpr const char* kNotFound = "Requested resource was not found.";

using DevServerSignInFault = DevServerFixture;

// A body that isn't a JSON object, or whose token is absent or not a string, counts as no session.
// The pointer from if_contains points into json, so json has to stay alive until the return.
bool HoldsSession(const HttpResult& result) {
  const boost::json::value json = result.json();
  const boost::json::value* token = json.is_object() ? json.as_object().if_contains("token") : nullptr;
  return token != nullptr && token->is_string();
}

// The known device signs in before the fault is set, as afterwards it would be refused too. The
// fault is set without a count, so it holds for both ids in the loop until it is cleared.
TEST_F(DevServerSignInFault, ARefusalSetForDeviceSignInsRefusesThemAndNothingElse) {
  SignInDevice("known-device", "ann");
  // Set over the wire, as a test outside the process would.
  ASSERT_EQ(Post("/dev/faults",
                 {{"function", "auth/device"},
                  {"mode", "refuse"},
                  {"status", 404},
                  {"code", 5},
                  {"message", kNotFound}},
                 "")
                .status,
            200u);

  // One id has an account and the other has none, and create is true for both. Equal answers show
  // that the fault decides before any account is looked up or made.
  for (const char* id : {"known-device", "never-seen"}) {
    SCOPED_TRACE(id);
    const HttpResult refused = SignInRaw("device", {{"id", id}, {"username", "Guest"}, {"create", true}});
    EXPECT_EQ(refused.status, 404u);
    EXPECT_EQ(refused.code(), 5);
    EXPECT_EQ(refused.message(), kNotFound);
  }
  // The other sign-ins and the server functions are untouched.
  EXPECT_EQ(SignInRaw("email", {{"email", "bo@example.com"}, {"password", "s3cret!"}}).status, 200u);
  EXPECT_EQ(SignInRaw("playgames", {{"player_id", "g-7"}}).status, 200u);

  EXPECT_EQ(Post("/dev/faults/clear", {}, "").status, 200u);
  // create is false here, so the 200 also shows that the account made before the fault is still
  // there.
  EXPECT_EQ(SignInRaw("device", {{"id", "known-device"}, {"create", false}}).status, 200u);
}

TEST_F(DevServerSignInFault, TheServerKeyIsCheckedBeforeTheFaultAndACountedFaultRunsOut) {
  // Times(1) lets the fault hit one call. The request with the wrong key comes first and must not
  // use it up: if it did, the next sign-in would get a session instead of the refusal.
  server().SetFault("auth/device", devserver::Fault::Refuse(404, 5, kNotFound).Times(1));
  const HttpResult wrongKey =
      Request(endpoint(), "POST", "/v1/auth/device", R"({"id": "d-1"})", BasicServerKey("nope"));
  EXPECT_EQ(wrongKey.status, 401u) << "a caller without the key learns nothing of the fault";

  EXPECT_EQ(SignInRaw("device", {{"id", "d-1"}}).message(), kNotFound);
  // The same id now gets through, and created is true because the refused call left nothing
  // behind.
  const SignedIn after = ReadSession(SignInRaw("device", {{"id", "d-1"}}));
  EXPECT_TRUE(after.created) << "the refused call made no account";
}

// For a case with answered set to false, status and session aren't compared, so the values in such
// a row are mere fillers.
struct SignInFaultCase {
  const char* name;
  devserver::Fault fault;
  bool answered;
  unsigned status;
  bool session;  // the answer holds a session
};
QV_PRINT_CASE(SignInFaultCase, c.name)

class DevServerSignInFaultModes : public DevServerFixture,
                                  public ::testing::WithParamInterface<SignInFaultCase> {};

TEST_P(DevServerSignInFaultModes, AnswerAsTheModeSays) {
  const SignInFaultCase& c = GetParam();
  server().SetFault("auth/apple", c.fault);
  const HttpResult result = SignInRaw("apple", {{"token", "apple-1"}});
  EXPECT_EQ(result.answered, c.answered);
  // A dropped call has no answer, so there is no status or body to check.
  if (!c.answered) return;
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(HoldsSession(result), c.session);
}

// Delay still ends in a normal session. Empty, Malformed and a token of the wrong type come with
// status 200 but hold no usable session, so a client can't rely on the status alone. Asking for a
// wrong type in "level" expects a 500 instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, DevServerSignInFaultModes,
    ::testing::Values(
        SignInFaultCase{"Delay", devserver::Fault::Delay(20), true, 200u, true},
        SignInFaultCase{"Drop", devserver::Fault::Of(devserver::FaultMode::Drop), false, 0u, false},
        SignInFaultCase{"Empty", devserver::Fault::Of(devserver::FaultMode::Empty), true, 200u, false},
        SignInFaultCase{"Malformed", devserver::Fault::Of(devserver::FaultMode::Malformed), true, 200u,
                        false},
        SignInFaultCase{"WrongTypeToken", devserver::Fault::WrongType("token"), true, 200u, false},
        SignInFaultCase{"WrongTypeUnknownField", devserver::Fault::WrongType("level"), true, 500u, false}),
    testing_support::CaseName());

class DevServerUnknownDevices : public DevServerFixture {
 protected:
  DevServerUnknownDevices() : DevServerFixture(Options()) {}
  // This has to be static: it runs while the arguments for the base constructor are evaluated,
  // before the base part of the object exists.
  static devserver::DevServer::Options Options() {
    devserver::DevServer::Options options = TestOptions();
    options.signInUnknownDevices = true;
    return options;
  }
};

// Ids 1111 and 2222 both ask for "Guest" with create false, and both get an account of their own
// under different names. The third call repeats 1111 and must find the first account instead of
// making another.
TEST_F(DevServerUnknownDevices, ANeverSeenDeviceSignsInWithoutCreateUnderAFreeName) {
  const SignedIn first =
      ReadSession(SignInRaw("device", {{"id", "1111"}, {"username", "Guest"}, {"create", false}}));
  EXPECT_TRUE(first.created);
  EXPECT_FALSE(first.username.empty());
  // Every throw-away device asks for "Guest"; the second one must not collide with the first.
  const SignedIn second =
      ReadSession(SignInRaw("device", {{"id", "2222"}, {"username", "Guest"}, {"create", false}}));
  EXPECT_TRUE(second.created);
  EXPECT_NE(second.userId, first.userId);
  EXPECT_NE(second.username, first.username);

  const SignedIn again =
      ReadSession(SignInRaw("device", {{"id", "1111"}, {"username", "Guest"}, {"create", false}}));
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.userId, first.userId);
}

// The option applies to device ids alone. Email, Play Games and Apple sign-ins without create
// still expect 404 for an unknown identity.
TEST_F(DevServerUnknownDevices, OtherIdentitiesStillNeedCreate) {
  for (const auto& [kind, body] :
       {std::pair{"email", boost::json::object{{"email", "c@example.com"}, {"password", "pw"}}},
        std::pair{"playgames", boost::json::object{{"player_id", "g-1"}}},
        std::pair{"apple", boost::json::object{{"token", "a-1"}}}}) {
    SCOPED_TRACE(kind);
    // The loop binding is const, so the body is copied before create is added.
    boost::json::object request = body;
    request["create"] = false;
    const HttpResult result = SignInRaw(kind, request);
    EXPECT_EQ(result.status, 404u);
    EXPECT_EQ(result.message(), "User account not found.");
  }
}

}  // namespace
}  // namespace devserver_test
