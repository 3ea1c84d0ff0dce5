/*
 * Runs command lines through an interpreter against a small UI tree, then checks both the returned
 * result and what happened to the widgets. The fixture records button clicks and finished edits,
 * so a command that acted can be told from one that merely answered. Error texts are compared word
 * for word, so rewording a message means changing its expectation here. The command-line parser is
 * checked at the end on its own, without an engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandInterpreter.h"
#include "app/CommandLine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

// "Ok" exists under both Login and Signup so that its bare name is ambiguous, while Guest and
// Email are unique and can be reached by name alone.
class Commands : public EngineTest {
 protected:
  // The base class is constructed before the members, so engine() can already be handed to the
  // interpreter here. The listeners below capture this; guestTaps and endEdits are initialised
  // before the constructor body runs, although they are declared last.
  Commands() : commands(engine()) {
    auto* canvas = GameObject::Create("Canvas");
    auto* login = GameObject::Create("Login", canvas);
    auto* signup = GameObject::Create("Signup", canvas);
    guest = GameObject::Create("Guest", login)->AddComponent<ui::Button>();
    guest->onClick.AddListener([this] { ++guestTaps; });
    GameObject::Create("Ok", login)->AddComponent<ui::Button>();
    GameObject::Create("Ok", signup)->AddComponent<ui::Button>();
    email = GameObject::Create("Email", login)->AddComponent<ui::InputField>();
    email->onEndEdit.AddListener([this](const std::string& t) { endEdits.push_back(t); });
  }
  // Executes the command with its side effects, so each call taps or types once more. No output
  // comes back as "", which the tests read as success without a message.
  std::string FirstLine(std::string_view command) {
    auto r = commands.Execute(command);
    return r.output.empty() ? "" : r.output.front();
  }
  app::CommandInterpreter commands;
  ui::Button* guest;
  ui::InputField* email;
  int guestTaps = 0;
  std::vector<std::string> endEdits;
};

TEST_F(Commands, PathsResolveByFullPathTailOrUniqueName) {
  std::string error;
  // One object is reached four ways: by full path, with a leading slash, by the tail of its path
  // and by its name alone.
  for (const char* path : {"Canvas/Login/Guest", "/Canvas/Login/Guest", "Login/Guest", "Guest"}) {
    EXPECT_EQ(commands.Resolve(path, error), guest->gameObject()) << path;
  }
  // Two objects match, so none is picked; the error gives the count and each full path, from which
  // a longer tail can be chosen.
  EXPECT_EQ(commands.Resolve("Ok", error), nullptr);
  EXPECT_NE(error.find("Ok is ambiguous: 2 objects (Canvas/Login/Ok, Canvas/Signup/Ok)"), std::string::npos) << error;
  EXPECT_EQ(commands.Resolve("uest", error), nullptr) << "a tail matches whole names only";
  // An inactive object drops out of the search, so a name that resolved above now fails with the
  // same message as a name that does not exist.
  guest->gameObject()->SetActive(false);
  EXPECT_EQ(commands.Resolve("Guest", error), nullptr);
  EXPECT_EQ(error, "no active object at Guest");
}

TEST_F(Commands, TapPressesAButtonOnlyWhenInteractable) {
  EXPECT_EQ(FirstLine("tap Guest"), "");
  EXPECT_EQ(guestTaps, 1);
  // A refused tap must leave the count at 1 as well as answer with a message.
  guest->interactable = false;
  EXPECT_EQ(FirstLine("tap Guest"), "tap: Canvas/Login/Guest is not interactable");
  EXPECT_EQ(guestTaps, 1);
  // Canvas resolves but carries no button, which is reported differently from a path that resolves
  // to nothing.
  EXPECT_EQ(FirstLine("tap Canvas"), "tap: Canvas has nothing to tap");
  EXPECT_EQ(FirstLine("tap Nowhere"), "tap: no active object at Nowhere");
}

TEST_F(Commands, TypeFillsTheFieldKeepingSpacesAndEndsTheEdit) {
  EXPECT_EQ(FirstLine("type Email  john doe@x.y "), "");
  EXPECT_EQ(email->text(), "john doe@x.y");
  // A single entry shows that one command ends the edit once, with the complete text.
  EXPECT_EQ(endEdits, (std::vector<std::string>{"john doe@x.y"}));
  EXPECT_EQ(FirstLine("type Guest x"), "type: Canvas/Login/Guest is not an input field");
}

TEST_F(Commands, MailCodeTypesTheBackendsCodeWithoutSayingIt) {
  std::vector<std::string> asked;
  // The second constructor argument looks up the code for an address, and nullopt means there is
  // none. It captures asked by reference, so asked is declared before the interpreter.
  app::CommandInterpreter withCodes(engine(), [&](const std::string& address) -> std::optional<std::string> {
    asked.push_back(address);
    if (address == "rider@example.com") return "482913";
    return std::nullopt;
  });
  const app::CommandResult typed = withCodes.Execute("mailcode Email rider@example.com");
  // The code goes into the field and must not appear in the output.
  EXPECT_TRUE(typed.output.empty());
  EXPECT_EQ(email->text(), "482913");
  EXPECT_EQ(endEdits, (std::vector<std::string>{"482913"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"rider@example.com"}));

  const app::CommandResult none = withCodes.Execute("mailcode Email nobody@example.com");
  // This must be an ASSERT, because the next line indexes the first element.
  ASSERT_EQ(none.output.size(), 1u);
  EXPECT_EQ(none.output[0], "mailcode: no code was e-mailed to nobody@example.com");
  EXPECT_EQ(email->text(), "482913") << "the field is left as it was";
  // FirstLine uses the fixture's interpreter, which was built without a lookup, so the command
  // that worked above is refused here.
  EXPECT_EQ(FirstLine("mailcode Email rider@example.com"),
            "mailcode: this backend keeps no mail codes (only the embedded dev server does)");
  // Missing arguments are reported ahead of the missing lookup: this interpreter has none, yet it
  // answers with the usage line.
  EXPECT_EQ(FirstLine("mailcode Email"), "mailcode: which field and address? usage: mailcode PATH EMAIL");
}

TEST_F(Commands, KeyIsDownDuringTheNextFrameOnly) {
  // Notes once per Update whether Tab went down in that frame, so the position in the list is the
  // frame.
  struct Watcher : engine::Behaviour {
    std::vector<bool> seen;
    void Update() override { seen.push_back(engine::Input::GetKeyDown(engine::KeyCode::Tab)); }
  };
  auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
  // One frame before the command and two after it give false, true, false: the press shows in the
  // frame that follows the command and is gone in the one after.
  Step();
  EXPECT_EQ(FirstLine("key Tab"), "");
  Step();
  Step();
  EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(FirstLine("key Nokey"), "key: unknown key Nokey");
}

TEST_F(Commands, OtherCommands) {
  // The expected result of one line. A refused line has a wait of 0, no flag set and its message
  // in output.
  struct Case {
    const char* line;
    double wait;
    bool screen, log, quit;
    const char* output;
  };
  // The wait rows pin the limit and the two kinds of refusal. 86400 passes and 86400.5 is too
  // long. 1e30 still fits a double, so it gets the limit message, while 1e400 overflows one and is
  // refused as no number, as are negative values, nan and inf.
  const Case cases[] = {
      {"wait 2.5", 2.5, false, false, false, ""},
      {"wait 86400", 86400, false, false, false, ""},
      {"wait 86400.5", 0, false, false, false, "wait: at most 86400 seconds (a day), got \"86400.5\""},
      {"wait 4.6e9", 0, false, false, false, "wait: at most 86400 seconds (a day), got \"4.6e9\""},
      {"wait 1e30", 0, false, false, false, "wait: at most 86400 seconds (a day), got \"1e30\""},
      {"wait 1e400", 0, false, false, false, "wait: expected a number of seconds, got \"1e400\""},
      {"wait -1", 0, false, false, false, "wait: expected a number of seconds, got \"-1\""},
      {"wait nan", 0, false, false, false, "wait: expected a number of seconds, got \"nan\""},
      {"wait inf", 0, false, false, false, "wait: expected a number of seconds, got \"inf\""},
      {"wait soon", 0, false, false, false, "wait: expected a number of seconds, got \"soon\""},
      {"wait", 0, false, false, false, "wait: how long? usage: wait SECONDS"},
      {"tap", 0, false, false, false, "tap: which button? usage: tap PATH"},
      {"type  ", 0, false, false, false, "type: which field? usage: type PATH TEXT"},
      {"key", 0, false, false, false, "key: which key? usage: key NAME"},
      {"battle", 0, false, false, false, "battle: which file? usage: battle FILE"},
      {"battle /no/such/battle.json", 0, false, false, false, "battle: cannot read /no/such/battle.json"},
      {"screen", 0, true, false, false, ""},
      {"log", 0, false, true, false, ""},
      {"quit", 0, false, false, true, ""},
      {"exit", 0, false, false, true, ""},
      {"  # a comment", 0, false, false, false, ""},
      {"", 0, false, false, false, ""},
      {"dance", 0, false, false, false, "unknown command: dance (try help)"},
      {"drag 1 2 3", 0, false, false, false, "drag: usage: drag X1 Y1 X2 Y2 (screen pixels)"},
      {"drag 1 2 3 four", 0, false, false, false, "drag: usage: drag X1 Y1 X2 Y2 (screen pixels)"},
      {"drag 1 2 3 4 5", 0, false, false, false, "drag: usage: drag X1 Y1 X2 Y2 (screen pixels)"},
      {"drag 1 2 3 inf", 0, false, false, false, "drag: usage: drag X1 Y1 X2 Y2 (screen pixels)"},
      {"drag 1 2 3 4", 0, false, false, false, ""},
  };
  // One interpreter runs the rows in order, so the rows after "quit" also show that a flag set by
  // one command does not carry over into the next result.
  for (const Case& c : cases) {
    const app::CommandResult r = commands.Execute(c.line);
    EXPECT_DOUBLE_EQ(r.waitSeconds, c.wait) << c.line;
    EXPECT_EQ(r.printScreen, c.screen) << c.line;
    EXPECT_EQ(r.printLog, c.log) << c.line;
    EXPECT_EQ(r.quit, c.quit) << c.line;
    EXPECT_EQ(r.output.empty() ? "" : r.output.front(), c.output) << c.line;
  }
}

TEST(CommandLine, ParsesFlagsAndRejectsTheRest) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // An empty error means that the arguments are accepted, and having none at all is accepted too.
  const Case cases[] = {
      {{}, ""},
      {{"--script", "a.txt", "--data-dir", "/tmp/d"}, ""},
      {{"--help"}, ""},
      {{"--script"}, "--script needs a value"},
      {{"--fly"}, "unknown argument: --fly"},
      {{"--issued-secrets"}, "--issued-secrets needs a value"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error);
  // The loop compared errors only; the values are checked from here on. The options are
  // dereferenced, so the parse has to have filled them.
  const auto parsed = app::ParseCommandLine({"--script", "a.txt", "--data-dir", "/tmp/d"});
  EXPECT_EQ(parsed.options.script->string(), "a.txt");
  EXPECT_EQ(parsed.options.dataDir->string(), "/tmp/d");
  EXPECT_FALSE(parsed.options.newPlayer);
  EXPECT_TRUE(app::ParseCommandLine({"--new-player", "--fast"}).options.newPlayer);
  // An option that was not given stays unset, which is different from holding an empty path.
  EXPECT_FALSE(parsed.options.issuedSecrets);
  EXPECT_EQ(app::ParseCommandLine({"--issued-secrets", "/tmp/secrets.tsv"}).options.issuedSecrets->string(),
            "/tmp/secrets.tsv");
}

}  // namespace
