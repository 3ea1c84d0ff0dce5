/*
 * Exercises the settings store against real files: typed values, saving by rename, damaged files
 * and the default location. Tests usually set values through one store, save, and open a second
 * store on the same path to see what reached the disk. The shared fixture gives each test its own
 * folder and captures the engine log, which is checked along with the values. Parameterised suites
 * repeat the save under several umasks and the load over many kinds of damage; the default
 * location depends on environment variables alone and uses no fixture folder.
 */
#include "platform/engine/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <boost/json.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Every value that must never reach the log carries this marker.
constexpr std::string_view kSecret = "s3cr3t";

// A captured log line. The text is an owned copy, because the sink is handed only a view.
struct LoggedLine {
  LogLevel level;
  std::string text;
};

// Returns the whole file unchanged by text conversion. A file that cannot be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes by length, so embedded NUL bytes are kept. The stream closes on return, so the content is
// in place before a store opens the file.
void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Masks off the file type, so a regular file of mode 0100600 gives 0600. A path that cannot be
// examined gives 0, which matches none of the modes expected here.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// Whole seconds, the unit used in the names of files moved aside, so two calls can bracket such a
// name.
std::int64_t NowUnixSeconds() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// Remembers an environment variable and puts it back at the end of the scope, even when an
// assertion leaves the test early. A variable that was absent becomes unset again rather than
// empty. Only the name's pointer is kept, so it must outlive the object; callers pass literals.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    // Copied, since a later setenv may invalidate the pointer that getenv returned.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() { Set(saved_); }
  void Set(const std::optional<std::string>& value) const {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// The files made and renamed in one folder while it is watched, in order:
// "create NAME", "moved-from NAME", "moved-to NAME".
class FolderWatch {
 public:
  // Non-blocking, so that reading an empty queue returns at once instead of hanging the test.
  // Failure to open and failure to watch both end with fd_ at -1, which is what watching()
  // reports.
  explicit FolderWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool watching() const { return fd_ >= 0; }

  // Drains what has been queued so far; a second call would return only newer events.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    // Records are read in place through an inotify_event pointer, so the buffer needs that type's
    // alignment.
    alignas(inotify_event) char buffer[8192];
    // One read can return several records. The loop ends when the queue is empty, where a
    // non-blocking read returns -1.
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        const std::string name = event->len > 0 ? event->name : "";
        if (event->mask & IN_CREATE) events.push_back("create " + name);
        if (event->mask & IN_MOVED_FROM) events.push_back("moved-from " + name);
        if (event->mask & IN_MOVED_TO) events.push_back("moved-to " + name);
        // Records vary in size, and len counts the NUL padding after the name. For
        // "settings.json", 13 characters and a NUL are padded to 16, so with the 16-byte header
        // the step is 32.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return events;
  }

 private:
  int fd_;
};

// A fresh folder per test and a captured engine log.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
    // holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
    Log::SetEngineSink([this](LogLevel level, std::string_view line) {
      logged_.push_back({level, std::string(line)});
    });
  }

  void TearDown() override {
    Log::SetEngineSink({});
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of the test.
    fs::remove_all(dir_, ignored);
  }

  fs::path File() const { return dir_ / "settings.json"; }

  std::vector<std::string> NamesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    return names;
  }

  // Finds damaged files the store has renamed. Directory order is unspecified, so the paths are
  // sorted to give a stable result.
  std::vector<fs::path> MovedAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().starts_with("settings.json.corrupt-")) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::vector<std::string> AllLogged() const {
    std::vector<std::string> lines;
    for (const auto& line : logged_) lines.push_back(line.text);
    return lines;
  }

  std::vector<std::string> LoggedAt(LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& line : logged_) {
      if (line.level == level) lines.push_back(line.text);
    }
    return lines;
  }

  // Substring search over the captured lines of every level, so a value quoted inside a longer
  // message is found too.
  void ExpectNoSecretLogged() const {
    for (const auto& line : logged_) EXPECT_THAT(line.text, Not(HasSubstr(std::string(kSecret))));
  }

  fs::path dir_;
  std::vector<LoggedLine> logged_;
};

// ---- values ----

using Stored = std::variant<int, float, std::string>;

// The alternative held by the value decides which setter and getter are used for the key.
struct Entry {
  std::string key;
  Stored value;
};

