/*
 * Supplies command lines from a script or standard input through the same Next call. A script is
 * loaded whole before its first line is handed out; standard input is drained on each Next into a
 * queue of finished lines, while text after the last line break waits for its remainder.
 */
#include "app/CommandSource.h"

#include <poll.h>
#include <utility>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <system_error>

namespace app {

std::unique_ptr<ScriptSource> ScriptSource::Open(const std::filesystem::path& file, std::string& error) {
  const std::string cannotRead = "cannot read script " + file.string() + ": ";
  // A folder opens as a stream that simply has no lines, which would run nothing and pass.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    error = cannotRead + "it is a folder";
    return nullptr;
  }
  std::ifstream in(file);
  if (!in) {
    error = cannotRead + std::generic_category().message(errno);
    return nullptr;
  }
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // End of file also stops getline, so bad() is what tells a read error halfway from a normal end.
  if (in.bad()) {
    error = cannotRead + "reading it failed";
    return nullptr;
  }
  return std::make_unique<ScriptSource>(std::move(lines));
}

std::optional<std::string> ScriptSource::Next() {
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

void StdinSource::Poll() {
  while (!closed_) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    // The zero timeout only looks, never waits. A hang-up must go on to the read, since a closed
    // pipe may report that alone and the read is what shows the end.
    if (::poll(&fd, 1, 0) <= 0 || (fd.revents & (POLLIN | POLLHUP)) == 0) return;
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      closed_ = true;
      // A last line without a line break still counts: input ending in a bare quit delivers quit.
      if (!partial_.empty()) pending_.push_back(std::exchange(partial_, std::string()));
      return;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] == '\n') {
        pending_.push_back(std::exchange(partial_, std::string()));
      } else {
        partial_ += buffer[i];
      }
    }
  }
}

std::optional<std::string> StdinSource::Next() {
  Poll();
  if (pending_.empty()) return std::nullopt;
  std::string line = std::move(pending_.front());
  pending_.pop_front();
  return line;
}

}  // namespace app
