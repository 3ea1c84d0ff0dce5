#pragma once
// The terminal front end: runs the engine at 60 frames a second, from the wall clock unless
// it is given a clock of its own (the app's FastClock with --fast, a test's virtual clock),
// takes one command a frame from its source, and prints the screen whenever it changes
// (checked four times a second of game time, so an animation does not flood the terminal).
//
// A wait goes on stepping frames and reading the source: a quit that comes in while it
// runs ends the run at once; any other line waits its turn behind the lines that were
// already in when the wait began, so a script's order is kept. Everything it writes goes
// through EscapeControls, so a name or a server text cannot drive the terminal.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandInterpreter.h"
#include "app/CommandSource.h"
#include "platform/engine/Touch.h"

namespace engine {
class Engine;
}

namespace app {

class TerminalFrontEnd {
 public:
  // Steps the engine by one frame: the wall clock's tick unless another clock is given.
  using FrameStep = std::function<void()>;

  TerminalFrontEnd(engine::Engine& engine, std::unique_ptr<CommandSource> source, std::ostream& out,
                   FrameStep step = {});
  // Where the mailcode command reads the e-mailed codes (the embedded dev server).
  void SetMailCodes(CommandInterpreter::MailCodeReader mailCodes) { mailCodes_ = std::move(mailCodes); }
  // Runs until quit (the command, the end of the commands, or the game asking to quit).
  int Run();
  // Engine log lines kept for the `log` command. Safe from any thread (the log sink calls it
  // from wherever a line is written).
  void RememberLogLine(std::string line);

 private:
  void PrintScreenIfChanged(bool force);
  void PrintLine(std::string_view text);
  void PrintOpenedUrls();
  void PrintLog();
  // Moves the lines the source has ready behind those held; answers whether one quits.
  bool HoldIncomingLines();
  std::optional<std::string> NextLine();

  engine::Engine& engine_;
  std::unique_ptr<CommandSource> source_;
  std::ostream& out_;
  FrameStep step_;
  std::deque<std::string> held_;  // read during a wait, run after it
  std::deque<engine::Touch> touches_;  // a drag's touches still to feed, one a frame
  std::string lastScreen_;
  std::mutex logLinesMutex_;
  std::vector<std::string> logLines_;
  std::size_t urlsShown_ = 0;
  CommandInterpreter::MailCodeReader mailCodes_;
};

}  // namespace app