// A variant holds one alternative at a time, so just one of the three setters runs.
void Put(Settings& settings, const Entry& entry) {
  if (const int* i = std::get_if<int>(&entry.value)) settings.SetInt(entry.key, *i);
  if (const float* f = std::get_if<float>(&entry.value)) settings.SetFloat(entry.key, *f);
  if (const std::string* s = std::get_if<std::string>(&entry.value)) settings.SetString(entry.key, *s);
}

// Floats compare by bits so -0 and denormals count; any NaN matches NaN.
void ExpectHolds(const Settings& settings, const Entry& entry) {
  SCOPED_TRACE("key '" + entry.key + "'");
  EXPECT_TRUE(settings.HasKey(entry.key));
  if (const int* i = std::get_if<int>(&entry.value)) {
    // The default is the bitwise complement, which differs from the expected number for every int:
    // 0 gives -1 and 7 gives -8. A missing key therefore cannot pass by returning the default.
    EXPECT_EQ(settings.GetInt(entry.key, ~*i), *i);
  }
  if (const float* f = std::get_if<float>(&entry.value)) {
    // This default equals none of the floats in the table, so a fallback to it is noticed, also
    // for the NaN entry.
    const float read = settings.GetFloat(entry.key, 12345.0f);
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(read));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*f)) << read << " vs " << *f;
    }
  }
  if (const std::string* s = std::get_if<std::string>(&entry.value)) {
    EXPECT_EQ(settings.GetString(entry.key, "<default>"), *s);
  }
}

// Keys are distinct, since all entries go into one store together. The entry with an embedded NUL
// gives its length explicitly, because the literal would otherwise end at "a". The strings "5" and
// "inf" must stay strings although they look like numbers, and 16777216.0f must stay a float
// although it has no fraction.
const std::vector<Entry>& EdgeValues() {
  using L = std::numeric_limits<float>;
  static const std::vector<Entry> entries = {
      {"zero", 0},
      {"negative", -1},
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"half", 0.5f},
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"whole float", 16777216.0f},
      {"float max", L::max()},
      {"float lowest", L::lowest()},
      {"smallest normal", L::min()},
      {"smallest denormal", L::denorm_min()},
      {"odd float", 123456.789f},
      {"infinity", L::infinity()},
      {"negative infinity", -L::infinity()},
      {"nan", L::quiet_NaN()},
      {"empty string", std::string()},
      {"plain string", std::string("Ada")},
      {"escapes", std::string("quote\" backslash\\ slash/ newline\n tab\t")},
      {"unicode", std::string("Ærø 東京 🎮")},
      {"embedded nul", std::string("a\0b", 3)},
      {"not utf-8", std::string("\xff\xfe\x80")},
      {"string that reads as a number", std::string("5")},
      {"string that reads as infinity", std::string("inf")},
      {"", std::string("empty key")},
      {"ключ \"quoted\" a.b/c", 7},
  };
  return entries;
}

TEST_F(SettingsStore, EveryTypeSurvivesSaveAndReload) {
  Settings written(File());
  for (const Entry& entry : EdgeValues()) Put(written, entry);
  // Checks memory before the save, so a failure here points to the setters and getters and not to
  // the file.
  for (const Entry& entry : EdgeValues()) ExpectHolds(written, entry);
  ASSERT_TRUE(written.Save());

  Settings read(File());
  for (const Entry& entry : EdgeValues()) ExpectHolds(read, entry);
  EXPECT_THAT(AllLogged(), IsEmpty());
}

TEST_F(SettingsStore, FileFormatKeepsIntAndFloatApart) {
  Settings written(File());
  written.SetInt("runs", 5);
  written.SetFloat("volume", 5.0f);
  written.SetString("name", "Ada");
  ASSERT_TRUE(written.Save());

  const boost::json::value root = boost::json::parse(ReadBytes(File()));
  EXPECT_EQ(root, boost::json::parse(R"({"runs":{"int":5},"volume":{"float":5.0},"name":{"string":"Ada"}})"));
  // The number must be written so that it parses back as a double; a plain 5 would parse as an
  // integer.
  EXPECT_TRUE(root.at("volume").at("float").is_double());
  EXPECT_TRUE(root.at("runs").at("int").is_int64());
}

