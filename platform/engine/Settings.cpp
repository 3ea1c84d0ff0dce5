#include "platform/engine/Settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/json.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

// File format: one JSON object; each key maps to an object with exactly one member whose name
// is the type, so int and float stay apart across a round trip:
//   {"volume": {"float": 0.5}, "runs": {"int": 3}, "name": {"string": "Ada"}}
// Finite floats are stored as the double of the same value, which reads back to the identical
// float; infinities and NaN, which JSON cannot hold, are the strings "inf", "-inf" and "nan".
// Strings are raw bytes, so a value that is not UTF-8 still reads back.

namespace engine {
namespace {

namespace json = boost::json;
namespace fs = std::filesystem;

static_assert(sizeof(int) == sizeof(std::int32_t), "settings store int as a 32-bit integer");

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

std::string ErrorText(int error) { return std::error_code(error, std::system_category()).message(); }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Keys read from a damaged file may hold anything; keep log lines on one line.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') ? '?' : c;
  return "'" + out + "'";
}

fs::path FolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closing reports the last write errors on some filesystems, so the result matters.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Returns the errno of the failure, or 0.
int SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid() || ::fsync(fd.get()) != 0) return errno;
  return 0;
}

// ---- reading ----

enum class ReadOutcome { Missing, Read, Unreadable };

ReadOutcome ReadWholeFile(const fs::path& file, std::string& bytes, std::string& error) {
  // Non-blocking so a FIFO at the path cannot hang start-up; it is rejected below.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
    error = ErrorText(errno);
    return ReadOutcome::Unreadable;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = ErrorText(errno);
    return ReadOutcome::Unreadable;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return ReadOutcome::Unreadable;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return ReadOutcome::Read;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = ErrorText(errno);
      return ReadOutcome::Unreadable;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

std::optional<Value> DecodeInt(const json::value& v) {
  const std::int64_t* i = v.if_int64();
  if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return std::nullopt;
  return Value(static_cast<int>(*i));
}

std::optional<Value> DecodeFloat(const json::value& v) {
  if (const json::string* s = v.if_string()) {
    if (*s == "inf") return Value(std::numeric_limits<float>::infinity());
    if (*s == "-inf") return Value(-std::numeric_limits<float>::infinity());
    if (*s == "nan") return Value(std::numeric_limits<float>::quiet_NaN());
    return std::nullopt;
  }
  if (const std::int64_t* i = v.if_int64()) return Value(static_cast<float>(*i));
  if (const std::uint64_t* u = v.if_uint64()) return Value(static_cast<float>(*u));
  const double* d = v.if_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(*d) > kLargest) {
    // The parser can land a few double steps past the largest float we wrote; beyond that the
    // value was never a float, and converting it would be undefined.
    if (std::fabs(*d) > kLargest * (1 + 1e-12)) return std::nullopt;
    return Value(static_cast<float>(std::copysign(kLargest, *d)));
  }
  return Value(static_cast<float>(*d));
}

std::optional<Value> DecodeString(const json::value& v) {
  const json::string* s = v.if_string();
  if (!s) return std::nullopt;
  return Value(std::string(s->data(), s->size()));
}

std::optional<Value> DecodeEntry(const json::value& entry) {
  const json::object* typed = entry.if_object();
  if (!typed || typed->size() != 1) return std::nullopt;
  const auto& [type, value] = *typed->begin();
  if (type == "int") return DecodeInt(value);
  if (type == "float") return DecodeFloat(value);
  if (type == "string") return DecodeString(value);
  return std::nullopt;
}

// Any bad entry rejects the whole file: a half-read store would silently lose settings on Save.
std::optional<ValueMap> Decode(std::string_view bytes, std::string& reason) {
  json::parse_options options;
  options.allow_invalid_utf8 = true;
  std::error_code error;
  const json::value root = json::parse(json::string_view(bytes.data(), bytes.size()), error, {}, options);
  if (error) {
    reason = "not JSON: " + error.message();
    return std::nullopt;
  }
  const json::object* entries = root.if_object();
  if (!entries) {
    reason = "top level is not an object";
    return std::nullopt;
  }
  ValueMap values;
  for (const auto& [key, entry] : *entries) {
    std::optional<Value> value = DecodeEntry(entry);
    if (!value) {
      reason = "key " + Printable(key) + " does not hold one int, float or string";
      return std::nullopt;
    }
    values.insert_or_assign(std::string(key.data(), key.size()), std::move(*value));
  }
  return values;
}

