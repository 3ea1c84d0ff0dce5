/*
 * Renders an event as one line of text, with its parameters in the order given.
 */
#include "platform/services/AnalyticsEvent.h"

#include <fmt/format.h>

namespace services {

namespace {
std::string FormatValue(const std::variant<std::int64_t, double, std::string>& value) {
  // The generic lambda formats whichever type is held; strings appear unquoted, so 3 and "3" look
  // alike.
  return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}
}  // namespace

std::string Describe(const AnalyticsEvent& event) {
  if (event.parameters.empty()) return event.name;
  std::string text = event.name + " {";
  for (std::size_t i = 0; i < event.parameters.size(); ++i) {
    if (i > 0) text += ", ";
    text += event.parameters[i].name + "=" + FormatValue(event.parameters[i].value);
  }
  return text + "}";
}

}  // namespace services
