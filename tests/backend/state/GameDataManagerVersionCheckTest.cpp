// The game-data holder's start-up duties: the environment choice at creation and the
// version check one second of unscaled time after its first frame, over the scripted fake
// client. The version reply starts from the dev server's fixture.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "platform/engine/Time.h"
#include "tests/backend/records/FixtureReply.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/SavedEndpoints.h"

namespace {
using engine::GameObject;

// The three environment blocks with values that tell them apart, and the current block with
// none of them; every endpoint field is put back after the test.
class EndpointSettingsGuard {
 public:
  // Each block's values carry the block's name and its own port, so the text of the current
  // settings tells which block was copied. The ports 1001 to 1003 must agree with those in
  // BlockText.
  EndpointSettingsGuard() {
    SetBlock("main", Constant::backend_host_mainnet, Constant::backend_port_mainnet,
             Constant::backend_serverKey_mainnet, Constant::accountPageURL_mainnet,
             Constant::shopPageURL_mainnet, Constant::heroPageURL_mainnet, 1001);
    SetBlock("test", Constant::backend_host_test, Constant::backend_port_test,
             Constant::backend_serverKey_test, Constant::accountPageURL_test, Constant::shopPageURL_test,
             Constant::heroPageURL_test, 1002);
    SetBlock("dev", Constant::backend_host_dev, Constant::backend_port_dev, Constant::backend_serverKey_dev,
             Constant::accountPageURL_dev, Constant::shopPageURL_dev, Constant::heroPageURL_dev, 1003);
    // SetBlock does not take the scheme, so the three schemes are set here, in the "-scheme" form
    // that BlockText expects.
    Constant::backend_scheme_mainnet = "main-scheme";
    Constant::backend_scheme_test = "test-scheme";
    Constant::backend_scheme_dev = "dev-scheme";
    // Gives the current block values that belong to no environment, so a test can tell "nothing
    // was copied" from any real choice.
    SetCurrent("untouched");
  }
  static void SetCurrent(const std::string& name) {
    Constant::backend_scheme = name;
    Constant::backend_host = name;
    Constant::backend_port = 1;
    Constant::backend_serverKey = name;
    Constant::accountPageURL = name;
    Constant::shopPageURL = name;
    Constant::heroPageURL = name;
  }
  // "<scheme> <host>:<port> <key> <account> <shop> <hero>" of the current block.
  static std::string Current() {
    return Constant::backend_scheme + " " + Constant::backend_host + ":" +
           std::to_string(Constant::backend_port) + " " + Constant::backend_serverKey + " " +
           Constant::accountPageURL + " " + Constant::shopPageURL + " " + Constant::heroPageURL;
  }
  // Rebuilds the expected text by the rule the constructor used. For "test" it gives "test-scheme
  // test-host:1002 test-key test-account test-shop test-hero". Any name other than main, test and
  // untouched gets port 1003, so only the known block names make sense here.
  static std::string BlockText(const std::string& name) {
    if (name == "untouched") return "untouched untouched:1 untouched untouched untouched untouched";
    const int port = name == "main" ? 1001 : name == "test" ? 1002 : 1003;
    return name + "-scheme " + name + "-host:" + std::to_string(port) + " " + name + "-key " + name +
           "-account " + name + "-shop " + name + "-hero";
  }

