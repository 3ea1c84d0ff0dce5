/*
 * Drops engine lines below the least level, then hands the rest to the installed sink or, without
 * one, to stderr; standard-output lines take a similar path without levels. One mutex covers both
 * sinks, while the level is an atomic, so Wants needs no lock. The shared objects are
 * function-local statics, created on first use, so logging does not depend on the order of static
 * initialisation.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Log::EngineSink& EngineSinkRef() {
  static Log::EngineSink sink;
  return sink;
}
Log::OutputSink& OutputSinkRef() {
  static Log::OutputSink sink;
  return sink;
}
std::atomic<LogLevel>& LeastEngineLevel() {
  static std::atomic<LogLevel> least{LogLevel::Info};
  return least;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

bool Log::Wants(LogLevel level) {
  return level >= LeastEngineLevel().load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view line) {
  if (!Wants(level)) return;
  // Held while the sink runs, so lines arrive one at a time; a sink must not write lines or
  // replace sinks itself, as this mutex is not recursive.
  std::lock_guard lock(SinkMutex());
  if (auto& sink = EngineSinkRef()) {
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::Stdout(std::string_view line) {
  std::lock_guard lock(SinkMutex());
  if (auto& sink = OutputSinkRef()) {
    sink(line);
    return;
  }
  std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stdout);
}

void Log::SetEngineSink(EngineSink sink, LogLevel least) {
  std::lock_guard lock(SinkMutex());
  // The default sink, stderr, takes every line.
  LeastEngineLevel().store(sink ? least : LogLevel::Info, std::memory_order_relaxed);
  // Moved last, because the level above is chosen by testing sink.
  EngineSinkRef() = std::move(sink);
}

void Log::SetOutputSink(OutputSink sink) {
  std::lock_guard lock(SinkMutex());
  OutputSinkRef() = std::move(sink);
}

}  // namespace engine
