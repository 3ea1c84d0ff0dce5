#pragma once
// AnalyticsEvent: one named event as the analytics and attribution stand-ins record it, with
// its parameters in the order they were given.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct EventParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;

  bool operator==(const EventParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<EventParameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// "name" alone, or "name {key=value, key=value}" for the log.
std::string Describe(const AnalyticsEvent& event);

}  // namespace services