 private:
  // The fields come in as non-const references, so these assignments change the static settings in
  // Constant themselves.
  static void SetBlock(const std::string& name, std::string& host, int& port, std::string& key,
                       std::string& account, std::string& shop, std::string& hero, int portValue) {
    host = name + "-host";
    port = portValue;
    key = name + "-key";
    account = name + "-account";
    shop = name + "-shop";
    hero = name + "-hero";
  }
  testing_support::SavedEndpoints saved_;  // made before the constructor's body changes them
};

// The order main, test, dev matters, because the tests fill this by position: {false, true, false}
// means test only.
struct Flags {
  bool main = false;
  bool test = false;
  bool dev = false;
};

// Puts one fake client behind the gateway and counts the update events. The client factory and the
// event are static and outlive a single test, so the constructor takes them over and the
// destructor hands them back.
class StartUpHolder : public testing_support::EngineTest {
 protected:
  StartUpHolder() {
    savedFactory = BackendConnection::clientFactory();
    // Whatever endpoint is asked for, the same fake client is returned. The endpoint is only
    // written down, so a test can see how often a client was built and from which settings.
    BackendConnection::clientFactory() = [this](const std::string& scheme, const std::string& host, int port,
                                                const std::string& key) {
      clientEndpoints.push_back(scheme + " " + host + ":" + std::to_string(port) + " " + key);
      return client;
    };
    // The event is static, so listeners left from elsewhere are dropped before this fixture adds
    // its own.
    GameDataManager::IsAndroidUpdate.RemoveAllListeners();
    updateListener = GameDataManager::IsAndroidUpdate.AddListener([this] { ++androidUpdates; });
  }
  // Both lambdas hold a pointer to this fixture. Leaving either one registered would let a later
  // test call into a destroyed object.
  ~StartUpHolder() override {
    GameDataManager::IsAndroidUpdate.RemoveListener(updateListener);
    BackendConnection::clientFactory() = savedFactory;
  }

  // The holder as the home scene brings it: its flags are set before its creation hook runs.
  GameDataManager* MakeHolder(Flags flags) {
    auto* go = GameObject::Create("GameDataManager");
    // While the object is inactive, adding the component does not run its creation hook.
    // SetActive(true) runs it, so the flags have to be written between the two calls. Setting them
    // later would leave the environment choice to the default values.
    go->SetActive(false);
    auto* made = go->AddComponent<GameDataManager>();
    made->isMainnet = flags.main;
    made->isTest = flags.test;
    made->isDev = flags.dev;
    go->SetActive(true);
    return made;
  }
  // The holder and the gateway of the home scene, through their first frame.
  void StartHome(Flags flags, const std::string& appVersion = "1.0.0") {
    holder = MakeHolder(flags);
    // The version can be set after creation because it is needed only when the check compares,
    // about a second after the first frame.
    holder->buildVersion = appVersion;
    // The gateway comes after the holder, whose creation has by then copied the chosen block. The
    // first frame then builds the client from those settings.
    gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
  }
  // Runs to well past the check and lets its sign-in and call complete.
  void RunCheck() { RunFor(1.5); }

  // The fixture's version reply with some members replaced.
  static std::string VersionReply(const std::string& android, const std::string& androidTest, int env,
                                  const std::string& ios = "1.0.0", const std::string& iosTest = "0.0.0") {
    // Starting from the whole fixture keeps every other member as the server sends it, so only the
    // values under test differ.
    boost::json::value reply = boost::json::parse(fixture_reply::FixtureReply("get_lastest_version"));
    boost::json::object& data = reply.at("data").as_object();
    data["android"] = android;
    data["ios"] = ios;
    // at() throws when a member is absent, so a fixture that lost its test environment stops the
    // test here instead of quietly gaining a new, half-filled object.
    boost::json::object& config = data.at("config").as_object();
    config.at("android").at("testEnvironment").as_object()["version"] = androidTest;
    config.at("android").at("testEnvironment").as_object()["env"] = env;
    config.at("ios").at("testEnvironment").as_object()["version"] = iosTest;
    return boost::json::serialize(reply);
  }
  Flags HolderFlags() const { return {holder->isMainnet, holder->isTest, holder->isDev}; }

