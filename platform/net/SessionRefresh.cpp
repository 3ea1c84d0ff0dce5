/*
 * Decides whether a session needs refreshing.
 */
#include "platform/net/SessionRefresh.h"

namespace net {

bool IsRefreshDue(const Session& session, std::int64_t nowUnixSeconds) {
  if (session.RefreshToken.empty() || session.HasRefreshExpired(nowUnixSeconds)) return false;
  // With ExpireTime 1000 this holds from 700 on.
  return session.ExpireTime - nowUnixSeconds <= kSessionRefreshMarginSeconds;
}

}  // namespace net
