#pragma once
// Carries out one front-end command against the running engine:
//   tap PATH | type PATH TEXT | key NAME | wait SECONDS | screen | log | quit | help
// PATH is an object's path from its root ("Canvas/Login/Guest"), the tail of one
// ("Login/Guest"), or a unique name ("Guest"); only active objects are found. A wait is
// at most a day: longer is refused rather than left to hold the front end.
#include <string>
#include <string_view>
#include <vector>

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
};

class CommandInterpreter {
 public:
  static constexpr double kLongestWaitSeconds = 86400;

  explicit CommandInterpreter(engine::Engine& engine) : engine_(engine) {}
  CommandResult Execute(std::string_view line);
  // Whether the line is a quit command, without carrying it out (the front end looks for
  // one among the lines that come in while a wait runs).
  static bool Quits(std::string_view line);

  // The one active object PATH names, or nullptr with the reason in error.
  engine::GameObject* Resolve(std::string_view path, std::string& error) const;

 private:
  CommandResult Tap(std::string_view path);
  CommandResult Wait(std::string_view amount);
  CommandResult TypeInto(std::string_view path, std::string_view text);
  engine::Engine& engine_;
};

}  // namespace app
