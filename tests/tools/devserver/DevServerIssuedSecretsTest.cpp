// The dev server's record of the secrets it issued or received: what a leak scan of a client
// run reads to know which values must not appear in the client's output, log or settings.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

namespace json = boost::json;

// The process id in the name keeps test processes that run at the same time out of each other's
// record. Within one process the path is the same for each test, so a test has to begin without
// the file an earlier one wrote.
std::filesystem::path RecordFile() {
  return std::filesystem::temp_directory_path() / ("qv-issued-secrets-" + std::to_string(::getpid()) + ".tsv");
}

devserver::DevServer::Options RecordingOptions() {
  devserver::DevServer::Options options = TestOptions();
  options.issuedSecretsFile = RecordFile();
  return options;
}

class DevServerIssuedSecrets : public DevServerFixture {
 protected:
  // The comma expression deletes a leftover record first and then yields the options. It sits in
  // the initializer because the base is constructed before this class's own constructor body runs.
  DevServerIssuedSecrets() : DevServerFixture((std::filesystem::remove(RecordFile()), RecordingOptions())) {}
  ~DevServerIssuedSecrets() override { std::filesystem::remove(RecordFile()); }

  // kind -> every value recorded under it.
  static std::map<std::string, std::set<std::string>> Recorded() {
    // Each line is split at its first tab, so "password<tab>First Pass1" goes under "password" and
    // a later tab would stay in the value. The sets fold repeats and drop the order of writing; a
    // file that cannot be opened gives an empty map.
    std::map<std::string, std::set<std::string>> kinds;
    std::ifstream in(RecordFile());
    std::string line;
    while (std::getline(in, line)) {
      const auto tab = line.find('\t');
      EXPECT_NE(tab, std::string::npos) << "a line without its kind: " << line;
      if (tab != std::string::npos) kinds[line.substr(0, tab)].insert(line.substr(tab + 1));
    }
    return kinds;
  }
  // A server function that must answer a status envelope of true.
  void Function(const SignedIn& user, const std::string& id, const json::object& payload) {
    const HttpResult result = Call(user, id, json::serialize(payload));
    EXPECT_EQ(result.status, 200u) << result.body;
    // The envelope is JSON text held in a string of the JSON response, so its quotes arrive
    // escaped. The text searched for includes those backslashes.
    EXPECT_NE(result.body.find("\\\"status\\\":true"), std::string::npos) << id << ": " << result.body;
  }
};

TEST_F(DevServerIssuedSecrets, EverySecretOfAGuestsUpgradeCodeAndPasswordChangeIsRecorded) {
  const SignedIn guest = SignInDevice("device-secret-1");
  // The upgrade has to come before "send_code", because the code is looked up below by the address
  // given here.
  Function(guest, "update_user_info_for_guest",
           {{"username", "RiderOne"}, {"email", "rider@example.com"}, {"password", "First Pass1"},
            {"verify_password", "First Pass1"}, {"referral", nullptr}});
  Function(guest, "send_code", {});
  const std::optional<std::string> code = server().MailCode("rider@example.com");
  ASSERT_TRUE(code);
  Function(guest, "change_password",
           {{"old_password", "First Pass1"}, {"new_password", "Second Pass2"}, {"verify_password", "Second Pass2"}});
  const SignedIn byEmail =
      ReadSession(SignInRaw("email", {{"email", "rider@example.com"}, {"password", "Second Pass2"}, {"create", false}}));

  const auto recorded = Recorded();
  // The whole map is compared, so an unexpected kind or value fails just as a missing one does.
  // "First Pass1" is sent three times but appears once, and the user name and address must not be
  // listed.
  const std::map<std::string, std::set<std::string>> expected = {
      {"device_id", {"device-secret-1"}},
      {"token", {guest.token, byEmail.token}},
      {"refresh_token", {guest.refreshToken, byEmail.refreshToken}},
      {"password", {"First Pass1", "Second Pass2"}},
      {"mail_code", {*code}},
  };
  EXPECT_EQ(recorded, expected);
}

TEST_F(DevServerIssuedSecrets, ARefreshedSessionsNewTokensAreRecordedToo) {
  const SignedIn guest = SignInDevice("device-secret-2");
  const SignedIn refreshed =
      ReadSession(Post("/v1/auth/refresh", {{"refresh_token", guest.refreshToken}}, BasicServerKey(kServerKey)));
  ASSERT_FALSE(refreshed.token.empty());

  const auto recorded = Recorded();
  // The tokens from before the refresh must still be listed beside the new ones.
  EXPECT_EQ(recorded.at("token"), (std::set<std::string>{guest.token, refreshed.token}));
  EXPECT_EQ(recorded.at("refresh_token"), (std::set<std::string>{guest.refreshToken, refreshed.refreshToken}));
}

}  // namespace
}  // namespace devserver_test
