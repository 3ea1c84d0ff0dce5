/*
 * Records each link before passing it to the application; the static Open merely forwards to the
 * current engine's instance.
 */
#include "platform/services/UrlOpener.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace services {

UrlOpener& UrlOpener::Current() {
  return engine::Engine::Current().Service<UrlOpener>();
}

void UrlOpener::Open(std::string_view url) {
  Current().OpenUrl(url);
}

void UrlOpener::OpenUrl(std::string_view url) {
  opened_.emplace_back(url);
  engine::Application::OpenURL(url);
}

}  // namespace services
