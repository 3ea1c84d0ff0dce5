#pragma once
// The start of an online gift as the client keeps it. The server writes an ISO-8601
// date-time, with or without a zone ("2026-12-26T10:00:00.000Z"); the culture service turns
// that instant into the device's local date and time, to the second, and the gift keeps the
// moment of that local time.
#include <optional>
#include <string_view>

#include "backend/records/WireDateTime.h"
#include "platform/engine/Culture.h"

namespace backend_functions {

struct GiftStart {
  engine::LocalDateTime local;   // on the device's clock
  WireClock::time_point moment;  // the same time, whole seconds
};

// None for an empty text; std::invalid_argument for a text that is no ISO-8601 date-time.
std::optional<GiftStart> ReadGiftStart(std::string_view text);

}  // namespace backend_functions
