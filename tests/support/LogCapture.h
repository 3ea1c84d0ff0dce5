#pragma once
// Captures the engine log and the standard-output sink for the lifetime of the object.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Snapshots; lines may arrive from other threads.
  const std::vector<Line>& lines() const;
  const std::vector<std::string>& stdoutLines() const;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  std::vector<std::string> stdout_;
  mutable std::vector<Line> linesSnapshot_;
  mutable std::vector<std::string> stdoutSnapshot_;
};

}  // namespace testing_support
