/*
 * Runs the loop that joins engine, commands and terminal. Each pass feeds at most one touch, steps
 * one frame, prints what changed, and then either goes on waiting or executes one command. A
 * command's result sets the next wait and queues touches, and lines read meanwhile are held in
 * order. Log lines may arrive from other threads, so they alone sit behind a mutex.
 */
#include "app/TerminalFrontEnd.h"

#include "app/CommandInterpreter.h"
#include "app/EscapeControls.h"
#include "app/ScreenPrinter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"

namespace app {
namespace {
constexpr std::int64_t kScreenCheckNs = 250'000'000;
constexpr std::size_t kLogLinesKept = 2000;
}  // namespace

TerminalFrontEnd::TerminalFrontEnd(engine::Engine& engine, std::unique_ptr<CommandSource> source,
                                   std::ostream& out, FrameStep step)
    : engine_(engine), source_(std::move(source)), out_(out), step_(std::move(step)) {}

void TerminalFrontEnd::RememberLogLine(std::string line) {
  std::lock_guard lock(logLinesMutex_);
  // At 2000 lines the oldest goes before the new one is added, so the log never grows past the
  // limit.
  if (logLines_.size() >= kLogLinesKept) logLines_.erase(logLines_.begin());
  logLines_.push_back(std::move(line));
}

void TerminalFrontEnd::PrintScreenIfChanged(bool force) {
  std::string screen = RenderScreen(engine_);
  if (!force && screen == lastScreen_) return;
  out_ << screen << std::flush;
  lastScreen_ = std::move(screen);
}

void TerminalFrontEnd::PrintLine(std::string_view text) { out_ << EscapeControls(text) << '\n'; }

void TerminalFrontEnd::PrintOpenedUrls() {
  const auto& urls = engine::Application::openedUrls();
  // urlsShown_ counts the URLs already printed, so each is announced once and a frame without new
  // ones does not flush the stream.
  if (urlsShown_ == urls.size()) return;
  for (; urlsShown_ < urls.size(); ++urlsShown_) PrintLine("opened URL: " + urls[urlsShown_]);
  out_ << std::flush;
}

void TerminalFrontEnd::PrintLog() {
  std::vector<std::string> lines;
  {
    // Copied under the lock and printed after it is released, so a slow terminal does not block
    // threads that are logging.
    std::lock_guard lock(logLinesMutex_);
    lines = logLines_;
  }
  for (const std::string& text : lines) PrintLine(text);
  out_ << std::flush;
}

bool TerminalFrontEnd::HoldIncomingLines() {
  // Reports a quit only among the lines read by this call. A quit held earlier does not count,
  // which lets it keep its turn in the script.
  bool quits = false;
  while (std::optional<std::string> line = source_->Next()) {
    quits = quits || CommandInterpreter::Quits(*line);
    held_.push_back(std::move(*line));
  }
  return quits;
}

std::optional<std::string> TerminalFrontEnd::NextLine() {
  // Held lines were read earlier than anything the source still has, so they must run first.
  if (held_.empty()) return source_->Next();
  std::string line = std::move(held_.front());
  held_.pop_front();
  return line;
}

int TerminalFrontEnd::Run() {
  engine::WallClock wallClock(engine_);
  const FrameStep step = step_ ? step_ : FrameStep([&wallClock] { wallClock.Tick(); });
  CommandInterpreter interpreter(engine_, mailCodes_);
  std::int64_t waitUntilNs = 0;
  std::int64_t nextScreenCheckNs = 0;
  for (;;) {
    // The touch is fed before the step so that this frame sees it. One a frame keeps a drag spread
    // over as many frames as it has touches.
    if (!touches_.empty()) {
      engine::Input::FeedTouch(touches_.front());
      touches_.pop_front();
    }
    step();
    const std::int64_t now = engine_.unscaledTimeNs();
    // Starts at 0, so the first frame can print. After that, at 60 frames a second, a check comes
    // about every 15 frames.
    if (now >= nextScreenCheckNs) {
      PrintScreenIfChanged(false);
      nextScreenCheckNs = now + kScreenCheckNs;
    }
    PrintOpenedUrls();
    if (engine::Application::quitRequested()) return 0;
    if (now < waitUntilNs || !touches_.empty()) {
      // Typed during the wait: the player wants out now, not when the wait is over.
      if (HoldIncomingLines()) return 0;
      continue;
    }
    std::optional<std::string> line = NextLine();
    if (!line) {
      if (source_->finished()) return 0;
      continue;
    }
    CommandResult result = interpreter.Execute(*line);
    for (const std::string& text : result.output) PrintLine(text);
    out_ << std::flush;
    if (result.printScreen) PrintScreenIfChanged(true);
    if (result.printLog) PrintLog();
    if (result.quit) return 0;
    // Counted from this frame's time: a wait of 2 seconds executed at 10 s ends at 12 s. A command
    // with no wait leaves waitUntilNs equal to now, so the next line can run after the next frame.
    waitUntilNs = now + engine::SecondsToNs(result.waitSeconds);
    touches_.insert(touches_.end(), result.touchFrames.begin(), result.touchFrames.end());
    // What was in before the wait began keeps its turn after it, a quit among it too.
    if (now < waitUntilNs || !touches_.empty()) HoldIncomingLines();
  }
}

}  // namespace app
