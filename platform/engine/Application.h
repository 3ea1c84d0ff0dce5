#pragma once
// Application: the running app as game code sees it: its version and platform, focus and
// pause, leaving, opening links, where to keep files, and whether the network is reachable.
// The state belongs to the current engine; the front end and tests drive it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  // The build's version, as the build system stamps it.
  static std::string_view version();

  // Android unless set.
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isMobilePlatform();

  // Focus and pause start as focused and running. A change tells every enabled component
  // (OnApplicationFocus / OnApplicationPause); setting the value it already has tells no one.
  static bool isFocused();
  static void SetFocus(bool hasFocus);
  static bool isPaused();
  static void SetPause(bool paused);

  // Logs "Open URL: <url>" and keeps the link in openedUrls(); no browser is started.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedUrls();

  // Asks the front end to leave after the frame; nothing stops here.
  static void Quit();
  static bool quitRequested();

  // $XDG_DATA_HOME/quorvane, else ~/.local/share/quorvane, unless set.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  // Reachable over a local network unless set.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
