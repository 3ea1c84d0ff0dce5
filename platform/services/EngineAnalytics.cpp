/*
 * Records custom events in memory: the static CustomEvent forwards to the current engine's module,
 * whose Send logs the event's description and then moves the event into the list, in that order
 * because the move empties it.
 */
#include "platform/services/EngineAnalytics.h"

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

EngineAnalytics& EngineAnalytics::Current() {
  return engine::Engine::Current().Service<EngineAnalytics>();
}

void EngineAnalytics::CustomEvent(std::string_view name, std::vector<EventParameter> parameters) {
  Current().Send(name, std::move(parameters));
}

void EngineAnalytics::Send(std::string_view name, std::vector<EventParameter> parameters) {
  AnalyticsEvent event{std::string(name), std::move(parameters)};
  engine::Log::Info("Custom event: " + Describe(event));
  events_.push_back(std::move(event));
}

}  // namespace services