  // Declared before the other members, so the endpoint settings are already prepared when the
  // fixture's constructor body runs, and are put back after the other members are gone.
  EndpointSettingsGuard endpoints;
  // Shared with the gateway through the factory, so replies scripted here are the ones the gateway
  // receives, and its calls can be read back here.
  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  std::vector<std::string> clientEndpoints;
  engine::ListenerId updateListener = 0;
  int androidUpdates = 0;
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
};

// EXPECT_EQ needs this to compare flags, and the stream operator below makes a mismatch readable,
// for example "main:0 test:1 dev:0".
bool operator==(const Flags& a, const Flags& b) {
  return a.main == b.main && a.test == b.test && a.dev == b.dev;
}
std::ostream& operator<<(std::ostream& out, const Flags& f) {
  return out << "main:" << f.main << " test:" << f.test << " dev:" << f.dev;
}

// ---- the environment choice ----

struct EnvironmentCase {
  const char* name;
  Flags flags;
  const char* block;  // the block the current settings hold afterwards
};
QV_PRINT_CASE(EnvironmentCase, c.name)

class EnvironmentChoice : public StartUpHolder, public ::testing::WithParamInterface<EnvironmentCase> {};

// With several flags set, main wins over test and test over dev, so {true, true, true} gives the
// main block. With no flag set nothing is copied, and the client is built from the "untouched"
// values.
TEST_P(EnvironmentChoice, CopiesTheBlockOfTheFirstFlagSetAtCreation) {
  MakeHolder(GetParam().flags);
  EXPECT_EQ(EndpointSettingsGuard::Current(), EndpointSettingsGuard::BlockText(GetParam().block));
  // The gateway's first frame builds its client from what was copied.
  GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
  Step();
  ASSERT_EQ(clientEndpoints.size(), 1u);
  EXPECT_EQ(clientEndpoints[0], Constant::backend_scheme + " " + Constant::backend_host + ":" +
                                    std::to_string(Constant::backend_port) + " " +
                                    Constant::backend_serverKey);
}

INSTANTIATE_TEST_SUITE_P(Flags, EnvironmentChoice,
                         ::testing::Values(EnvironmentCase{"Main", {true, false, false}, "main"},
                                           EnvironmentCase{"Test", {false, true, false}, "test"},
                                           EnvironmentCase{"Dev", {false, false, true}, "dev"},
                                           EnvironmentCase{"MainBeforeTheRest", {true, true, true}, "main"},
                                           EnvironmentCase{"TestBeforeDev", {false, true, true}, "test"},
                                           EnvironmentCase{"None", {false, false, false}, "untouched"}),
                         testing_support::CaseName());

// The second holder has the main flag while the settings read "switched", so a second choice would
// show up as the main block. The expected text is written out because BlockText knows no such name
// and would answer with port 1003.
TEST_F(StartUpHolder, TheCopyAReloadBringsDoesNotChooseAgain) {
  GameDataManager* live = MakeHolder({false, true, false});
  EndpointSettingsGuard::SetCurrent("switched");
  GameDataManager* copy = MakeHolder({true, false, false});
  EXPECT_EQ(EndpointSettingsGuard::Current(), "switched switched:1 switched switched switched switched");
  Step();
  EXPECT_EQ(GameDataManager::Instance(), live);
  EXPECT_NE(copy, live);
}

// ---- when the check runs ----

class CheckTiming : public StartUpHolder, public ::testing::WithParamInterface<float> {};

TEST_P(CheckTiming, RunsOnceOneUnscaledSecondAfterTheFirstFrame) {
  // The scales separate real time from game time. A wait in scaled time would never end at 0 and
  // would end after a quarter of a second at 4, which the check at 0.98 would catch.
  engine::Time::SetTimeScale(GetParam());
  StartHome({true, false, false});
  // The two runs lie on either side of the one-second mark: 0.98 is still before it, and 0.98 +
  // 0.05 = 1.03 is past it.
  RunFor(0.98);
  EXPECT_TRUE(client->signIns().empty()) << "not before one second";
  RunFor(0.05);
  ASSERT_EQ(client->signIns().size(), 1u);
  // Five more seconds give a repeating check several chances to show itself, and let the version
  // call follow the sign-in before it is counted.
  RunFor(5.0);
  EXPECT_EQ(client->signIns().size(), 1u) << "once only";
  ASSERT_EQ(client->rpcCalls().size(), 1u);
  EXPECT_EQ(client->rpcCalls()[0].id, "get_lastest_version");
}

// Test names may not contain a dot, so the scale is cut to a whole number, giving "Scale1" and
// "Scale4".
INSTANTIATE_TEST_SUITE_P(TimeScales, CheckTiming, ::testing::Values(1.0f, 0.0f, 4.0f),
                         [](const ::testing::TestParamInfo<float>& param) {
                           return param.param == 0.0f ? std::string("Paused")
                                                      : "Scale" + std::to_string(int(param.param));
                         });

TEST_F(StartUpHolder, SignsInAsAThrowAwayGuestDeviceWithoutCreation) {
  StartHome({true, false, false});
  RunCheck();
  ASSERT_EQ(client->signIns().size(), 1u);
  const testing_support::FakeClient::SignIn& signIn = client->signIns()[0];
  EXPECT_EQ(signIn.method, "device");
  EXPECT_EQ(signIn.id.size(), 16u);
  // Finding no character outside 0 to 9 means that all sixteen are digits.
  EXPECT_EQ(signIn.id.find_first_not_of("0123456789"), std::string::npos) << signIn.id;
  EXPECT_EQ(signIn.username, "Guest");
  // The sign-in must not ask the server to create an account for this device.
  EXPECT_FALSE(signIn.create);
  EXPECT_FALSE(LogContains(signIn.id)) << "the device id is not logged";
}

TEST_F(StartUpHolder, AReloadOfTheHomeSceneDoesNotCheckAgain) {
  engine().RegisterScene(
      "Game", [](engine::Scene&) { GameObject::Create("GameDataManager")->AddComponent<GameDataManager>(); });
  StartHome({true, false, false});
  RunCheck();
  engine::SceneManager::LoadScene("Game");
  // Three seconds is well beyond the one-second wait, so a check started by the reloaded scene's
  // holder would have added a second sign-in by now.
  RunFor(3.0);
  EXPECT_EQ(client->signIns().size(), 1u);
}

// ---- the session the check signs in with ----

enum class PlayerSignIn { Never, BeforeTheCheck, WhileTheCheckSignsIn };

const char* SignInName(PlayerSignIn when) {
  switch (when) {
    case PlayerSignIn::Never:
      return "NoPlayer";
    case PlayerSignIn::BeforeTheCheck:
      return "PlayerFirst";
    case PlayerSignIn::WhileTheCheckSignsIn:
      return "PlayerMeanwhile";
  }
  // Reached only by a value outside the three enumerators, since each of those returns inside the
  // switch.
  return "";
}
QV_PRINT_CASE(PlayerSignIn, SignInName(c))

class CheckSession : public StartUpHolder, public ::testing::WithParamInterface<PlayerSignIn> {};

// The check signs in as a device and makes its call with that session in every case. The gateway
// takes the device session only if it holds none when the sign-in completes, so the test has to
// cover a player who arrives before the check and one who arrives during its sign-in.
TEST_P(CheckSession, IsStoredOnlyWhenTheGatewayHoldsNoneAndAsksWithItsOwn) {
  client->ReplyTo("get_lastest_version", fixture_reply::FixtureReply("get_lastest_version"));
  net::Session device;
  device.UserId = "device-user";
  device.AuthToken = "device-auth";
  device.RefreshToken = "device-refresh";
  client->SignInAs(device);
  auto player = std::make_shared<net::Session>();
  player->UserId = "player";
  StartHome({true, false, false});
  // The gateway exists only after StartHome, which runs a single frame, so there is still time to
  // place the player's session ahead of the check.
  if (GetParam() == PlayerSignIn::BeforeTheCheck) {
    gateway->Session = player;
    gateway->authToken = "player-auth";
    gateway->refreshToken = "player-refresh";
  }
  // Stops as soon as the sign-in request is seen and before its answer has been handled. This is
  // the gap in which the player's own sign-in can overtake the check, so testing for a session
  // only before the request would not be enough.
  ASSERT_TRUE(RunUntil([&] { return !client->signIns().empty(); }, 2.0));
  if (GetParam() == PlayerSignIn::WhileTheCheckSignsIn) {
    ASSERT_TRUE(client->rpcCalls().empty()) << "the sign-in is still on its way";
    gateway->Session = player;
    gateway->authToken = "player-auth";
    gateway->refreshToken = "player-refresh";
  }
  ASSERT_TRUE(RunUntil([&] { return !client->rpcCalls().empty(); }, 2.0));
  // RunUntil returns as soon as the call is recorded. The extra tenth of a second lets the reply
  // arrive and be stored before the version is read below.
  RunFor(0.1);

  ASSERT_NE(client->rpcCalls()[0].session, nullptr);
  EXPECT_EQ(client->rpcCalls()[0].session->UserId, "device-user") << "the check asks with its own session";
  if (GetParam() == PlayerSignIn::Never) {
    // The very session the check signed in with is expected in the gateway, along with both of its
    // tokens.
    EXPECT_EQ(gateway->Session, client->rpcCalls()[0].session);
    EXPECT_EQ(gateway->authToken, "device-auth");
    EXPECT_EQ(gateway->refreshToken, "device-refresh");
  } else {
    EXPECT_EQ(gateway->Session, player) << "the player keeps the session they signed in with";
    EXPECT_EQ(gateway->authToken, "player-auth");
    EXPECT_EQ(gateway->refreshToken, "player-refresh");
  }
  EXPECT_EQ(holder->lastestVersion->data.android, "1.0.0");
}

INSTANTIATE_TEST_SUITE_P(Player, CheckSession,
                         ::testing::Values(PlayerSignIn::Never, PlayerSignIn::BeforeTheCheck,
                                           PlayerSignIn::WhileTheCheckSignsIn),
                         [](const ::testing::TestParamInfo<PlayerSignIn>& param) {
                           return std::string(SignInName(param.param));
                         });

// ---- the comparison: the update event and the environment switch ----

struct SwitchCase {
  const char* name;
  const char* app;
  const char* android;
  const char* androidTest;
  // Selects the environment when the app is older than the test version. In the cases below 0
  // leads to main, 1 to test and 3 to dev, while 2 and 7 clear all flags and copy nothing.
  int env;
  int updates;        // IsAndroidUpdate raised this often
  Flags flags;        // the holder's flags afterwards (it starts with main only)
  const char* block;  // the current settings afterwards
  const char* log;    // "" for no "Is ..." line
};
QV_PRINT_CASE(SwitchCase, c.name)

class VersionComparison : public StartUpHolder, public ::testing::WithParamInterface<SwitchCase> {};

// Two comparisons are made from one reply and do not depend on each other: app against android
// decides the event, and app against androidTest decides the switch. Every case starts with the
// main flag, so a row that expects main with an empty log means that no switch took place.
TEST_P(VersionComparison, RaisesTheUpdateAndSwitchesTheEnvironmentAsTheVersionsSay) {
  const SwitchCase& c = GetParam();
  client->ReplyTo("get_lastest_version", VersionReply(c.android, c.androidTest, c.env));
  StartHome({true, false, false}, c.app);
  RunCheck();

  EXPECT_EQ(androidUpdates, c.updates);
  EXPECT_EQ(HolderFlags(), c.flags);
  EXPECT_EQ(EndpointSettingsGuard::Current(), EndpointSettingsGuard::BlockText(c.block));
  // All three lines are tested in each case, so an additional switch would fail as well as a wrong
  // one. An empty log entry matches none of them and therefore requires that all three are absent.
  for (const char* line : {"Is test", "Is dev", "Is main"}) {
    EXPECT_EQ(LogContains(line), std::string(c.log) == line) << line;
  }
  // The client was built once, on the gateway's first frame, and keeps its endpoint.
  ASSERT_EQ(clientEndpoints.size(), 1u);
  EXPECT_EQ(clientEndpoints[0], "main-scheme main-host:1001 main-key");
  EXPECT_FALSE(LogContains("Uncaught error")) << "the check ran to its end";
}

// Only a strictly older app triggers anything; equal versions do nothing. Parts compare as
// numbers: "1.0.10" is newer than "1.0.9", although a text comparison would say the opposite. A
// missing part counts as older, so "1.0" is behind "1.0.0". In BothAtOnce, 1.0.5 is behind 1.1,
// which raises the event once, and behind 1.0.6 with env 3, which switches to dev. The rows that
// clear every flag still expect the main block, because the settings copied at creation stay in
// place.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionComparison,
    ::testing::Values(
        SwitchCase{"OlderThanAndroid", "1.0.5", "1.0.6", "1.0.0", 1, 1, {true, false, false}, "main", ""},
        SwitchCase{"SameAsAndroid", "1.0.6", "1.0.6", "1.0.0", 1, 0, {true, false, false}, "main", ""},
        SwitchCase{"NewerThanAndroid", "1.0.10", "1.0.9", "1.0.0", 1, 0, {true, false, false}, "main", ""},
        SwitchCase{"ShorterIsOlder", "1.0", "1.0.0", "0.9", 1, 1, {true, false, false}, "main", ""},
        SwitchCase{"OlderThanTestGoesToTest",
                   "1.0.5",
                   "1.0.5",
                   "1.0.6",
                   1,
                   0,
                   {false, true, false},
                   "test",
                   "Is test"},
        SwitchCase{
            "OlderThanTestGoesToDev", "1.0.5", "1.0.5", "1.0.6", 3, 0, {false, false, true}, "dev", "Is dev"},
        SwitchCase{"OlderThanTestGoesToMain",
                   "1.0.5",
                   "1.0.5",
                   "1.0.6",
                   0,
                   0,
                   {true, false, false},
                   "main",
                   "Is main"},
        SwitchCase{"DemoClearsEveryFlag", "1.0.5", "1.0.5", "1.0.6", 2, 0, {false, false, false}, "main", ""},
        SwitchCase{
            "UnknownEnvClearsEveryFlag", "1.0.5", "1.0.5", "1.0.6", 7, 0, {false, false, false}, "main", ""},
        SwitchCase{"BothAtOnce", "1.0.5", "1.1", "1.0.6", 3, 1, {false, false, true}, "dev", "Is dev"},
        SwitchCase{"SameAsTestStays", "1.0.6", "1.0.6", "1.0.6", 3, 0, {true, false, false}, "main", ""}),
    testing_support::CaseName());