// A float may be written without a fraction, as with 90, and an infinity is given as a string,
// since JSON has no number for it.
TEST_F(SettingsStore, HandWrittenFileInTheDocumentedFormatLoads) {
  WriteBytes(File(), R"({"volume": {"float": 0.25}, "fov": {"float": 90}, "runs": {"int": -3},
                        "name": {"string": "Ada"}, "gain": {"float": "-inf"}})");
  Settings settings(File());
  EXPECT_EQ(settings.GetFloat("volume"), 0.25f);
  EXPECT_EQ(settings.GetFloat("fov"), 90.0f);
  EXPECT_EQ(settings.GetInt("runs"), -3);
  EXPECT_EQ(settings.GetString("name"), "Ada");
  EXPECT_EQ(settings.GetFloat("gain"), -std::numeric_limits<float>::infinity());
  EXPECT_THAT(AllLogged(), IsEmpty());
}

// Values are never converted between types: the int 7 is not readable as 7.0f, nor the string "7"
// as an int. Both rounds check the same table, first on a copy of the store in memory and then on
// one read from disk, so the type must survive the file as well.
TEST_F(SettingsStore, ReadingWithAnotherTypeGivesTheDefault) {
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded ? "after reload" : "in memory");
    Settings written(File());
    written.SetInt("int", 7);
    written.SetFloat("float", 7.0f);
    written.SetString("string", "7");
    ASSERT_TRUE(written.Save());
    const Settings settings = reloaded ? Settings(File()) : written;

    EXPECT_EQ(settings.GetInt("int", -1), 7);
    EXPECT_EQ(settings.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("int", "d"), "d");

    EXPECT_EQ(settings.GetInt("float", -1), -1);
    EXPECT_EQ(settings.GetFloat("float", -1.0f), 7.0f);
    EXPECT_EQ(settings.GetString("float", "d"), "d");

    EXPECT_EQ(settings.GetInt("string", -1), -1);
    EXPECT_EQ(settings.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("string", "d"), "7");

    EXPECT_EQ(settings.GetInt("absent", -1), -1);
    EXPECT_EQ(settings.GetFloat("absent", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("absent", "d"), "d");
    // Without an explicit default, a missing key gives zero or an empty string.
    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetFloat("absent"), 0.0f);
    EXPECT_EQ(settings.GetString("absent"), "");
  }
}

// A key holds one value of one type. After "k" goes from int to string, asking for the int gives
// the default -1, and the reload shows that the old value did not linger in the file either.
TEST_F(SettingsStore, SettingAnotherTypeReplacesTheKey) {
  Settings settings(File());
  settings.SetInt("k", 1);
  settings.SetString("k", "x");
  settings.SetFloat("j", 2.0f);
  settings.SetInt("j", 3);
  ASSERT_TRUE(settings.Save());

  const Settings reloaded(File());
  EXPECT_EQ(reloaded.GetInt("k", -1), -1);
  EXPECT_EQ(reloaded.GetString("k"), "x");
  EXPECT_EQ(reloaded.GetFloat("j", -1.0f), -1.0f);
  EXPECT_EQ(reloaded.GetInt("j"), 3);
}

TEST_F(SettingsStore, DeleteKeyAndDeleteAllRemoveKeysOfAnyType) {
  Settings settings(File());
  settings.SetInt("a", 1);
  settings.SetFloat("b", 2.0f);
  settings.SetString("c", "3");
  EXPECT_TRUE(settings.HasKey("a"));
  EXPECT_TRUE(settings.HasKey("b"));
  EXPECT_TRUE(settings.HasKey("c"));
  EXPECT_FALSE(settings.HasKey("d"));

  settings.DeleteKey("b");
  // Deleting an absent key is allowed and leaves the others as they were.
  settings.DeleteKey("never set");
  EXPECT_TRUE(settings.HasKey("a"));
  EXPECT_FALSE(settings.HasKey("b"));
  EXPECT_EQ(settings.GetFloat("b", -1.0f), -1.0f);
  ASSERT_TRUE(settings.Save());
  {
    const Settings reloaded(File());
    EXPECT_TRUE(reloaded.HasKey("a"));
    EXPECT_FALSE(reloaded.HasKey("b"));
    EXPECT_TRUE(reloaded.HasKey("c"));
  }

  // The file still holds "a" and "c" from the save above, so the second save has to write the
  // emptied store over them.
  settings.DeleteAll();
  EXPECT_FALSE(settings.HasKey("a"));
  EXPECT_FALSE(settings.HasKey("c"));
  ASSERT_TRUE(settings.Save());
  const Settings reloaded(File());
  EXPECT_FALSE(reloaded.HasKey("a"));
  EXPECT_FALSE(reloaded.HasKey("c"));
}

