#include "app/CommandSource.h"

#include <poll.h>
#include <utility>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace app {

std::unique_ptr<ScriptSource> ScriptSource::Open(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read script " + file.string();
    return nullptr;
  }
  std::deque<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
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
    if (::poll(&fd, 1, 0) <= 0 || (fd.revents & (POLLIN | POLLHUP)) == 0) return;
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      closed_ = true;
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
