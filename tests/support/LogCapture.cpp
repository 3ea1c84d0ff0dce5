/*
 * Registers two lambdas as the engine log's sinks, gathers what they receive under one mutex, and
 * empties both sinks on destruction.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  engine::Log::SetEngineSink([this](engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
  engine::Log::SetOutputSink([this](std::string_view text) {
    std::lock_guard lock(mutex_);
    stdout_.emplace_back(text);
  });
}

LogCapture::~LogCapture() {
  // The lambdas hold this, so they are replaced before the members they write to are destroyed.
  engine::Log::SetEngineSink({});
  engine::Log::SetOutputSink({});
}

const std::vector<LogCapture::Line>& LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  // Callers read this copy while other threads append to lines_; the next lines() call overwrites
  // it.
  linesSnapshot_ = lines_;
  return linesSnapshot_;
}

const std::vector<std::string>& LogCapture::stdoutLines() const {
  std::lock_guard lock(mutex_);
  stdoutSnapshot_ = stdout_;
  return stdoutSnapshot_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // A line that holds the text twice counts once, and an empty text matches every line.
  for (const auto& line : lines_) n += line.text.find(text) != std::string::npos ? 1 : 0;
  for (const auto& line : stdout_) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  stdout_.clear();
}

}  // namespace testing_support
