#pragma once
// SessionStore: the auth and refresh tokens handed out, each with its user and end time.
// Lifetimes apply to tokens made after they are set. Not synchronised; the server state's
// lock guards it.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

struct SessionGrant {
  std::string token;
  std::string refreshToken;
  std::int64_t createTime = 0;
  std::int64_t expireTime = 0;
  std::int64_t refreshExpireTime = 0;
};

enum class TokenCheck { Valid, Unknown, Expired };

class SessionStore {
 public:
  SessionStore(int sessionSeconds, int refreshSeconds);

  void SetLifetime(int sessionSeconds, int refreshSeconds);
  int sessionSeconds() const { return sessionSeconds_; }
  int refreshSeconds() const { return refreshSeconds_; }
  SessionGrant Issue(const std::string& userId, std::int64_t now);

  // A token is expired from its end time on (now >= end), as the client reckons it.
  TokenCheck CheckToken(std::string_view token, std::int64_t now, std::string* userId) const;
  TokenCheck CheckRefreshToken(std::string_view refreshToken, std::int64_t now, std::string* userId) const;

 private:
  struct Entry {
    std::string userId;
    std::int64_t expireTime = 0;
  };
  static TokenCheck Check(const std::map<std::string, Entry, std::less<>>& tokens, std::string_view token,
                          std::int64_t now, std::string* userId);

  int sessionSeconds_;
  int refreshSeconds_;
  std::map<std::string, Entry, std::less<>> tokens_;
  std::map<std::string, Entry, std::less<>> refreshTokens_;
};

}  // namespace devserver
