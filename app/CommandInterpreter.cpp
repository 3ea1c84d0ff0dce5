/*
 * Reads one text line, picks the command by its first word and either acts on the engine at once
 * or hands the work back in a CommandResult. Taps, typing and key presses take effect during
 * Execute; waits, printing, quitting and drag touches are only described in the result, for the
 * caller to carry out. Commands with an object path go through Resolve, which wants exactly one
 * match. A refused command comes back as a line of output with the other fields at their defaults.
 */
#include "app/CommandInterpreter.h"

#include "app/StoredBattleFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
  // The caller's view moves past the word and its blanks, so repeated calls walk the line: "tap
  // Guest" gives tap, then Guest, then an empty word.
  rest = Trim(rest);
  const auto space = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view{} : Trim(rest.substr(space));
  return word;
}

CommandResult Say(std::string line) {
  CommandResult r;
  r.output.push_back(std::move(line));
  return r;
}

bool IsQuitVerb(std::string_view verb) {
  return verb == "quit" || verb == "exit";
}

// A match may start only at a path separator. For Canvas/Login/Guest, Login/Guest matches because
// the character before it, at 18 - 11 - 1 = 6, is a slash; uest is refused because a G precedes
// it. The strict size test keeps that index from wrapping below zero.
bool PathMatches(const std::string& full, std::string_view wanted) {
  if (full == wanted) return true;
  return full.size() > wanted.size() && full.ends_with(wanted) && full[full.size() - wanted.size() - 1] == '/';
}

}  // namespace

// Searches both the active and the surviving scene and collects the matches before deciding, so a
// name present in each is reported as ambiguous instead of going to the first one found.
engine::GameObject* CommandInterpreter::Resolve(std::string_view path, std::string& error) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<engine::GameObject*> found;
  for (engine::Scene* scene : {&engine_.activeScene(), &engine_.survivingScene()}) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      root->Visit(
          [&](engine::GameObject& go) {
            if (PathMatches(go.Path(), path)) found.push_back(&go);
            return true;
          },
          false);
    }
  }
  // A full path gets no preference over a tail: with a root Guest and a Canvas/Guest, the path
  // Guest is ambiguous.
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    error = "no active object at " + std::string(path);
  } else {
    error = std::string(path) + " is ambiguous: " + std::to_string(found.size()) + " objects (";
    for (std::size_t i = 0; i < found.size() && i < 5; ++i) error += (i ? ", " : "") + found[i]->Path();
    error += "); give more of the path";
  }
  return nullptr;
}

CommandResult CommandInterpreter::Execute(std::string_view line) {
  std::string_view rest = Trim(line);
  // Blank lines and # comments give an empty result, the same as a command that succeeded quietly.
  if (rest.empty() || rest.front() == '#') return {};
  const std::string_view verb = NextWord(rest);
  if (verb == "tap") {
    const std::string_view path = NextWord(rest);
    if (path.empty()) return Say("tap: which button? usage: tap PATH");
    return Tap(path);
  }
  if (verb == "type") {
    const std::string_view path = NextWord(rest);
    if (path.empty()) return Say("type: which field? usage: type PATH TEXT");
    // The rest of the line is the text, inner spaces included, but the blanks around it are
    // already trimmed: "type Name  Red Fox " types "Red Fox". With nothing after the path, an
    // empty text is typed.
    return TypeInto(path, rest);
  }
  if (verb == "mailcode") {
    const std::string_view path = NextWord(rest);
    const std::string_view email = NextWord(rest);
    if (path.empty() || email.empty()) return Say("mailcode: which field and address? usage: mailcode PATH EMAIL");
    return TypeMailCode(path, email);
  }
  if (verb == "key") {
    const std::string_view name = NextWord(rest);
    if (name.empty()) return Say("key: which key? usage: key NAME");
    const auto key = engine::KeyCodeFromName(name);
    if (!key) return Say("key: unknown key " + std::string(name));
    engine::Input::FeedKeyDown(*key);
    return {};
  }
  if (verb == "wait") return Wait(NextWord(rest));
  if (verb == "drag") return Drag(rest);
  if (verb == "battle") {
    const std::string_view file = NextWord(rest);
    if (file.empty()) return Say("battle: which file? usage: battle FILE");
    const std::string error = WatchStoredBattle(std::filesystem::path(std::string(file)));
    return error.empty() ? CommandResult{} : Say("battle: " + error);
  }
  if (verb == "screen") {
    CommandResult r;
    r.printScreen = true;
    return r;
  }
  if (verb == "log") {
    CommandResult r;
    r.printLog = true;
    return r;
  }
  if (IsQuitVerb(verb)) {
    CommandResult r;
    r.quit = true;
    return r;
  }
  if (verb == "help") {
    return Say("commands: tap PATH | type PATH TEXT | mailcode PATH EMAIL | key NAME | wait SECONDS | drag X1 Y1 X2 Y2 | battle FILE | screen | log | quit");
  }
  return Say("unknown command: " + std::string(verb) + " (try help)");
}

