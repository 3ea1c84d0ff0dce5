#pragma once
// Carries out one front-end command against the running engine:
//   tap PATH | type PATH TEXT | mailcode PATH EMAIL | key NAME | wait SECONDS | screen | log |
//   quit | help | drag X1 Y1 X2 Y2
// drag moves one finger across the screen from (X1, Y1) to (X2, Y2), in screen pixels from
// the bottom-left corner, over kDragFrames frames: down, moves, up (it pans the city map).
// mailcode types into PATH the code the embedded dev server last "e-mailed" to EMAIL (no
// mail is sent); the code itself is never printed.
// PATH is an object's path from its root ("Canvas/Login/Guest"), the tail of one
// ("Login/Guest"), or a unique name ("Guest"); only active objects are found. A wait is
// at most a day: longer is refused rather than left to hold the front end.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Touch.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

struct CommandResult {
  std::vector<std::string> output;  // lines for the terminal
  double waitSeconds = 0;           // let this much time pass before the next command
  bool printScreen = false;
  bool printLog = false;
  bool quit = false;
  std::vector<engine::Touch> touchFrames;  // fed one a frame, before each of the next frames
};

class CommandInterpreter {
 public:
  static constexpr double kLongestWaitSeconds = 86400;
  // A drag's frames: the finger down, kDragFrames - 2 moves evenly spaced to the end point, up.
  static constexpr int kDragFrames = 10;

  // The code last e-mailed to an address, where the backend can tell (the embedded dev
  // server); none when it cannot.
  using MailCodeReader = std::function<std::optional<std::string>(const std::string& email)>;

  explicit CommandInterpreter(engine::Engine& engine, MailCodeReader mailCodes = {})
      : engine_(engine), mailCodes_(std::move(mailCodes)) {}
  CommandResult Execute(std::string_view line);
  // Whether the line is a quit command, without carrying it out (the front end looks for
  // one among the lines that come in while a wait runs).
  static bool Quits(std::string_view line);

  // The one active object PATH names, or nullptr with the reason in error.
  engine::GameObject* Resolve(std::string_view path, std::string& error) const;

 private:
  CommandResult Tap(std::string_view path);
  CommandResult Wait(std::string_view amount);
  static CommandResult Drag(std::string_view arguments);
  CommandResult TypeInto(std::string_view path, std::string_view text);
  CommandResult TypeMailCode(std::string_view path, std::string_view email);
  engine::Engine& engine_;
  MailCodeReader mailCodes_;
};

}  // namespace app