// Opening a store where there is no file is normal: nothing is logged, and nothing appears in the
// folder until a save.
TEST_F(SettingsStore, MissingFileIsAnEmptyStoreAndIsNotCreatedByLoading) {
  const Settings settings(File());
  EXPECT_EQ(settings.File(), File());
  EXPECT_FALSE(settings.HasKey("anything"));
  EXPECT_TRUE(NamesInFolder().empty());
  EXPECT_THAT(AllLogged(), IsEmpty());
}

TEST_F(SettingsStore, SaveReplacesTheFileByRenameLeavingNoTemporary) {
  {
    Settings old(File());
    old.SetString("old", "before");
    ASSERT_TRUE(old.Save());
  }
  const std::string oldBytes = ReadBytes(File());
  // Widened on purpose: finding 0600 after the save shows that the mode was not taken over from
  // the old file.
  ASSERT_EQ(::chmod(File().c_str(), 0644), 0);
  // A second name for the old file: an in-place rewrite would change it too, a rename cannot.
  fs::create_hard_link(File(), dir_ / "held");

  Settings settings(File());
  settings.DeleteKey("old");
  settings.SetInt("new", 1);
  ASSERT_TRUE(settings.Save());

  EXPECT_EQ(ModeOf(File()), 0600u);
  EXPECT_THAT(NamesInFolder(), UnorderedElementsAre("settings.json", "held"));
  // The hard link still leads to the old file's data. It keeps the old bytes only if the save put
  // a different file under the name.
  EXPECT_EQ(ReadBytes(dir_ / "held"), oldBytes);
  const Settings reloaded(File());
  EXPECT_FALSE(reloaded.HasKey("old"));
  EXPECT_EQ(reloaded.GetInt("new"), 1);
  EXPECT_THAT(AllLogged(), IsEmpty());
}

TEST_F(SettingsStore, SaveWritesItsTemporaryFileBesideTheFileAndRenamesItIn) {
  // Made anywhere else, say in the temporary folder on another file system, it could not be
  // renamed into place and no save would ever land.
  const fs::path elsewhere = dir_ / "elsewhere";
  // Created before the watch starts, so that it does not show up among the events.
  fs::create_directory(elsewhere);
  const ScopedEnv tmpdir("TMPDIR");
  // Temporary files following TMPDIR would land in this folder, which must still be empty at the
  // end.
  tmpdir.Set(elsewhere.string());
  Settings settings(File());
  settings.SetInt("k", 1);
  // Watching starts after the store is opened, so the queue holds only what Save does.
  const FolderWatch watch(dir_);
  ASSERT_TRUE(watch.watching());

  ASSERT_TRUE(settings.Save());
  const std::vector<std::string> events = watch.Events();
  // One creation and one rename, which is reported as two events. Creating settings.json directly
  // or using a second temporary file would change the count.
  ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
  EXPECT_THAT(events[0], MatchesRegex("create \\.settings-[0-9]+-[0-9]+\\.tmp"));
  // Cutting off the "create " prefix leaves the temporary name, so the file renamed must be the
  // one just created.
  EXPECT_EQ(events[1], "moved-from " + events[0].substr(std::string("create ").size()));
  EXPECT_EQ(events[2], "moved-to settings.json");
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_EQ(Settings(File()).GetInt("k"), 1);
}