// ---- writing ----

json::value EncodeFloat(float f) {
  if (std::isnan(f)) return json::string("nan");
  if (std::isinf(f)) return json::string(f > 0 ? "inf" : "-inf");
  return static_cast<double>(f);
}

std::string Encode(const ValueMap& values) {
  json::object root;
  for (const auto& [key, value] : values) {
    json::object typed;
    if (const int* i = std::get_if<int>(&value)) typed.emplace("int", *i);
    if (const float* f = std::get_if<float>(&value)) typed.emplace("float", EncodeFloat(*f));
    if (const std::string* s = std::get_if<std::string>(&value)) typed.emplace("string", *s);
    root.emplace(key, std::move(typed));
  }
  return json::serialize(root);
}

// Makes each missing folder with mode 0700, whatever the umask, and syncs its parent.
bool MakeFolders(const fs::path& folder, std::string& error) {
  std::vector<fs::path> missing;
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    struct stat info {};
    if (::stat(p.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) {
        error = Quoted(p) + " is not a folder";
        return false;
      }
      break;
    }
    if (errno != ENOENT) {
      error = Quoted(p) + ": " + ErrorText(errno);
      return false;
    }
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), kFolderMode) != 0) {
      if (errno == EEXIST) continue;
      error = "cannot create " + Quoted(*it) + ": " + ErrorText(errno);
      return false;
    }
    if (::chmod(it->c_str(), kFolderMode) != 0) {
      error = "cannot set the mode of " + Quoted(*it) + ": " + ErrorText(errno);
      return false;
    }
    SyncFolder(FolderOf(*it));
  }
  return true;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t wrote = ::write(fd, data.data(), data.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// The temporary file of a save is named ".settings-<pid>-<n>.tmp" in the settings folder.
constexpr std::string_view kTemporaryPrefix = ".settings-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string TemporaryName(pid_t pid, unsigned n) {
  return std::string(kTemporaryPrefix) + std::to_string(pid) + "-" + std::to_string(n) +
         std::string(kTemporarySuffix);
}

// The writer's pid when name is exactly the name a save gives its temporary file.
std::optional<pid_t> WriterOfTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pidText = name.substr(0, dash);
  const std::string_view counterText = name.substr(dash + 1);
  const auto allDigits = [](std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!allDigits(pidText) || !allDigits(counterText)) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return std::nullopt;
  return pid;
}

// Another running process may be between writing its temporary file and renaming it.
bool IsAnotherLiveProcess(pid_t pid) {
  if (pid == ::getpid()) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A new file beside the target, removed again unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& folder) {
    static std::atomic<unsigned> counter{0};
    // A short name of its own, so it fits wherever the target's name fits.
    for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
      path_ = folder / TemporaryName(::getpid(), counter++);
      fd_.Reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode));
      if (!fd_.valid() && errno != EEXIST) break;
    }
    if (!fd_.valid()) error_ = errno;
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!committed_ && created()) ::unlink(path_.c_str());
  }

  bool created() const { return error_ == 0; }
  int error() const { return error_; }
  const fs::path& path() const { return path_; }
  FileDescriptor& fd() { return fd_; }
  void Committed() { committed_ = true; }

 private:
  fs::path path_;
  FileDescriptor fd_{-1};
  int error_ = 0;
  bool committed_ = false;
};

// Renames without replacing anything already there; returns the errno of the failure, or 0.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The filesystem cannot refuse to replace; check first instead (only this thread writes here).
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string UnixSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return ".";
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  RemoveLeftoverTemporaryFiles();
  Load();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Settings::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void Settings::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Settings::DeleteAll() { values_.clear(); }

void Settings::Load() {
  if (file_.empty()) return;  // an in-memory store
  std::string bytes;
  std::string error;
  switch (ReadWholeFile(file_, bytes, error)) {
    case ReadOutcome::Missing: return;
    case ReadOutcome::Unreadable: MoveCorruptFileAside("unreadable: " + error); return;
    case ReadOutcome::Read: break;
  }
  std::optional<ValueMap> values = Decode(bytes, error);
  if (!values) {
    MoveCorruptFileAside(error);
    return;
  }
  values_ = std::move(*values);
}

