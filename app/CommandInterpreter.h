#pragma once
// Carries out one front-end command against the running engine:
//   tap PATH | type PATH TEXT | key NAME | wait SECONDS | screen | log | quit | help
// PATH is an object's path from its root ("Canvas/Login/Guest"), the tail of one
// ("Login/Guest"), or a unique name ("Guest"); only active objects are found.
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
  explicit CommandInterpreter(engine::Engine& engine) : engine_(engine) {}
  CommandResult Execute(std::string_view line);

  // The one active object PATH names, or nullptr with the reason in error.
  engine::GameObject* Resolve(std::string_view path, std::string& error) const;

 private:
  CommandResult Tap(std::string_view path);
  CommandResult TypeInto(std::string_view path, std::string_view text);
  engine::Engine& engine_;
};

}  // namespace app
