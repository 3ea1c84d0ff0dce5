#pragma once
// When the client refreshes a session before a call: its auth token ends within the margin
// (or already ended) while its refresh token still works. Five minutes leave room for a
// slow call and a clock that is a little off, and cost only an early refresh.
#include <cstdint>

#include "platform/net/Session.h"

namespace net {

inline constexpr std::int64_t kSessionRefreshMarginSeconds = 5 * 60;

bool IsRefreshDue(const Session& session, std::int64_t nowUnixSeconds);

}  // namespace net