void Settings::RemoveLeftoverTemporaryFiles() {
  if (file_.empty()) return;  // an in-memory store
  const fs::path folder = FolderOf(file_);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;  // no folder yet: nothing was ever saved here
  // closedir closes folderFd too.
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(folderFd), &::closedir);
  if (!entries) {
    ::close(folderFd);
    return;
  }
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string_view name = entry->d_name;
    const std::optional<pid_t> writer = WriterOfTemporaryName(name);
    if (!writer || IsAnotherLiveProcess(*writer)) continue;
    // Only a regular file is a save's temporary file; a link of that name is left alone,
    // and so is whatever it points at.
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    const fs::path path = folder / std::string(name);
    if (::unlinkat(folderFd, entry->d_name, 0) != 0) {
      Log::Warning("settings: cannot remove the leftover temporary file " + Quoted(path) + ": " +
                   ErrorText(errno));
      continue;
    }
    Log::Info("settings: removed " + Quoted(path) + ", left by a save that was interrupted");
  }
}

bool Settings::MoveCorruptFileAside(std::string_view reason) {
  const std::string stem = file_.native() + ".corrupt-" + UnixSeconds();
  fs::path aside = stem;
  int error = RenameWithoutReplacing(file_, aside);
  // Never replace an earlier copy, e.g. one moved aside within the same second.
  for (int n = 1; error == EEXIST && n < 1000; ++n) {
    aside = stem + "-" + std::to_string(n);
    error = RenameWithoutReplacing(file_, aside);
  }
  if (error == ENOENT) {
    // Gone since it was read: nothing is left to protect.
    corruptFileInPlace_ = false;
    return true;
  }
  if (error != 0) {
    corruptFileInPlace_ = true;
    Log::Error("settings: " + Quoted(file_) + " is corrupt (" + std::string(reason) +
               ") and could not be moved aside: " + ErrorText(error) + "; it will not be overwritten");
    return false;
  }
  corruptFileInPlace_ = false;
  SyncFolder(FolderOf(file_));
  Log::Warning("settings: " + Quoted(file_) + " is corrupt (" + std::string(reason) + "); moved it to " +
               Quoted(aside) + " and started empty");
  return true;
}

bool Settings::Save() {
  if (corruptFileInPlace_ && !MoveCorruptFileAside("kept from loading")) {
    Log::Error("settings: not saving " + Quoted(file_) + " while the corrupt file is still in its place");
    return false;
  }
  const fs::path folder = FolderOf(file_);
  std::string error;
  if (!MakeFolders(folder, error)) {
    Log::Error("settings: cannot save " + Quoted(file_) + ": " + error);
    return false;
  }
  const std::string data = Encode(values_);

  TemporaryFile temporary(folder);
  if (!temporary.created()) {
    Log::Error("settings: cannot create a temporary file in " + Quoted(folder) + ": " +
               ErrorText(temporary.error()));
    return false;
  }
  FileDescriptor& fd = temporary.fd();
  // fchmod as well as the open mode, so the umask cannot take the owner's bits away.
  if (!WriteAll(fd.get(), data) || ::fchmod(fd.get(), kFileMode) != 0 || ::fsync(fd.get()) != 0 ||
      !fd.Close()) {
    Log::Error("settings: cannot write " + Quoted(temporary.path()) + ": " + ErrorText(errno));
    return false;
  }
  if (::rename(temporary.path().c_str(), file_.c_str()) != 0) {
    Log::Error("settings: cannot replace " + Quoted(file_) + ": " + ErrorText(errno));
    return false;
  }
  temporary.Committed();
  if (const int syncError = SyncFolder(folder); syncError != 0) {
    Log::Error("settings: saved " + Quoted(file_) + " but could not flush its folder: " + ErrorText(syncError));
    return false;
  }
  return true;
}

std::filesystem::path Settings::DefaultFile(std::string_view appName) {
  fs::path base;
  // Relative values are to be ignored, as the XDG base directory rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    base = HomeFolder() / ".local" / "share";
  }
  return base / std::string(appName) / "settings.json";
}

}  // namespace engine
