#pragma once
// UrlOpener: the stand-in of the system's link opener, one per engine (Engine::Service).
// Each link is recorded in order and handed to Application::OpenURL, which logs it
// ("Open URL: <url>") and shows it in the front end; no browser is started.
//
//   services::UrlOpener::Open("https://example.com");
#include <string>
#include <string_view>
#include <vector>

namespace services {

class UrlOpener {
 public:
  static UrlOpener& Current();

  // Opens the link through the current engine's opener.
  static void Open(std::string_view url);

  void OpenUrl(std::string_view url);
  // Every link opened through this opener, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace services