// Takes the first word the way Execute does, so "quit now" counts here as well and a quit behind a
// # does not.
bool CommandInterpreter::Quits(std::string_view line) {
  return IsQuitVerb(NextWord(line));
}

CommandResult CommandInterpreter::Wait(std::string_view amount) {
  if (amount.empty()) return Say("wait: how long? usage: wait SECONDS");
  double seconds = 0;
  const auto [end, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), seconds);
  // from_chars stops at the first character it cannot use, so the end test refuses 5s. It also
  // reads inf and nan as numbers; nan would slip through both range tests, as comparisons with it
  // are false, hence isfinite.
  if (ec != std::errc() || end != amount.data() + amount.size() || !std::isfinite(seconds) || seconds < 0) {
    return Say("wait: expected a number of seconds, got \"" + std::string(amount) + "\"");
  }
  if (seconds > kLongestWaitSeconds) {
    return Say(fmt::format("wait: at most {:g} seconds (a day), got \"{}\"", kLongestWaitSeconds, amount));
  }
  CommandResult r;
  r.waitSeconds = seconds;
  return r;
}

CommandResult CommandInterpreter::Drag(std::string_view arguments) {
  constexpr const char* kUsage = "drag: usage: drag X1 Y1 X2 Y2 (screen pixels)";
  float values[4] = {};
  for (float& value : values) {
    const std::string_view word = NextWord(arguments);
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return Say(kUsage);
  }
  // A fifth word refuses the whole drag, just as a missing or malformed one does, so no partial
  // gesture is returned.
  if (!Trim(arguments).empty()) return Say(kUsage);
  const engine::Vector2 from{values[0], values[1]};
  const engine::Vector2 to{values[2], values[3]};
  CommandResult r;
  r.touchFrames.push_back({0, from, {}, engine::TouchPhase::Began});
  engine::Vector2 at = from;
  // With 10 frames there are 8 moves, so a drag from x 0 to x 80 goes 10 pixels at a time; t
  // reaches 1 on the last move, and the finger lifts where it already is.
  const int moves = kDragFrames - 2;
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    const engine::Vector2 next{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    // The delta is measured from the previous position, not from the start, so the deltas add up
    // to the whole drag.
    r.touchFrames.push_back({0, next, next - at, engine::TouchPhase::Moved});
    at = next;
  }
  r.touchFrames.push_back({0, to, {}, engine::TouchPhase::Ended});
  return r;
}

// The first component found in the order button, toggle, input field, collider decides the
// outcome: a button that refuses the press ends the tap, and a collider on the same object is not
// tried.
CommandResult CommandInterpreter::Tap(std::string_view path) {
  std::string error;
  engine::GameObject* go = Resolve(path, error);
  if (go == nullptr) return Say("tap: " + error);
  if (auto* button = go->GetComponent<ui::Button>()) {
    return button->Press() ? CommandResult{} : Say("tap: " + go->Path() + " is not interactable");
  }
  if (auto* toggle = go->GetComponent<ui::Toggle>()) {
    return toggle->Press() ? CommandResult{} : Say("tap: " + go->Path() + " is not interactable");
  }
  if (auto* input = go->GetComponent<ui::InputField>()) {
    return input->ActivateInputField() ? CommandResult{} : Say("tap: " + go->Path() + " is not interactable");
  }
  if (go->GetComponent<engine::Collider2D>() != nullptr) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return Say("tap: no main camera to click " + go->Path() + " through");
    // An object with only a collider is clicked through its place on the screen, which is why this
    // branch needs a main camera and the ones above do not.
    const engine::Vector3 screen = camera->WorldToScreenPoint(go->transform().position());
    if (engine::Input::ClickWorld({screen.x, screen.y}) == nullptr) return Say("tap: nothing hit at " + go->Path());
    return {};
  }
  return Say("tap: " + go->Path() + " has nothing to tap");
}

CommandResult CommandInterpreter::TypeInto(std::string_view path, std::string_view text) {
  std::string error;
  engine::GameObject* go = Resolve(path, error);
  if (go == nullptr) return Say("type: " + error);
  auto* input = go->GetComponent<ui::InputField>();
  if (input == nullptr) return Say("type: " + go->Path() + " is not an input field");
  if (!input->Type(text)) return Say("type: " + go->Path() + " does not take input");
  // Leaving the field, as tapping elsewhere would.
  input->Submit();
  return {};
}

// An unset reader and an address without a code are told apart, so each gets its own message. Once
// the code is found TypeInto does the rest; its errors start with "type:" and name the path, not
// the text, which keeps the code out of the output.
CommandResult CommandInterpreter::TypeMailCode(std::string_view path, std::string_view email) {
  if (!mailCodes_) return Say("mailcode: this backend keeps no mail codes (only the embedded dev server does)");
  const std::optional<std::string> code = mailCodes_(std::string(email));
  if (!code) return Say("mailcode: no code was e-mailed to " + std::string(email));
  return TypeInto(path, *code);
}

}  // namespace app
