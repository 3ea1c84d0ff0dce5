#pragma once
// Session: what a sign-in gives: the two tokens, the user's id and name, and the times.
// The client refreshes a session in place (same object), so everyone holding the shared
// pointer sees the new tokens.
#include <cstdint>
#include <memory>
#include <string>

namespace net {

struct Session {
  std::string AuthToken;
  std::string RefreshToken;
  std::string UserId;
  std::string Username;
  std::int64_t CreateTime = 0;         // unix seconds
  std::int64_t ExpireTime = 0;         // unix seconds; the auth token's end
  std::int64_t RefreshExpireTime = 0;  // unix seconds; the refresh token's end
  bool Created = false;                // the sign-in made a new account

  bool HasExpired(std::int64_t nowUnixSeconds) const { return nowUnixSeconds >= ExpireTime; }
  bool HasRefreshExpired(std::int64_t nowUnixSeconds) const { return nowUnixSeconds >= RefreshExpireTime; }
  // User id, user name and times; never a token.
  std::string ToString() const;
};

using SessionPtr = std::shared_ptr<Session>;

std::int64_t UnixNow();

}  // namespace net
