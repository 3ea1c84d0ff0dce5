// The dev server's account functions over HTTP: a guest upgraded to an e-mail account, the
// e-mailed codes readable only through the test controls, the verification, the password
// change and reset, the registration, each rule refused as a status envelope, and the user
// info that follows the account's kind.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <optional>
#include <string>

#include "tests/support/CaseNames.h"
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

namespace json = boost::json;

// A function's reply cut down to what the tests compare. The defaults read as a refusal without a
// reason, which is what Read returns when a reply has no payload.
struct Envelope {
  bool status = false;
  std::string firstLine;
};

// Helpers shared by the account tests. Run calls a server function and decodes its envelope
// through Read, UserInfo decodes a reply that is plain data, and the e-mail helpers go through the
// sign-in and the code control instead of a function.
class DevServerAccounts : public DevServerFixture {
 protected:
  // The status envelope a function answered.
  Envelope Run(const SignedIn& user, const std::string& function, const json::object& payload) {
    return Read(Call(user, function, json::serialize(payload)));
  }
  Envelope Run(const SignedIn& user, const std::string& function) { return Read(Call(user, function)); }
  static Envelope Read(const HttpResult& result) {
    // A refused rule still answers HTTP 200; the refusal is in the envelope's status. A different
    // code here means that the call itself failed.
    EXPECT_EQ(result.status, 200u) << result.body;
    const json::value record = result.json();
    if (!record.is_object() || !record.as_object().contains("payload")) {
      // The failure is recorded without stopping, because the fatal assertions of GoogleTest can't
      // be used in a function that returns a value. The caller gets the default envelope and goes
      // on.
      ADD_FAILURE() << "no payload: " << result.body;
      return {};
    }
    // The reply is JSON inside JSON: the outer record holds the payload as a string, which has to
    // be parsed a second time to reach status and message.
    const json::value envelope = json::parse(record.as_object().at("payload").as_string());
    const json::array& lines = envelope.at("message").as_array();
    // Only the first message line is kept, and an empty list becomes "" so that index 0 is never
    // read from it.
    return {envelope.at("status").as_bool(), lines.empty() ? "" : std::string(lines[0].as_string())};
  }
  json::object UserInfo(const SignedIn& user) {
    const HttpResult result = Call(user, "get_user_info");
    // This payload is the user's data itself, with no status or message around it, so it bypasses
    // Read. A missing payload makes at() throw, which fails the test.
    return json::parse(result.json().at("payload").as_string()).as_object();
  }
  HttpResult SignInEmail(const std::string& email, const std::string& password) {
    // With create false a sign-in can't make the account it is looking for, so a 404 shows that
    // none exists.
    return SignInRaw("email", {{"email", email}, {"password", password}, {"create", false}});
  }
  // The password and its repetition are separate arguments so that a case can make them differ.
  // The sign-up and the guest upgrade take this same payload.
  static json::object Profile(const std::string& username, const std::string& email, const std::string& password,
                              const std::string& verify) {
    return {{"username", username}, {"email", email}, {"password", password}, {"verify_password", verify},
            {"referral", nullptr}};
  }
  // The code through the HTTP control, as a test outside the process reads it.
  std::optional<std::string> ControlCode(const std::string& email) {
    const HttpResult result = Post("/dev/mail-code", {{"email", email}}, "");
    // Any answer other than 200 reads as no code, so a missing code and a missing control look
    // alike here.
    if (result.status != 200u) return std::nullopt;
    return std::string(result.json().at("code").as_string());
  }
};

