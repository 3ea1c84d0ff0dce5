/*
 * Tests server function calls over HTTP: where a reply's payload comes from and how faults change
 * it. Most tests run a server on a temporary fixtures folder with one signed-in user, and read the
 * reply record, whose payload is a text inside the JSON body. A registered handler takes
 * precedence over the fixture file of the same id, and a fault set for that id delays, alters or
 * replaces the answer. An uncounted fault stays until it is replaced or cleared, so tests that go
 * through several faults depend on that order.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "tests/tools/devserver/DevServerFixture.h"
#include "tools/devserver/Refusal.h"

namespace devserver_test {
namespace {

// A fixtures folder of the test's own, so replies are known to the byte.
class FixtureFolder {
 public:
  // Makes a new folder for each instance, so tests that run at the same time do not see each
  // other's files. mkdtemp writes the final name over the X characters, which is why it gets a
  // mutable string and root_ is set only afterwards.
  FixtureFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-devserver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    path_ = root_ / "fixtures";
    std::filesystem::create_directory(path_);
    // The newline at the end counts: tests compare the payload with it, which shows that the
    // server does not trim or reformat the file.
    Write("version.json", "{\"android\": \"1.2.3\"}\n");
    Write("shared.json", "\"from the file\"");
    // An empty file stands for a payload that is present but has no characters, as opposed to no
    // payload at all.
    Write("blank.json", "");
  }
  ~FixtureFolder() {
    // With an error_code, remove_all reports a failure instead of throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so the file is closed when this statement ends and a call made
    // next reads the full text. Binary mode keeps the bytes as given, and an existing file is
    // replaced.
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path root_;  // holds the fixtures folder and files beside it
  std::filesystem::path path_;
};

devserver::DevServer::Options WithFixtures(const FixtureFolder& folder) {
  devserver::DevServer::Options options = TestOptions();
  options.fixtures = folder.path();
  return options;
}

// The folder is a base ahead of the server's, so it is there before the server starts and
// goes after it stops.
class DevServerFunctions : protected FixtureFolder, public DevServerFixture {
 protected:
  // Bases are built in the order they are listed, so the folder part of *this is complete and its
  // path is set when WithFixtures reads it.
  DevServerFunctions() : DevServerFixture(WithFixtures(*this)) {}

  // The reply record of a call as JSON, or null when the call was refused.
  boost::json::object Record(const HttpResult& result) {
    // A failed status is reported but does not stop the test. A body that is not an object gives
    // an empty object, so a later Text answers an empty string.
    EXPECT_EQ(result.status, 200u) << result.body;
    const boost::json::value json = result.json();
    return json.is_object() ? json.as_object() : boost::json::object{};
  }

  // Initialized after both bases, when the server is already running and can answer the sign-in.
  SignedIn user_ = SignInDevice("device-functions", "Fiona");
};

TEST_F(DevServerFunctions, AFixtureFileIsThePayloadTextAsItStands) {
  for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
           {"version", "{\"android\": \"1.2.3\"}\n"}, {"shared", "\"from the file\""}, {"blank", ""}}) {
    SCOPED_TRACE(id);
    const boost::json::object record = Record(Call(user_, id, "{}"));
    EXPECT_EQ(Text(record, "id"), id);
    // Needed for blank, whose expected text is empty: Text alone would give the same result if the
    // payload were missing.
    ASSERT_TRUE(record.contains("payload"));
    EXPECT_EQ(Text(record, "payload"), text);
  }
  // Read on every call: an edit shows at once.
  Write("version.json", "{\"android\": \"2.0.0\"}");
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "{\"android\": \"2.0.0\"}");
}

// The stateful game functions seed each player from the server's own fixtures folder, not
// from the fixtures shipped with the sources.
TEST_F(DevServerFunctions, GameFunctionsSeedPlayersFromTheServersFixtureFolder) {
  EXPECT_EQ(server().fixtures(), path());
  // These files are written after the server has started and user_ has signed in, so the test
  // relies on the server reading them no earlier than the game calls below.
  Write("get_user_dragons.json", R"([{"id":"d-temp","list_of_skills":[]}])");
  Write("get_formation_of_user.json", R"([{"teamIndex":1,"formation":["d-temp","","","","","","","",""]}])");
  Write("get_announcements_of_user.json", R"([{"id":"m-temp","title":"From the test folder"}])");
  Write("get_user_inventory.json", R"({"misc":[],"body_part":[],"skill":[],"note":"test folder"})");
  const struct {
    const char* functionId;
    std::optional<std::string> payload;
    const char* marker;
  } calls[] = {{"get_user_dragons", std::nullopt, "d-temp"},
               {"get_formation_of_user", std::nullopt, "d-temp"},
               {"get_announcements_of_user", "{}", "m-temp"},
               {"get_user_inventory", std::nullopt, "test folder"}};
  for (const auto& call : calls) {
    SCOPED_TRACE(call.functionId);
    const std::string payload = Text(Record(Call(user_, call.functionId, call.payload)), "payload");
    EXPECT_NE(payload.find(call.marker), std::string::npos) << payload;
    EXPECT_EQ(payload.find("d-1001"), std::string::npos) << "a shipped fixture was read: " << payload;
  }
}

TEST_F(DevServerFunctions, AMissingFixtureIsNotFound) {
  // Lands in the folder above the fixtures, so "../outside" names a file that exists. A 404 for it
  // therefore means the id was turned down, not that the file was absent.
  Write("../outside.json", "\"must stay unread\"");
  // The id version is what leads to version.json, so the file name itself is no function. The
  // encoded ids spell "../" with %2F for the slash and, in the last one, %2E for the dots.
  for (const std::string id : {"no_such_function", "..%2Foutside", "version.json", "%2E%2E%2Foutside"}) {
    SCOPED_TRACE(id);
    const HttpResult result = Call(user_, id);
    EXPECT_EQ(result.status, 404u);
    EXPECT_EQ(result.code(), 5);
    EXPECT_EQ(result.message(), "Requested resource was not found.");
  }
}

TEST_F(DevServerFunctions, AHandlerTellsNoPayloadFromAnEmptyOne) {
  std::mutex mutex;
  std::vector<devserver::CallContext> calls;
  // The handler runs while the test thread is waiting for the HTTP answer, so the list of calls is
  // shared between threads and guarded by the mutex. Returning nullopt leaves the payload out of
  // the reply.
  server().RegisterFunction("record", [&](const devserver::CallContext& call) -> std::optional<std::string> {
    std::lock_guard lock(mutex);
    calls.push_back(call);
    return call.payload ? std::optional<std::string>("got:" + *call.payload) : std::nullopt;
  });

  const HttpResult withoutPayload = Call(user_, "record");
  // Compares the whole body, because Text would not tell a missing payload from an empty one.
  EXPECT_EQ(withoutPayload.body, R"({"id":"record"})");
  const HttpResult emptyPayload = Call(user_, "record", "");
  EXPECT_EQ(emptyPayload.body, R"({"id":"record","payload":"got:"})");
  const HttpResult somePayload = Call(user_, "record", "{\"n\":1}");
  EXPECT_EQ(Text(Record(somePayload), "payload"), "got:{\"n\":1}");

  // Taken only once the calls are done. If the test held the lock during a Call, the handler would
  // wait for the lock and the test for the handler's reply.
  std::lock_guard lock(mutex);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].payload, std::nullopt);
  EXPECT_EQ(calls[1].payload, std::optional<std::string>(""));
  EXPECT_EQ(calls[2].payload, std::optional<std::string>("{\"n\":1}"));
  EXPECT_EQ(calls[0].functionId, "record");
  EXPECT_EQ(calls[0].userId, user_.userId);
  EXPECT_EQ(calls[0].username, "Fiona");
}

TEST_F(DevServerFunctions, AHandlerTakesPrecedenceOverTheFixtureAndMayRefuse) {
  server().RegisterFunction("shared",
                            [](const devserver::CallContext&) { return std::string("from the handler"); });
  EXPECT_EQ(Text(Record(Call(user_, "shared")), "payload"), "from the handler");

  // Registering the same id again replaces the earlier handler. A Refusal it throws reaches the
  // caller with its own status, code and message.
  server().RegisterFunction("shared", [](const devserver::CallContext&) -> std::optional<std::string> {
    throw devserver::Refusal::PermissionDenied("Not yours.");
  });
  const HttpResult refused = Call(user_, "shared");
  EXPECT_EQ(refused.status, 403u);
  EXPECT_EQ(refused.code(), 7);
  EXPECT_EQ(refused.message(), "Not yours.");

  // An exception that is not a Refusal becomes a 500 for this call, and the server goes on
  // serving, as the last call of the test shows.
  server().RegisterFunction("shared", [](const devserver::CallContext&) -> std::optional<std::string> {
    throw std::runtime_error("handler bug");
  });
  const HttpResult broken = Call(user_, "shared");
  EXPECT_EQ(broken.status, 500u);
  EXPECT_EQ(broken.code(), 13);

  server().RegisterFunction("shared", nullptr);  // back to the fixture
  EXPECT_EQ(Text(Record(Call(user_, "shared")), "payload"), "\"from the file\"");
}

TEST_F(DevServerFunctions, ARequestBodyThatIsNotTheRpcRecordIsRefused) {
  for (const std::string body : {"[]", "{\"payload\": 3}", "not json"}) {
    SCOPED_TRACE(body);
    // Sent with Request, because Call can only build a well-formed record. The bodies are an
    // array, a payload that is not a string, and text that is not JSON.
    const HttpResult result = Request(endpoint(), "POST", "/v1/rpc/version", body, Bearer(user_.token));
    EXPECT_EQ(result.status, 400u);
    EXPECT_EQ(result.code(), 3);
  }
}

TEST(DevServerShippedFixtures, TheVersionFixtureIsTheVersionRecord) {
  // No fixtures path is set here, so the server uses its default folder and not a temporary one.
  devserver::DevServer server(TestOptions());
  server.Start();
  const Endpoint endpoint{server.port(), ""};
  const SignedIn user = ReadSession(
      Request(endpoint, "POST", "/v1/auth/device", R"({"id": "shipped"})", BasicServerKey(kServerKey)));
  // Keep the spelling of this id: the call must find its function under exactly this name.
  const HttpResult result =
      Request(endpoint, "POST", "/v1/rpc/get_lastest_version", "{\"payload\": \"\"}", Bearer(user.token));
  ASSERT_EQ(result.status, 200u);
  // The reply is parsed twice, first the body and then the payload, which is JSON held in a
  // string.
  const boost::json::value payload = boost::json::parse(Text(result.json().as_object(), "payload"));
  ASSERT_TRUE(payload.is_object());
  EXPECT_TRUE(payload.at("data").at("android").is_string());
  // at() throws when a member is missing, which gtest reports as a failure of this test.
  EXPECT_TRUE(payload.at("data").at("config").at("android").at("testEnvironment").at("env").is_int64());
}

// ---- faults -----------------------------------------------------------------

struct FaultCase {
  const char* name;
  devserver::Fault fault;
  boost::json::object http;  // the same fault as POST /dev/faults sets it (without "function")
  bool answered;
  unsigned status;
  const char* body;  // exact body, or nullptr to check `payloadIsJson` only
  bool payloadIsJson;
};

// Each row gives one fault in both its forms, as an object and as a request body, so one set of
// expectations covers both ways to set it.
std::vector<FaultCase> FaultCases() {
  using devserver::Fault;
  using devserver::FaultMode;
  // For a function the record stays and the fault shapes its payload: Empty gives "", Null gives
  // the text null, None removes the member. WrongType turns "1.2.3" into 1 and writes the JSON
  // anew, so the file's space and final newline are gone. The malformed row has no exact body; the
  // test checks that its payload does not parse.
  return {
      {"refuse",
       Fault::Refuse(404, 5, "Gone."),
       {{"mode", "refuse"}, {"status", 404}, {"code", 5}, {"message", "Gone."}},
       true,
       404,
       R"({"code":5,"message":"Gone."})",
       false},
      {"delay",
       Fault::Delay(20),
       {{"mode", "delay"}, {"delay_ms", 20}},
       true,
       200,
       R"({"id":"version","payload":"{\"android\": \"1.2.3\"}\n"})",
       false},
      {"drop", Fault::Of(FaultMode::Drop), {{"mode", "drop"}}, false, 0, nullptr, false},
      {"empty",
       Fault::Of(FaultMode::Empty),
       {{"mode", "empty"}},
       true,
       200,
       R"({"id":"version","payload":""})",
       false},
      {"null",
       Fault::Of(FaultMode::Null),
       {{"mode", "null"}},
       true,
       200,
       R"({"id":"version","payload":"null"})",
       false},
      {"malformed", Fault::Of(FaultMode::Malformed), {{"mode", "malformed"}}, true, 200, nullptr, false},
      {"none", Fault::Of(FaultMode::None), {{"mode", "none"}}, true, 200, R"({"id":"version"})", false},
      {"wrong_type",
       Fault::WrongType("android"),
       {{"mode", "wrong_type"}, {"field", "android"}},
       true,
       200,
       R"({"id":"version","payload":"{\"android\":1}"})",
       false},
  };
}

using DevServerFaults = DevServerFunctions;

TEST_F(DevServerFaults, EachModeShapesTheReplyWhetherSetInCodeOrOverHttp) {
  for (const FaultCase& c : FaultCases()) {
    for (const bool overHttp : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (overHttp ? " over http" : " in code"));
      if (overHttp) {
        // Works on a copy, since the row leaves out the function name that the request needs.
        boost::json::object body = c.http;
        body["function"] = "version";
        const HttpResult set = Post("/dev/faults", body, "");
        ASSERT_EQ(set.status, 200u) << set.body;
      } else {
        server().SetFault("version", c.fault);
      }
      for (int call = 0; call < 2; ++call) {  // a fault stays until cleared
        const HttpResult result = Call(user_, "version");
        EXPECT_EQ(result.answered, c.answered);
        EXPECT_EQ(result.status, c.status);
        if (c.body != nullptr) {
          EXPECT_EQ(result.body, c.body);
        }
      }
      if (std::string(c.name) == "malformed") {
        // The record around the payload is still valid JSON; just the text inside it is broken.
        // Parsing with an error code lets the test check the failure without an exception.
        const std::string payload = Text(Call(user_, "version").json().as_object(), "payload");
        boost::system::error_code ec;
        boost::json::parse(payload, ec);
        EXPECT_TRUE(ec) << payload;
      }
      // Other functions are untouched.
      EXPECT_EQ(Call(user_, "shared").status, 200u);
      // Must come before the next check and the next row, which expect the plain fixture again. It
      // also removes a fault that was set over HTTP.
      server().ClearFaults();
      EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "{\"android\": \"1.2.3\"}\n");
    }
  }
}

TEST_F(DevServerFaults, ACountedFaultEndsAfterItsCallsAndClearEndsAll) {
  server().SetFault("version", devserver::Fault::Of(devserver::FaultMode::Null).Times(2));
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "null");
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "null");
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "{\"android\": \"1.2.3\"}\n");

  // The member count does over the wire what Times does in code: one empty payload, then the
  // fixture again.
  EXPECT_EQ(Post("/dev/faults", {{"function", "version"}, {"mode", "empty"}, {"count", 1}}, "").status, 200u);
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "");
  EXPECT_EQ(Text(Record(Call(user_, "version")), "payload"), "{\"android\": \"1.2.3\"}\n");

  // Neither fault has a count, so without the clear both would go on. None leaves the payload out,
  // so finding one again shows that the fault is gone.
  server().SetFault("version", devserver::Fault::Of(devserver::FaultMode::None));
  server().SetFault("shared", devserver::Fault::Of(devserver::FaultMode::None));
  EXPECT_EQ(Post("/dev/faults/clear", {}, "").status, 200u);
  EXPECT_TRUE(Record(Call(user_, "version")).contains("payload"));
  EXPECT_TRUE(Record(Call(user_, "shared")).contains("payload"));
}

TEST_F(DevServerFaults, AFaultAnswersEvenForAFunctionWithoutFixtureAndSkipsItsHandler) {
  // Atomic because the handler adds to it on the server's side while the test reads it here.
  std::atomic<int> runs = 0;
  server().RegisterFunction("counted", [&](const devserver::CallContext&) {
    ++runs;
    return std::string("ran");
  });
  server().SetFault("counted", devserver::Fault::Of(devserver::FaultMode::Empty).Times(1));
  // The id ghost has neither a handler nor a fixture, so without a fault that answers for it a
  // call gets 404.
  server().SetFault("ghost", devserver::Fault::Of(devserver::FaultMode::Null));
  EXPECT_EQ(Call(user_, "counted").body, R"({"id":"counted","payload":""})");
  EXPECT_EQ(Call(user_, "ghost").body, R"({"id":"ghost","payload":"null"})");
  EXPECT_EQ(runs, 0);
  // A delayed call still runs its function, refusal included.
  server().SetFault("counted", devserver::Fault::Delay(1));
  EXPECT_EQ(Call(user_, "counted").body, R"({"id":"counted","payload":"ran"})");
  EXPECT_EQ(runs, 1);
  // Replaces the uncounted Null fault, which would otherwise still answer 200. A delay supplies no
  // answer of its own, so the missing function shows through.
  server().SetFault("ghost", devserver::Fault::Delay(1));
  EXPECT_EQ(Call(user_, "ghost").status, 404u);
}

TEST_F(DevServerFaults, AWrongTypeWithNothingToChangeIsRefusedAndTheFunctionsOwnRefusalPasses) {
  server().RegisterFunction("refusing", [](const devserver::CallContext&) -> std::optional<std::string> {
    throw devserver::Refusal::PermissionDenied("Not yours.");
  });
  server().RegisterFunction("silent",
                            [](const devserver::CallContext&) { return std::optional<std::string>(); });
  struct Row {
    const char* function;
    const char* field;
    unsigned status;
    const char* body;
  };
  // The version payload is JSON but has no stamina; blank has an empty payload and silent none, so
  // there is no field to change. With an empty field name the message leaves the name out. The
  // refusing handler throws before there is an answer to alter, so its own 403 stands.
  for (const Row& row : {
           Row{"version", "stamina", 500,
               R"({"code":13,"message":"The wrong_type fault found no field \"stamina\" in the answer."})"},
           Row{"blank", "", 500,
               R"({"code":13,"message":"The wrong_type fault found no field in the answer."})"},
           Row{"silent", "", 500,
               R"({"code":13,"message":"The wrong_type fault found no field in the answer."})"},
           Row{"refusing", "", 403, R"({"code":7,"message":"Not yours."})"},
       }) {
    SCOPED_TRACE(row.function);
    server().SetFault(row.function, devserver::Fault::WrongType(row.field));
    const HttpResult result = Call(user_, row.function);
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.body, row.body);
  }
}

TEST_F(DevServerFaults, AFaultThatCannotBeIsRefused) {
  // Each body breaks one rule: an unknown mode, no function, a count below 1, a refusal with a
  // success status, a negative delay, and a delay that is not a number.
  for (const boost::json::object& body : std::vector<boost::json::object>{
           {{"function", "version"}, {"mode", "explode"}},
           {{"mode", "drop"}},
           {{"function", "version"}, {"mode", "drop"}, {"count", 0}},
           {{"function", "version"}, {"mode", "refuse"}, {"status", 200}},
           {{"function", "version"}, {"mode", "delay"}, {"delay_ms", -5}},
           {{"function", "version"}, {"mode", "delay"}, {"delay_ms", "soon"}},
       }) {
    SCOPED_TRACE(boost::json::serialize(body));
    const HttpResult result = Post("/dev/faults", body, "");
    EXPECT_EQ(result.status, 400u);
    EXPECT_EQ(result.code(), 3);
  }
  // The same limits hold in code, where they show as a thrown Refusal instead of a 400.
  EXPECT_THROW(server().SetFault("version", devserver::Fault::Delay(-1)), devserver::Refusal);
  // None of the rejected faults may have been stored; a stored drop, for one, would leave this
  // call unanswered.
  EXPECT_EQ(Call(user_, "version").status, 200u);
}

TEST(DevServerFaultsOff, TheTestControlsAreNotFoundAndFaultsCannotBeSet) {
  devserver::DevServer::Options options = TestOptions();
  options.faults = false;
  devserver::DevServer server(options);
  server.Start();
  const Endpoint endpoint{server.port(), ""};
  for (const char* control :
       {"/dev/faults", "/dev/faults/clear", "/dev/session-lifetime", "/dev/notify", "/dev/friends"}) {
    SCOPED_TRACE(control);
    // One body serves all five controls by carrying members for several of them at once. The
    // answer must be the same 404 that an unknown function gets.
    const HttpResult result = Request(endpoint, "POST", control,
                                      R"({"function": "x", "mode": "drop", "seconds": 1, "user_id": "u"})");
    EXPECT_EQ(result.status, 404u);
    EXPECT_EQ(result.code(), 5);
    EXPECT_EQ(result.message(), "Requested resource was not found.");
  }
  // With faults off, setting even a valid fault throws std::logic_error, while a server with
  // faults on throws a Refusal for an invalid one.
  EXPECT_THROW(server.SetFault("x", devserver::Fault::Of(devserver::FaultMode::Drop)), std::logic_error);
}

}  // namespace
}  // namespace devserver_test
