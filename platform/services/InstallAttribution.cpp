/*
 * Picks the app id by platform for the start log, and keeps events in memory; sending does not
 * depend on a prior Start.
 */
#include "platform/services/InstallAttribution.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

InstallAttribution& InstallAttribution::Current() {
  return engine::Engine::Current().Service<InstallAttribution>();
}

const std::string& InstallAttribution::appIdForPlatform() const {
  return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? iosAppId_ : androidAppId_;
}

void InstallAttribution::Start() {
  started_ = true;
  engine::Log::Info("Attribution SDK started for app \"" + appIdForPlatform() + "\"");
}

void InstallAttribution::SendEvent(std::string_view name, std::vector<EventParameter> parameters) {
  // The name is copied because the view need not outlive the call; the event is described before
  // the move, which may empty it.
  AnalyticsEvent event{std::string(name), std::move(parameters)};
  engine::Log::Info("Attribution event: " + Describe(event));
  events_.push_back(std::move(event));
}

}  // namespace services