// One account is followed from guest to verified, and the steps build on each other: the upgrade
// supplies the address, the address receives the code, and the code makes the account active. The
// guest's session is used throughout, so the test also shows that it survives the upgrade.
TEST_F(DevServerAccounts, AGuestUpgradedVerifiesItsEmailWithTheCodeOnlyTheControlsShow) {
  const SignedIn guest = SignInDevice("device-1");
  EXPECT_TRUE(UserInfo(guest).at("is_guest").as_bool());

  const Envelope upgraded =
      Run(guest, "update_user_info_for_guest", Profile("NewRider", "new.rider@example.com", "Secret Pass1", "Secret Pass1"));
  EXPECT_TRUE(upgraded.status) << upgraded.firstLine;
  json::object info = UserInfo(guest);
  EXPECT_FALSE(info.at("is_guest").as_bool());
  EXPECT_EQ(info.at("status").as_string(), "NOT_VERIFIED");
  EXPECT_EQ(info.at("email").as_string(), "new.rider@example.com");
  EXPECT_EQ(info.at("username").as_string(), "NewRider");
  // The address is written with capitals here and was registered without them, so this also checks
  // that the sign-in ignores case.
  EXPECT_EQ(SignInEmail("New.Rider@example.com", "Secret Pass1").status, 200u) << "the e-mail signs in now";
  // The name and address are new and the passwords agree, which leaves the earlier upgrade as the
  // reason for the refusal.
  EXPECT_FALSE(Run(guest, "update_user_info_for_guest", Profile("OtherName", "x@example.com", "Secret Pass1",
                                                                "Secret Pass1"))
                   .status)
      << "an account upgrades once";

  EXPECT_EQ(server().MailCode("new.rider@example.com"), std::nullopt) << "no code before one is asked for";
  const Envelope sent = Run(guest, "send_code");
  EXPECT_TRUE(sent.status);
  EXPECT_EQ(sent.firstLine, "A verification code was sent to new.rider@example.com.");
  // The code was sent to the lower-case address and is asked for in capitals, so the lookup has to
  // ignore case too. This reads the server object directly, while ControlCode below has to find
  // the same code over HTTP.
  const std::optional<std::string> code = server().MailCode("NEW.RIDER@example.com");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->size(), 6u);
  for (char digit : *code) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digit)));
  EXPECT_EQ(sent.firstLine.find(*code), std::string::npos) << "the code is not in the reply";
  EXPECT_EQ(ControlCode("new.rider@example.com"), code);

  // A wrong guess comes first to show that it does not use the code up: the right one is still
  // accepted on the next line.
  EXPECT_FALSE(Run(guest, "verify_email", {{"verify_code", "not-it"}}).status);
  EXPECT_TRUE(Run(guest, "verify_email", {{"verify_code", *code}}).status);
  EXPECT_EQ(UserInfo(guest).at("status").as_string(), "ACTIVE");
  EXPECT_FALSE(Run(guest, "verify_email", {{"verify_code", *code}}).status) << "a code is used once";
  // Using the code also removes it from the controls, so a test can't pick up a spent one.
  EXPECT_EQ(server().MailCode("new.rider@example.com"), std::nullopt);
}

TEST_F(DevServerAccounts, TheCodeControlIsOnlyThereWithFaultsOnAndKnowsOnlyIssuedCodes) {
  // The fixture's own server has the control, and an address that was never sent a code gets error
  // code 5 from it. On the second server, started with faults off, the path itself is absent and
  // gives 404.
  EXPECT_EQ(Post("/dev/mail-code", {{"email", "nobody@example.com"}}, "").code(), 5);
  devserver::DevServer::Options options = TestOptions();
  options.faults = false;
  // Port 0 lets the system choose a free port, so this server can run beside the fixture's. The
  // number has to be read back with port() after Start.
  options.port = 0;
  devserver::DevServer quiet(options);
  quiet.Start();
  HttpResult result = Request(Endpoint{quiet.port(), ""}, "POST", "/dev/mail-code",
                              json::serialize(json::object{{"email", "nobody@example.com"}}));
  EXPECT_EQ(result.status, 404u);
}

// A rule the sign-up or the upgrade breaks: a status envelope false with the reason.
struct RuleCase {
  // Labels the case; the next four fields are the profile that gets sent.
  const char* name;
  const char* username;
  const char* email;
  const char* password;
  const char* verify;
  // The complete first line of the refusal, compared for equality, so a case fails if a different
  // rule answers first.
  const char* line;
};
QV_PRINT_CASE(RuleCase, c.name)

