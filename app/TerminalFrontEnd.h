#pragma once
// The terminal front end: runs the engine from the wall clock at 60 frames a second, takes
// one command a frame from its source, and prints the screen whenever it changes (checked
// a few times a second, so an animation does not flood the terminal).
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandSource.h"

namespace engine {
class Engine;
}

namespace app {

class TerminalFrontEnd {
 public:
  TerminalFrontEnd(engine::Engine& engine, std::unique_ptr<CommandSource> source, std::ostream& out);
  // Runs until quit (the command, the end of the commands, or the game asking to quit).
  int Run();
  // Engine log lines kept for the `log` command. Safe from any thread (the log sink calls it
  // from wherever a line is written).
  void RememberLogLine(std::string line);

 private:
  void PrintScreenIfChanged(bool force);
  engine::Engine& engine_;
  std::unique_ptr<CommandSource> source_;
  std::ostream& out_;
  std::string lastScreen_;
  std::mutex logLinesMutex_;
  std::vector<std::string> logLines_;
  std::size_t urlsShown_ = 0;
};

}  // namespace app
