/*
 * Issues pairs of random tokens and checks them later against the time the caller passes in. Auth
 * and refresh tokens sit in separate maps, so one kind is unknown when checked as the other.
 */
#include "tools/devserver/SessionStore.h"

#include "tools/devserver/SecureRandom.h"

namespace devserver {
namespace {

constexpr std::size_t kTokenBytes = 32;

}  // namespace

SessionStore::SessionStore(int sessionSeconds, int refreshSeconds)
    : sessionSeconds_(sessionSeconds), refreshSeconds_(refreshSeconds) {}

void SessionStore::SetLifetime(int sessionSeconds, int refreshSeconds) {
  sessionSeconds_ = sessionSeconds;
  refreshSeconds_ = refreshSeconds;
}

// Adds a new pair without touching the user's earlier ones. The end is stored as a fixed time:
// issued at 1000 for 60 seconds, a token is valid at 1059 and expired at 1060.
SessionGrant SessionStore::Issue(const std::string& userId, std::int64_t now) {
  SessionGrant grant;
  grant.token = RandomHex(kTokenBytes);
  grant.refreshToken = RandomHex(kTokenBytes);
  grant.createTime = now;
  grant.expireTime = now + sessionSeconds_;
  grant.refreshExpireTime = now + refreshSeconds_;
  tokens_[grant.token] = {userId, grant.expireTime};
  refreshTokens_[grant.refreshToken] = {userId, grant.refreshExpireTime};
  return grant;
}

TokenCheck SessionStore::CheckToken(std::string_view token, std::int64_t now, std::string* userId) const {
  return Check(tokens_, token, now, userId);
}

TokenCheck SessionStore::CheckRefreshToken(std::string_view refreshToken, std::int64_t now,
                                           std::string* userId) const {
  return Check(refreshTokens_, refreshToken, now, userId);
}

TokenCheck SessionStore::Check(const std::map<std::string, Entry, std::less<>>& tokens, std::string_view token,
                               std::int64_t now, std::string* userId) {
  auto it = tokens.find(token);
  if (it == tokens.end()) return TokenCheck::Unknown;
  // The expired entry stays in the map, so later checks still say Expired rather than Unknown.
  if (now >= it->second.expireTime) return TokenCheck::Expired;
  // Written only for a valid token; a caller that needs just the verdict passes null.
  if (userId != nullptr) *userId = it->second.userId;
  return TokenCheck::Valid;
}

}  // namespace devserver
