#pragma once
// Where the front end's commands come from: a script file read up front, or standard input
// polled without blocking so the frame loop never stalls waiting for the player.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class CommandSource {
 public:
  virtual ~CommandSource() = default;
  // The next complete line if one is ready.
  virtual std::optional<std::string> Next() = 0;
  // True once no line will ever come again.
  virtual bool finished() const = 0;
};

class ScriptSource final : public CommandSource {
 public:
  // Fails (answers nullptr, with the reason in error) when the file cannot be read or is a folder.
  static std::unique_ptr<ScriptSource> Open(const std::filesystem::path& file, std::string& error);
  explicit ScriptSource(std::deque<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> Next() override;
  bool finished() const override { return lines_.empty(); }

 private:
  std::deque<std::string> lines_;
};

class StdinSource final : public CommandSource {
 public:
  std::optional<std::string> Next() override;
  bool finished() const override { return closed_ && pending_.empty(); }

 private:
  void Poll();
  std::string partial_;
  std::deque<std::string> pending_;
  bool closed_ = false;
};

}  // namespace app
