#pragma once
// IssuedSecrets: where the dev server writes down every secret it hands out or is handed
// (session and refresh tokens, e-mailed codes, device ids, passwords), one "kind<TAB>value"
// line each, appended to a file of the run's choosing. A leak scan after a run reads it to
// know what must not appear in the client's output, log or settings. Off (no file) by
// default; the file is the only place these values are written. Any thread may record: the
// lines are written under a lock of its own, so callers need not hold the server state's.
#include <filesystem>
#include <mutex>
#include <string_view>

namespace devserver {

class IssuedSecrets {
 public:
  explicit IssuedSecrets(std::filesystem::path file) : file_(std::move(file)) {}

  // Appends the value under its kind ("token", "mail_code", ...); an empty value, or no
  // file, writes nothing. A file that cannot be written is skipped: the server goes on.
  void Record(std::string_view kind, std::string_view value) const;

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
};

}  // namespace devserver