class DevServerProfileRules : public DevServerAccounts, public ::testing::WithParamInterface<RuleCase> {};

// Each broken rule is tried through both functions and must give the same message. Since a refusal
// changes nothing, the same guest session can serve both rounds, and the last check confirms that
// it is still a guest.
TEST_P(DevServerProfileRules, AreRefusedInTheEnvelopeAndMakeNoAccount) {
  const RuleCase& c = GetParam();
  const SignedIn throwaway = SignInDevice("device-2");
  // This account exists before any rule is tried, so that the two "taken" cases have an address
  // and a name to collide with. The other cases don't touch it.
  SignInRaw("email", {{"email", "taken@example.com"}, {"password", "Taken Pass1"}, {"username", "TakenName"}});
  for (const char* function : {"signup", "update_user_info_for_guest"}) {
    const Envelope refused = Run(throwaway, function, Profile(c.username, c.email, c.password, c.verify));
    EXPECT_FALSE(refused.status) << function;
    EXPECT_EQ(refused.firstLine, c.line) << function;
  }
  if (std::string(c.email) != "taken@example.com" && *c.email != '\0') {
    EXPECT_EQ(SignInEmail(c.email, c.password).status, 404u) << "no account was made";
  }
  EXPECT_TRUE(UserInfo(throwaway).at("is_guest").as_bool());
}

// Each row breaks one rule and keeps the other fields valid, so the expected line has a single
// cause. "Rider" has 5 characters, while "NewRider" has exactly 8 and so sits on the allowed side
// of the limit. "short" is repeated correctly to keep the mismatch rule out of it, and "takenname"
// differs from "TakenName" only in case, which still counts as taken.
INSTANTIATE_TEST_SUITE_P(
    Rules, DevServerProfileRules,
    ::testing::Values(RuleCase{"ShortUsername", "Rider", "rider@example.com", "Secret Pass1", "Secret Pass1",
                               "The username must have at least 8 characters."},
                      RuleCase{"NoAt", "NewRider", "rider.example.com", "Secret Pass1", "Secret Pass1",
                               "The e-mail address is not valid."},
                      RuleCase{"NoDomainDot", "NewRider", "rider@example", "Secret Pass1", "Secret Pass1",
                               "The e-mail address is not valid."},
                      RuleCase{"Empty", "NewRider", "", "Secret Pass1", "Secret Pass1",
                               "The e-mail address is not valid."},
                      RuleCase{"ShortPassword", "NewRider", "rider@example.com", "short", "short",
                               "The password must have at least 8 characters."},
                      RuleCase{"Mismatch", "NewRider", "rider@example.com", "Secret Pass1", "Secret Pass2",
                               "The passwords do not match."},
                      RuleCase{"TakenEmail", "NewRider", "taken@example.com", "Secret Pass1", "Secret Pass1",
                               "Email is already in use."},
                      RuleCase{"TakenName", "takenname", "free@example.com", "Secret Pass1", "Secret Pass1",
                               "Username is already in use."}),
    testing_support::CaseName());

// A sign-up is called with a guest's session but makes a separate account, unlike the upgrade,
// which turns the guest itself into one. Both sides are checked: the new account signs in under
// its own name, and the caller is still a guest.
TEST_F(DevServerAccounts, ARegistrationMakesAnEmailAccountThatSignsIn) {
  const SignedIn throwaway = SignInDevice("device-3");
  const Envelope made = Run(throwaway, "signup", Profile("NewRider", "New@Example.com", "Secret Pass1", "Secret Pass1"));
  EXPECT_TRUE(made.status) << made.firstLine;
  const SignedIn registered = ReadSession(SignInEmail("new@example.com", "Secret Pass1"));
  EXPECT_EQ(registered.username, "NewRider");
  EXPECT_EQ(UserInfo(registered).at("status").as_string(), "NOT_VERIFIED");
  EXPECT_TRUE(UserInfo(throwaway).at("is_guest").as_bool()) << "the throw-away device stays a guest";
}