// Starting from test makes the copy of the main block visible. A holder that starts on main would
// show the same settings whether or not they were copied again. The app's 1.0.0 is behind the test
// version 2.0, and env 0 selects main.
TEST_F(StartUpHolder, TheSwitchToMainFromTestLogsAndCopiesTheMainBlock) {
  client->ReplyTo("get_lastest_version", VersionReply("1.0.0", "2.0", 0));
  StartHome({false, true, false});
  ASSERT_EQ(EndpointSettingsGuard::Current(), EndpointSettingsGuard::BlockText("test"));
  RunCheck();
  EXPECT_EQ(HolderFlags(), (Flags{true, false, false}));
  EXPECT_EQ(EndpointSettingsGuard::Current(), EndpointSettingsGuard::BlockText("main"));
  EXPECT_TRUE(LogContains("Is main"));
}

// ---- the steps that end the check ----

struct EndingCase {
  const char* name;
  const char* app;
  const char* android;
  const char* ios;
  const char* androidTest;
  const char* iosTest;
  // Only a part of the log line, so it may stop in the middle of the message.
  const char* error;  // what the log says
};
QV_PRINT_CASE(EndingCase, c.name)

class CheckEnding : public StartUpHolder, public ::testing::WithParamInterface<EndingCase> {};

// All the texts are parsed before anything is compared. With BadAndroidTest, the Android version
// 2.0 is valid and newer than the app's 1.0.0, yet no update is raised because "2.x" ends the
// check first. The iOS texts count too, although only the Android ones are compared here. The
// cases also show the accepted length: "0.0" passes, while the single part "1" and the five parts
// of "2.0.0.0.0" are refused.
TEST_P(CheckEnding, AVersionTextThatIsNoVersionNumberEndsTheCheckBeforeAnyComparison) {
  const EndingCase& c = GetParam();
  // The parameters are not in the order of the struct: both Android texts and env come first, then
  // the two iOS texts.
  client->ReplyTo("get_lastest_version", VersionReply(c.android, c.androidTest, 1, c.ios, c.iosTest));
  StartHome({true, false, false}, c.app);
  RunCheck();
  EXPECT_EQ(androidUpdates, 0);
  EXPECT_EQ(HolderFlags(), (Flags{true, false, false}));
  EXPECT_EQ(EndpointSettingsGuard::Current(), EndpointSettingsGuard::BlockText("main"));
  EXPECT_FALSE(LogContains("Is test"));
  EXPECT_TRUE(LogContains(c.error)) << c.error;
  // The reply is stored before its texts are parsed, so a bad version text does not undo it.
  EXPECT_EQ(holder->lastestVersion->data.android, c.android) << "the record stays stored";
}

