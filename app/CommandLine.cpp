/*
 * Turns the argument list into Options and builds the texts that explain them. Parsing stops at
 * the first problem and reports it in the result's error, which the caller has to test before
 * relying on the options. Values are stored as given: apart from --social-answer their content is
 * not checked during parsing, and a development scene name has its own check in DevSceneError. The
 * scene names in that error and in the usage text come from the same list.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "app/SocialSignInChoice.h"
#include "scenes/dev/DevScenes.h"

namespace app {

// Expects the arguments without the program name, since element 0 is parsed like the others and
// would end as an unknown argument. A repeated flag overwrites the earlier value: after --backend
// A --backend B, B stays.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the flag and moves i onto it, so the loop's own step then goes past
    // both. That argument is taken whatever it looks like: --script --fast makes --fast the file
    // name.
    auto value = [&](const char* flag) -> std::optional<std::string> {
      // A flag in last place sets the error; its branch then skips the assignment, and the test at
      // the end of the loop body returns.
      if (i + 1 >= args.size()) {
        result.error = std::string(flag) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // Help does not end the loop, so a bad argument after it still sets an error.
      result.options.help = true;
    } else if (arg == "--fast") {
      result.options.fast = true;
    } else if (arg == "--script") {
      if (auto v = value("--script")) result.options.script = *v;
    } else if (arg == "--data-dir") {
      if (auto v = value("--data-dir")) result.options.dataDir = *v;
    } else if (arg == "--backend") {
      if (auto v = value("--backend")) result.options.backend = *v;
    } else if (arg == "--endpoints") {
      if (auto v = value("--endpoints")) result.options.endpoints = *v;
    } else if (arg == "--dev-scene") {
      if (auto v = value("--dev-scene")) result.options.devScene = *v;
    } else if (arg == "--social-answer") {
      if (auto v = value("--social-answer")) {
        // The parsed answer serves only as a test here; the option keeps the text.
        if (ParseSocialAnswer(*v)) {
          result.options.socialAnswer = *v;
        } else {
          result.error = "--social-answer wants success, cancel or fail";
        }
      }
    } else if (arg == "--social-player") {
      if (auto v = value("--social-player")) result.options.socialPlayer = *v;
    } else if (arg == "--new-player") {
      result.options.newPlayer = true;
    } else if (arg == "--issued-secrets") {
      if (auto v = value("--issued-secrets")) result.options.issuedSecrets = *v;
    } else {
      result.error = "unknown argument: " + arg;
    }
    if (!result.error.empty()) return result;
  }
  return result;
}

namespace {

std::string DevSceneList() {
  std::string list;
  // The separator goes before each name but the first, giving "A, B". The name becomes a
  // std::string because a C string and a string_view cannot be added.
  for (std::string_view name : scenes::dev::DevSceneNames())
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

}  // namespace

std::string DevSceneError(const std::string& name) {
  if (scenes::dev::IsDevScene(name)) return "";
  return "no development scene " + name + "; the development scenes are: " + DevSceneList();
}

std::string UsageText() {
  // This text is written by hand apart from the scene names, so a new flag in ParseCommandLine
  // shows up here only if it is added as well.
  std::string usage =
      "usage: quorvane [--script FILE] [--fast] [--data-dir DIR] [--backend URL] [--endpoints FILE]\n"
      "                [--dev-scene NAME] [--social-answer ANSWER] [--social-player ID] [--new-player]\n"
      "                [--issued-secrets FILE] [--help]\n"
      "\n"
      "Runs the game client in the terminal. The visible UI of the active scene is printed\n"
      "as an indented tree whenever it changes; commands are read one per line from\n"
      "standard input (or from FILE with --script):\n"
      "\n"
      "  tap PATH          press the button or toggle at PATH (an object path or a unique name)\n"
      "  type PATH TEXT    type TEXT into the input field at PATH\n"
      "  key NAME          press a key for one frame (Tab, Return, Q, 1, ...)\n"
      "  wait SECONDS      let time pass, a day at most (a quit typed meanwhile still ends it)\n"
      "  screen            print the screen now\n"
      "  log               print the engine log lines seen so far\n"
      "  quit              leave\n"
      "\n"
      "  --fast            run game time at 60 frames a second as fast as the CPU allows, so a\n"
      "                    wait takes no real time; a request in flight still holds the game\n"
      "                    until its answer is in\n"
      "  --data-dir DIR    keep local settings in DIR (default: $XDG_DATA_HOME/quorvane)\n"
      "  --backend URL     talk to the backend at URL (http://host:port or https://host[:port])\n"
      "                    instead of the dev server embedded on a loopback port\n"
      "  --endpoints FILE  read the environment blocks (hosts, ports, server keys) from FILE\n"
      "  --social-answer ANSWER  what the Play Games and Apple sign-in dialogs answer: success\n"
      "                    (the default), cancel or fail\n"
      "  --social-player ID  the player id (Play Games) and identity token (Apple) a signed-in\n"
      "                    dialog hands the game\n"
      "  --new-player      the embedded dev server's players start without a hero or dragons, so\n"
      "                    a sign-in leads to hero creation\n"
      "  --issued-secrets FILE  the embedded dev server appends each token, e-mailed code, device\n"
      "                    id and password it issues or receives to FILE (keep FILE out of the\n"
      "                    data folder), so a scan can tell whether the client leaked one\n"
      "  --dev-scene NAME  open the development scene NAME instead of the game, with no server:\n";
  // The 20 spaces put the names in the column where the descriptions start.
  for (std::string_view name : scenes::dev::DevSceneNames())
    usage += "                    " + std::string(name) + "\n";
  return usage;
}

}  // namespace app