TEST_F(DevServerAccounts, AResetCodeChangesThePasswordOfTheAccountItWasSentTo) {
  const SignedIn throwaway = SignInDevice("device-4");
  // The account to be reset belongs to a different user from the one asking, as with someone who
  // is signed out and only knows the address.
  ReadSession(SignInRaw("email", {{"email", "rider@example.com"}, {"password", "Old Pass1"}}));
  const Envelope unknown = Run(throwaway, "send_code_by_email", {{"email", "nobody@example.com"}});
  EXPECT_FALSE(unknown.status);
  EXPECT_EQ(unknown.firstLine, "No account uses this e-mail.");
  EXPECT_EQ(server().MailCode("nobody@example.com"), std::nullopt);

  EXPECT_TRUE(Run(throwaway, "send_code_by_email", {{"email", "rider@example.com"}}).status);
  const std::optional<std::string> code = server().MailCode("rider@example.com");
  ASSERT_TRUE(code);
  // The address is fixed, so the calls below vary only in the code and the two passwords.
  auto reset = [&](const std::string& verifyCode, const std::string& password, const std::string& again) {
    return Run(throwaway, "forgot_password",
               {{"verify_code", verifyCode}, {"new_password", password}, {"verify_password", again},
                {"email", "rider@example.com"}});
  };
  // The code is right and only the passwords differ. The refusal must leave the code usable, since
  // the successful reset further down sends the same one.
  EXPECT_EQ(reset(*code, "New Pass1", "New Pass2").firstLine, "The passwords do not match.");
  // The wrong code must never equal the real one by chance: if the server issued "000000" the test
  // sends "111111", otherwise it sends "000000".
  EXPECT_EQ(reset("000000" == *code ? "111111" : "000000", "New Pass1", "New Pass1").firstLine,
            "The code is not valid.");
  EXPECT_TRUE(reset(*code, "New Pass1", "New Pass1").status);
  EXPECT_EQ(SignInEmail("rider@example.com", "New Pass1").status, 200u);
  // An account that exists but gets the wrong password answers 401, not the 404 of an unknown
  // address, so this shows that the old password was replaced.
  EXPECT_EQ(SignInEmail("rider@example.com", "Old Pass1").status, 401u);
  EXPECT_FALSE(reset(*code, "Other Pass1", "Other Pass1").status) << "a code is used once";
}

TEST_F(DevServerAccounts, APasswordChangeNeedsTheCurrentPassword) {
  const SignedIn rider = ReadSession(SignInRaw("email", {{"email", "rider@example.com"}, {"password", "Old Pass1"}}));
  auto change = [&](const std::string& old, const std::string& password, const std::string& again) {
    return Run(rider, "change_password", {{"old_password", old}, {"new_password", password}, {"verify_password", again}});
  };
  // The first call has a valid new password and a wrong current one, the second the reverse, so
  // each message is tied to its own rule. Neither changes anything, which is why "Old Pass1" still
  // works in the third.
  EXPECT_EQ(change("Wrong Pass", "New Pass1", "New Pass1").firstLine, "The current password is wrong.");
  EXPECT_EQ(change("Old Pass1", "short", "short").firstLine, "The password must have at least 8 characters.");
  EXPECT_TRUE(change("Old Pass1", "New Pass1", "New Pass1").status);
  EXPECT_EQ(SignInEmail("rider@example.com", "New Pass1").status, 200u);
  const SignedIn guest = SignInDevice("device-5");
  // The old password is sent empty, as a guest has none. It must not count as a match, or a guest
  // could set a password without ever giving an e-mail.
  EXPECT_EQ(Run(guest, "change_password", {{"old_password", ""}, {"new_password", "New Pass1"},
                                           {"verify_password", "New Pass1"}})
                .firstLine,
            "The current password is wrong.")
      << "a guest has no password to change";
  // The guest was never upgraded, so there is no address to send a code to and the function says
  // so in the envelope.
  EXPECT_EQ(Run(guest, "send_code").firstLine, "This account has no e-mail.");
}

}  // namespace
}  // namespace devserver_test