// Each case would raise the update and switch to test if the check went on.
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckEnding,
    ::testing::Values(
        EndingCase{"EmptyIos", "1.0.0", "2.0", "", "2.0", "0.0",
                   "the iOS version \"\" is not a version number"},
        EndingCase{"WordIos", "1.0.0", "2.0", "latest", "2.0", "0.0", "the iOS version \"latest\" is not"},
        EndingCase{"BadIosTest", "1.0.0", "2.0", "1.0", "2.0", "1", "the iOS test version \"1\" is not"},
        EndingCase{"BadAndroid", "1.0.0", "2.0.0.0.0", "1.0", "2.0", "0.0",
                   "the Android version \"2.0.0.0.0\""},
        EndingCase{"BadAndroidTest", "1.0.0", "2.0", "1.0", "2.x", "0.0", "the Android test version \"2.x\""},
        EndingCase{"BadApp", "1.0.0-beta", "2.0", "1.0", "2.0", "0.0", "the app version \"1.0.0-beta\""}),
    testing_support::CaseName());

TEST_F(StartUpHolder, ARefusedDeviceSignInEndsTheCheckBeforeTheVersionCall) {
  client->RefuseSignIn("Requested resource was not found.", 404, 5);
  // This reply would raise the update and switch to test, since 1.0.0 is behind 2.0 on both
  // counts, so a check that carried on after the refusal would be noticed.
  client->ReplyTo("get_lastest_version", VersionReply("2.0", "2.0", 1));
  StartHome({true, false, false});
  // Holding the pointer keeps the old record alive, so the comparison below proves that no new
  // record took its place.
  const std::shared_ptr<LastestVersion> before = holder->lastestVersion;
  RunCheck();
  EXPECT_EQ(client->signIns().size(), 1u);
  EXPECT_TRUE(client->rpcCalls().empty());
  EXPECT_EQ(gateway->Session, nullptr);
  EXPECT_EQ(holder->lastestVersion, before);
  EXPECT_EQ(androidUpdates, 0);
  EXPECT_TRUE(LogContains("Requested resource was not found."));
}