TEST_F(SettingsStore, OpeningRemovesOnlyTheTemporaryFilesOfInterruptedSaves) {
  // No process has the pid 999999999: it lies above the largest pid_max.
  const std::string interrupted = ".settings-999999999-3.tmp";
  // This process is not saving while it opens the store; a file of its pid is an earlier
  // process's that had the same pid.
  const std::string ownPid = ".settings-" + std::to_string(::getpid()) + "-0.tmp";
  // The parent process is running, and may be between writing and renaming.
  const std::string running = ".settings-" + std::to_string(::getppid()) + "-0.tmp";
  // Each name misses the form .settings-NUMBER-NUMBER.tmp in one way: an extra ending, no leading
  // dot, letters for the pid, no second number, a signed pid, and an empty second number. They
  // must all stay.
  const std::vector<std::string> otherNames = {
      ".settings-999999999-3.tmp.bak", "settings-999999999-3.tmp", ".settings-abc-1.tmp",
      ".settings-999999999.tmp",       ".settings--1-1.tmp",       ".settings-999999999-.tmp"};
  for (const std::string& name : otherNames) WriteBytes(dir_ / name, "{}");
  for (const std::string& name : {interrupted, ownPid, running}) WriteBytes(dir_ / name, "{}");
  WriteBytes(dir_ / "target", "not ours");
  const std::string link = ".settings-999999999-4.tmp";
  // The name fits the pattern, but this is a link. Both the link and its target have to remain.
  fs::create_symlink(dir_ / "target", dir_ / link);
  const std::string folder = ".settings-999999999-5.tmp";
  // A folder whose name fits the pattern is kept too; only regular files count as leftovers.
  fs::create_directory(dir_ / folder);
  fs::create_directory(dir_ / "sub");
  WriteBytes(dir_ / "sub" / ".settings-999999999-6.tmp", "{}");
  WriteBytes(File(), R"({"k": {"int": 1}})");

  const Settings settings(File());

  EXPECT_EQ(settings.GetInt("k"), 1);
  std::vector<std::string> kept = otherNames;
  kept.insert(kept.end(), {running, "target", link, folder, "sub", "settings.json"});
  // Of everything created above, only the interrupted file and the one with this process's own pid
  // may be gone.
  EXPECT_THAT(NamesInFolder(), ::testing::UnorderedElementsAreArray(kept));
  EXPECT_EQ(ReadBytes(dir_ / "target"), "not ours") << "a link is never followed";
  EXPECT_TRUE(fs::exists(dir_ / "sub" / ".settings-999999999-6.tmp")) << "only the settings folder";
  // One log line for each file removed, naming its full path, and no line for those kept.
  EXPECT_THAT(AllLogged(), UnorderedElementsAre(HasSubstr((dir_ / interrupted).string()),
                                                HasSubstr((dir_ / ownPid).string())));
}

// A bare file name has no folder part, so the temporary file has to go into the working folder.
TEST_F(SettingsStore, RelativePathSavesBesideTheWorkingFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);
  Settings settings("settings.json");
  settings.SetInt("k", 1);
  const bool saved = settings.Save();
  // The working folder belongs to the whole process, so it is restored before the checks and
  // before TearDown deletes the folder.
  fs::current_path(previous);

  EXPECT_TRUE(saved);
  EXPECT_EQ(Settings(File()).GetInt("k"), 1);
  EXPECT_THAT(NamesInFolder(), ElementsAre("settings.json"));
}

TEST_F(SettingsStore, SaveFailsAndLogsWhenTheFolderCannotBeMade) {
  // A regular file stands where a folder is needed, so creating "app" beneath it must fail.
  WriteBytes(dir_ / "blocker", "a file where a folder should be");
  const fs::path file = dir_ / "blocker" / "app" / "settings.json";
  Settings settings(file);
  settings.SetString("token", std::string(kSecret));

  EXPECT_FALSE(settings.Save());
  const auto errors = LoggedAt(LogLevel::Error);
  // The failed save gives a single error, which names the file but not the stored value.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr(file.string()));
  ExpectNoSecretLogged();
  EXPECT_THAT(NamesInFolder(), ElementsAre("blocker"));
}

// Each umask must leave the file and the folders made for it owner-only, no more and no less.
class SettingsUnderUmask : public SettingsStore, public ::testing::WithParamInterface<mode_t> {};

TEST_P(SettingsUnderUmask, SaveMakesMissingFoldersAndAnOwnerOnlyFile) {
  // mkdtemp creates the folder as 0700, the mode Save gives to new folders. Setting 0755 first
  // makes it visible if Save touches a folder that already exists.
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  const fs::path file = dir_ / "outer" / "inner" / "settings.json";
  Settings settings(file);
  settings.SetInt("k", 42);

  // The umask applies to the whole process, so it is changed only around the save and put back
  // before an assertion can leave the test.
  const mode_t previous = ::umask(GetParam());
  const bool saved = settings.Save();
  ::umask(previous);

  ASSERT_TRUE(saved);
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(dir_ / "outer"), 0700u);
  EXPECT_EQ(ModeOf(dir_ / "outer" / "inner"), 0700u);
  EXPECT_EQ(ModeOf(dir_), 0755u) << "an existing folder keeps its mode";
  EXPECT_EQ(Settings(file).GetInt("k"), 42);
  std::vector<std::string> inner;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) inner.push_back(entry.path().filename().string());
  EXPECT_THAT(inner, ElementsAre("settings.json"));
}

