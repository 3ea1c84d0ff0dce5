#pragma once
// EngineAnalytics: the engine's own analytics module, reduced to its custom events. One per
// engine (Engine::Service); each event is recorded in order and logged ("Custom event: <name>").
// Main thread only.
//
//   services::EngineAnalytics::CustomEvent("heroLogin");
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsEvent.h"

namespace services {

class EngineAnalytics {
 public:
  // The module of the current engine.
  static EngineAnalytics& Current();

  // Sends a custom event through the current engine's module.
  static void CustomEvent(std::string_view name, std::vector<EventParameter> parameters = {});

  void Send(std::string_view name, std::vector<EventParameter> parameters = {});
  // Every custom event sent so far, in sending order.
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace services