// The session is stored as soon as the sign-in completes, before the version call, and a failure
// of that call does not take it back. The failure is logged, and no update follows from it.
TEST_F(StartUpHolder, AFailedVersionCallEndsTheCheckWithTheSessionKept) {
  client->RefuseTo("get_lastest_version", "Internal error.", 500, 13);
  StartHome({true, false, false});
  RunCheck();
  ASSERT_EQ(client->rpcCalls().size(), 1u);
  EXPECT_NE(gateway->Session, nullptr) << "what was done stays";
  EXPECT_TRUE(LogContains("Exception : Internal error."));
  // Either message will do: what matters is that the check ended at a version text and did not
  // reach the comparison.
  EXPECT_TRUE(LogContains("the app version") ||
              LogContains("the Android version \"\" is not a version number"));
  EXPECT_EQ(androidUpdates, 0);
}

// The app's 1.0.0 is behind 9.0, so the event is raised while nobody listens. A listener added
// later gets nothing for it, so anything that must hear of an update has to be registered before
// the check runs.
TEST_F(StartUpHolder, AnUpdateRaisedBeforeAnyoneListensIsNotRaisedAgain) {
  GameDataManager::IsAndroidUpdate.RemoveListener(updateListener);
  client->ReplyTo("get_lastest_version", VersionReply("9.0", "0.0", 0));
  StartHome({true, false, false});
  RunCheck();
  // The new id replaces the old one, so the destructor removes the listener that is really
  // registered.
  updateListener = GameDataManager::IsAndroidUpdate.AddListener([this] { ++androidUpdates; });
  RunFor(5.0);
  EXPECT_EQ(androidUpdates, 0);
}

}  // namespace