// A umask can only take bits away, so a creation mode alone is not enough: under 0277 a request
// for 0600 gives 0400 and one for 0700 gives 0500. With 0000 nothing is taken away, so the modes
// requested must already be narrow.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsUnderUmask, ::testing::Values(0000, 0022, 0077, 0277),
                         [](const auto& testCase) {
                           // Printed in octal without leading zeros, so 0022 becomes "umask22" and
                           // each test name stays unique.
                           std::ostringstream name;
                           name << "umask" << std::oct << testCase.param;
                           return name.str();
                         });

// ---- damaged files ----

struct CorruptCase {
  std::string name;
  std::string bytes;
};
QV_PRINT_CASE(CorruptCase, c.name)

class SettingsCorruptFile : public SettingsStore, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsCorruptFile, IsMovedAsideIntactAndLoggedAndTheStoreStartsEmpty) {
  const std::string& bytes = GetParam().bytes;
  WriteBytes(File(), bytes);

  // The two clock readings enclose the opening of the store, so the seconds in the new file name
  // must lie between them.
  const std::int64_t before = NowUnixSeconds();
  Settings settings(File());
  const std::int64_t after = NowUnixSeconds();

  // These are the keys used by the damaged files. None may be present, even where its own entry
  // was well formed: one bad entry discards the whole file.
  for (const char* key : {"volume", "runs", "name", "token"}) EXPECT_FALSE(settings.HasKey(key)) << key;
  EXPECT_FALSE(fs::exists(File()));
  const auto aside = MovedAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
  const std::string suffix = aside[0].filename().string().substr(std::string("settings.json.corrupt-").size());
  ASSERT_FALSE(suffix.empty());
  // Checked before the conversion, because stoll throws on text without digits and would accept a
  // sign or trailing characters.
  ASSERT_TRUE(std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; })) << suffix;
  EXPECT_GE(std::stoll(suffix), before);
  EXPECT_LE(std::stoll(suffix), after);

  const auto warnings = LoggedAt(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr(File().string()));
  EXPECT_THAT(warnings[0], HasSubstr(aside[0].string()));
  // The warning is the only line logged, so moving a file aside successfully is not also reported
  // as an error.
  EXPECT_EQ(AllLogged().size(), 1u);
  ExpectNoSecretLogged();

  // The fresh store saves normally and leaves the preserved copy alone.
  settings.SetInt("runs", 1);
  ASSERT_TRUE(settings.Save());
  EXPECT_EQ(Settings(File()).GetInt("runs"), 1);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

// The garbage case gives its length, 11, because it begins with a NUL. The integer cases lie one
// step outside the 32-bit range on either side. 1e39 fits a double but exceeds the largest float,
// about 3.4e38, while 1e400 exceeds a double as well. Several cases contain the secret marker, so
// a message that quotes the content would be caught.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsCorruptFile,
    ::testing::Values(
        CorruptCase{"GarbageBytes", std::string("\x00\x01\xffs3cr3t\x80\n", 11)},
        CorruptCase{"EmptyFile", ""},
        CorruptCase{"TruncatedWrite", R"({"token":{"string":"s3cr3t"},"volu)"},
        CorruptCase{"TrailingData", R"({"volume":{"float":0.5}} s3cr3t)"},
        CorruptCase{"TopLevelArray", R"([{"volume":{"float":0.5}}])"},
        CorruptCase{"TopLevelString", R"("s3cr3t")"},
        CorruptCase{"EntryIsABareValue", R"({"volume":0.5,"token":"s3cr3t"})"},
        CorruptCase{"EntryHasTwoTypes", R"({"volume":{"int":1,"float":0.5}})"},
        CorruptCase{"EntryHasNoType", R"({"volume":{}})"},
        CorruptCase{"UnknownType", R"({"volume":{"bool":true}})"},
        CorruptCase{"IntBeyond32Bits", R"({"runs":{"int":2147483648}})"},
        CorruptCase{"IntBelow32Bits", R"({"runs":{"int":-2147483649}})"},
        CorruptCase{"IntWithAFraction", R"({"runs":{"int":1.5}})"},
        CorruptCase{"IntAsString", R"({"runs":{"int":"3"}})"},
        CorruptCase{"FloatBeyondFloatRange", R"({"volume":{"float":1e39}})"},
        CorruptCase{"FloatBeyondDoubleRange", R"({"volume":{"float":1e400}})"},
        CorruptCase{"FloatAsUnknownWord", R"({"volume":{"float":"s3cr3t"}})"},
        CorruptCase{"StringAsNumber", R"({"name":{"string":5}})"},
        CorruptCase{"OneBadEntryAmongGoodOnes",
                    R"({"volume":{"float":0.5},"token":{"string":"s3cr3t"},"runs":{"int":null}})"}),
    [](const auto& testCase) { return testCase.param.name; });

