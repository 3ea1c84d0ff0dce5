/*
 * Builds faults and translates their modes to and from text. The factories set only the fields
 * their mode uses and leave the rest at Fault's defaults, and both name lookups search one table.
 */
#include "tools/devserver/Fault.h"

#include <array>
#include <utility>

namespace devserver {
namespace {

// A new mode needs an entry here and a larger array size, or it cannot be set by name.
constexpr std::array<std::pair<FaultMode, std::string_view>, 8> kNames{{
    {FaultMode::Refuse, "refuse"},
    {FaultMode::Delay, "delay"},
    {FaultMode::Drop, "drop"},
    {FaultMode::Empty, "empty"},
    {FaultMode::Null, "null"},
    {FaultMode::Malformed, "malformed"},
    {FaultMode::None, "none"},
    {FaultMode::WrongType, "wrong_type"},
}};

}  // namespace

Fault Fault::Refuse(int status, int code, std::string message) {
  Fault fault;
  fault.mode = FaultMode::Refuse;
  fault.status = status;
  fault.code = code;
  fault.message = std::move(message);
  return fault;
}

Fault Fault::Delay(int delayMs) {
  Fault fault;
  fault.mode = FaultMode::Delay;
  fault.delayMs = delayMs;
  return fault;
}

Fault Fault::Of(FaultMode mode) {
  Fault fault;
  fault.mode = mode;
  return fault;
}

Fault Fault::WrongType(std::string field) {
  Fault fault;
  fault.mode = FaultMode::WrongType;
  fault.field = std::move(field);
  return fault;
}

// Works on a copy, so it can be chained: Fault::Delay(200).Times(2) delays the next two calls.
Fault Fault::Times(int n) const {
  Fault fault = *this;
  fault.count = n;
  return fault;
}

std::optional<FaultMode> FaultModeFromName(std::string_view name) {
  for (const auto& [mode, text] : kNames)
    if (text == name) return mode;
  return std::nullopt;
}

std::string_view ToString(FaultMode mode) {
  for (const auto& [m, text] : kNames)
    if (m == mode) return text;
  // Reached only for a value that the table lacks.
  return "refuse";
}

}  // namespace devserver
