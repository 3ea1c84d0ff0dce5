#pragma once
// The engine log and the standard-output sink, both safe to use from any thread.
// The app sends the engine log to stderr; tests capture both sinks.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using EngineSink = std::function<void(LogLevel, std::string_view)>;
  using OutputSink = std::function<void(std::string_view)>;

  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  static void Write(LogLevel level, std::string_view line);

  // A line for the process's standard output, kept apart from the engine log.
  static void Stdout(std::string_view line);

  // Replace a sink; an empty function restores the default (stderr / stdout). Engine lines
  // below `least` are dropped before they reach it.
  static void SetEngineSink(EngineSink sink, LogLevel least = LogLevel::Info);
  // Whether an engine line of this level goes anywhere, for callers whose line costs more to
  // build than the check (a reply's whole text).
  static bool Wants(LogLevel level);
  static void SetOutputSink(OutputSink sink);
};

std::string_view ToString(LogLevel level);

}  // namespace engine