// Both files are likely to be moved within the same second, where the seconds alone would give
// them the same name. Both contents must still be found afterwards, in whichever order the names
// sort.
TEST_F(SettingsStore, CorruptFilesMovedAsideTogetherNeverReplaceEachOther) {
  WriteBytes(File(), "first s3cr3t");
  { const Settings first(File()); }
  WriteBytes(File(), "second s3cr3t");
  { const Settings second(File()); }

  std::vector<std::string> contents;
  for (const auto& path : MovedAside()) contents.push_back(ReadBytes(path));
  EXPECT_THAT(contents, UnorderedElementsAre("first s3cr3t", "second s3cr3t"));
  EXPECT_EQ(LoggedAt(LogLevel::Warning).size(), 2u);
}

// A folder is renamed as a whole, so its contents go with it and the path is free for the next
// save.
TEST_F(SettingsStore, FolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directory(File());
  WriteBytes(File() / "inside", "kept");

  Settings settings(File());
  EXPECT_EQ(LoggedAt(LogLevel::Warning).size(), 1u);
  const auto aside = MovedAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0] / "inside"), "kept");

  settings.SetInt("k", 1);
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(Settings(File()).GetInt("k"), 1);
}

// When the damaged file cannot be moved, it is the only copy, so the store must refuse to save
// over it. The name has 240 characters; ".corrupt-" adds 9 and the seconds 10, which makes 259,
// above the usual limit of 255.
TEST_F(SettingsStore, CorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
  // Long enough that the ".corrupt-<seconds>" name no longer fits the filesystem's limit.
  const fs::path file = dir_ / std::string(240, 'n');
  WriteBytes(file, "damaged s3cr3t");

  Settings settings(file);
  EXPECT_FALSE(settings.HasKey("k"));
  settings.SetInt("k", 1);
  EXPECT_FALSE(settings.Save());

  EXPECT_EQ(ReadBytes(file), "damaged s3cr3t");
  EXPECT_THAT(NamesInFolder(), ElementsAre(file.filename().string()));
  EXPECT_FALSE(LoggedAt(LogLevel::Error).empty());
  EXPECT_THAT(LoggedAt(LogLevel::Error)[0], HasSubstr(file.string()));
  ExpectNoSecretLogged();
}

// ---- default location ----

struct DefaultFileCase {
  std::string name;
  std::optional<std::string> xdgDataHome;
  std::string expected;
};
QV_PRINT_CASE(DefaultFileCase, c.name)

class SettingsDefaultFile : public ::testing::TestWithParam<DefaultFileCase> {};

TEST_P(SettingsDefaultFile, FollowsXdgDataHomeThenHome) {
  const ScopedEnv xdg("XDG_DATA_HOME");
  const ScopedEnv home("HOME");
  xdg.Set(GetParam().xdgDataHome);
  // A fixed home makes the expected paths independent of the account running the tests.
  home.Set("/home/player");
  EXPECT_EQ(Settings::DefaultFile("mygame"), fs::path(GetParam().expected));
}

// Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values lead to .local/share
// under HOME.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsDefaultFile,
    ::testing::Values(
        DefaultFileCase{"XdgSet", "/data/xdg", "/data/xdg/mygame/settings.json"},
        DefaultFileCase{"XdgUnset", std::nullopt, "/home/player/.local/share/mygame/settings.json"},
        DefaultFileCase{"XdgEmpty", "", "/home/player/.local/share/mygame/settings.json"},
        DefaultFileCase{"XdgRelativeIsIgnored", "relative/dir", "/home/player/.local/share/mygame/settings.json"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace engine
