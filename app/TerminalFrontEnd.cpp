#include "app/TerminalFrontEnd.h"

#include <chrono>

#include "app/CommandInterpreter.h"
#include "app/ScreenPrinter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"

namespace app {
namespace {
constexpr std::int64_t kScreenCheckNs = 250'000'000;
constexpr std::size_t kLogLinesKept = 2000;
}  // namespace

TerminalFrontEnd::TerminalFrontEnd(engine::Engine& engine, std::unique_ptr<CommandSource> source,
                                   std::ostream& out)
    : engine_(engine), source_(std::move(source)), out_(out) {}

void TerminalFrontEnd::RememberLogLine(std::string line) {
  std::lock_guard lock(logLinesMutex_);
  if (logLines_.size() >= kLogLinesKept) logLines_.erase(logLines_.begin());
  logLines_.push_back(std::move(line));
}

void TerminalFrontEnd::PrintScreenIfChanged(bool force) {
  std::string screen = RenderScreen(engine_);
  if (!force && screen == lastScreen_) return;
  out_ << screen << std::flush;
  lastScreen_ = std::move(screen);
}

int TerminalFrontEnd::Run() {
  engine::WallClock clock(engine_);
  CommandInterpreter interpreter(engine_);
  std::int64_t waitUntilNs = 0;
  std::int64_t nextScreenCheckNs = 0;
  for (;;) {
    clock.Tick();
    const std::int64_t now = engine_.unscaledTimeNs();
    if (now >= nextScreenCheckNs) {
      PrintScreenIfChanged(false);
      nextScreenCheckNs = now + kScreenCheckNs;
    }
    const auto& urls = engine::Application::openedUrls();
    for (; urlsShown_ < urls.size(); ++urlsShown_) out_ << "opened URL: " << urls[urlsShown_] << '\n' << std::flush;
    if (engine::Application::quitRequested()) return 0;
    if (now < waitUntilNs) continue;
    std::optional<std::string> line = source_->Next();
    if (!line) {
      if (source_->finished()) return 0;
      continue;
    }
    CommandResult result = interpreter.Execute(*line);
    for (const std::string& text : result.output) out_ << text << '\n';
    out_ << std::flush;
    if (result.printScreen) PrintScreenIfChanged(true);
    if (result.printLog) {
      std::vector<std::string> lines;
      {
        std::lock_guard lock(logLinesMutex_);
        lines = logLines_;
      }
      for (const std::string& text : lines) out_ << text << '\n';
      out_ << std::flush;
    }
    if (result.quit) return 0;
    waitUntilNs = now + engine::SecondsToNs(result.waitSeconds);
  }
}

}  // namespace app
