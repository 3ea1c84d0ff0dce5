#pragma once
// AccountStore: the dev server's accounts, in memory. An account is found by any of the
// identities it carries (device id, e-mail, Play Games player id, Apple subject); user
// names are unique ignoring case. Not synchronised; the server state's lock guards it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/devserver/PasswordHash.h"

namespace devserver {

enum class Identity { Device, Email, PlayGames, Apple };

struct Account {
  std::string id;
  std::string username;
  std::string displayName;
  std::optional<PasswordHash> password;  // e-mail accounts only
  std::int64_t createTime = 0;
  std::string email;           // lower case; empty for an account that has none (a guest)
  bool emailVerified = false;  // a code e-mailed to it was confirmed
};

class AccountStore {
 public:
  const Account* Find(const std::string& userId) const;
  const Account* FindByUsername(const std::string& username) const;
  const Account* FindByIdentity(Identity kind, const std::string& key) const;

  // A new account carrying the identity. An empty username draws a free one; a taken one
  // is refused (409 code 6).
  const Account& Create(Identity kind, const std::string& key, const std::string& username,
                        std::optional<PasswordHash> password, std::int64_t now);
  // Adds the identity to the account; refused (409 code 6) when another account has it.
  void Link(const std::string& userId, Identity kind, const std::string& key);

  // Gives a guest account an e-mail sign-in: the e-mail identity, the password and the
  // user name (an empty one keeps the old). Refused (409 code 6) when another account has
  // the e-mail or the name; nothing changes then.
  void AddEmailSignIn(const std::string& userId, const std::string& email, PasswordHash password,
                      const std::string& username);
  void SetPassword(const std::string& userId, PasswordHash password);
  void MarkEmailVerified(const std::string& userId);

 private:
  std::string FreeUsername() const;

  std::map<std::string, Account> accounts_;                          // by user id
  std::map<std::string, std::string> usernames_;                     // lower-case name -> user id
  std::map<std::pair<Identity, std::string>, std::string> identities_;  // -> user id
};

}  // namespace devserver
