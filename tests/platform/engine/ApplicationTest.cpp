/*
 * Checks the application state kept for each engine: focus, pause, opened URLs, platform, quit
 * request and data path. The static Application calls act on the current engine, so a test changes
 * state through them and reads it back the same way, or through a probe component that logs the
 * events it receives. The last test also changes the process environment, which outlives an engine
 * and so has to be put back.
 */
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {
using engine::Application;

using ApplicationTest = testing_support::EngineTest;

// Writes to a vector owned by the test, which must outlive the probe's last event.
struct AppEventProbe : engine::Behaviour {
  std::vector<std::string>* log;
  explicit AppEventProbe(std::vector<std::string>* l) : log(l) {}
  void OnApplicationFocus(bool hasFocus) override { log->push_back(hasFocus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

// Eight calls give four events: the first two repeat the starting state, and the second pause and
// second blur change nothing.
TEST_F(ApplicationTest, FocusAndPauseReachBehavioursOnlyOnChange) {
  std::vector<std::string> log;
  engine::GameObject::Create("Probe")->AddComponent<AppEventProbe>(&log);
  Application::SetFocus(true);  // already focused
  Application::SetPause(false);  // already running
  Application::SetPause(true);
  Application::SetPause(true);
  Application::SetFocus(false);
  Application::SetFocus(false);
  Application::SetPause(false);
  Application::SetFocus(true);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
  EXPECT_TRUE(Application::isFocused());
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndLogged) {
  Application::OpenURL("https://example.com/support");
  Application::OpenURL("market://details?id=x");
  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.com/support", "market://details?id=x"}));
  EXPECT_TRUE(LogContains("Open URL: https://example.com/support"));
}

TEST_F(ApplicationTest, StateBelongsToEachEngine) {
  Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Application::Quit();
  {
    // Becomes the current engine while it lives and starts with its own defaults; when the scope
    // ends, the outer engine's state is back.
    engine::Engine other;
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_FALSE(Application::quitRequested());
  }
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(Application::quitRequested());
}

// Sets or clears an environment variable for the scope of one case.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Saved before the change. An unset variable leaves old_ empty, and the destructor then unsets
    // the name instead of restoring a value.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(ApplicationTest, PersistentDataPathFollowsTheDataHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"data home set", "/srv/data", "/srv/data/quorvane"},
      {"no data home", std::nullopt, "/home/ada/.local/share/quorvane"},
      {"relative data home is ignored", "rel/data", "/home/ada/.local/share/quorvane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv home("HOME", "/home/ada");
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    // Must come after both variables are set. Destruction runs in reverse, so the engine goes
    // before the environment is restored.
    const engine::Engine fresh;  // the path is read when an engine's application state is made
    EXPECT_EQ(Application::persistentDataPath(), c.expected);
  }
}

}  // namespace
