/*
 * Static functions read and write one ApplicationState, which the current engine holds as a
 * service, so another engine has its own values. Most setters just store; a change of focus or
 * pause is also passed on to the engine for its components.
 */
#include "platform/engine/Application.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine {
namespace {

// Part of the default data path, so changing it makes the app look for its files in another
// folder.
constexpr std::string_view kAppFolder = "quorvane";

// The initialisers are the defaults a new engine starts from. The data path is worked out once,
// when the state is made, and later changes to the environment do not move it.
struct ApplicationState {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  // The settings file sits in the same folder, so both follow one rule.
  std::filesystem::path persistentDataPath = Settings::DefaultFile(kAppFolder).parent_path();
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

ApplicationState& State() { return Engine::Current().Service<ApplicationState>(); }

}  // namespace

std::string_view Application::version() { return QV_VERSION; }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isMobilePlatform() {
  const RuntimePlatform p = platform();
  // The default platform is Android, so this is true until SetPlatform names a desktop player.
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::isFocused() { return State().focused; }

void Application::SetFocus(bool hasFocus) {
  ApplicationState& state = State();
  if (state.focused == hasFocus) return;
  // Stored before the message goes out, so a component that asks isFocused in its handler sees the
  // new value, and setting the same value again from there returns early.
  state.focused = hasFocus;
  Engine::Current().SendApplicationFocus(hasFocus);
}

bool Application::isPaused() { return State().paused; }

void Application::SetPause(bool paused) {
  ApplicationState& state = State();
  if (state.paused == paused) return;
  // The same order as for focus. The two flags are independent here: pausing does not take the
  // focus away.
  state.paused = paused;
  Engine::Current().SendApplicationPause(paused);
}

void Application::OpenURL(std::string_view url) {
  State().openedUrls.emplace_back(url);
  Log::Info("Open URL: " + std::string(url));
}

// This is the live list, not a copy: later OpenURL calls add to it and may invalidate iterators
// and references to its entries.
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

// Nothing here clears the flag, so a request stands for as long as this state exists.
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

const std::filesystem::path& Application::persistentDataPath() { return State().persistentDataPath; }
// The path is kept as given; no folder is created or checked.
void Application::SetPersistentDataPath(std::filesystem::path path) { State().persistentDataPath = std::move(path); }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

}  // namespace engine
