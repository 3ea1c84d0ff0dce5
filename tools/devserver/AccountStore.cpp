/*
 * Holds the accounts in one map by user id, with two indexes beside it, lower-case name to id and
 * identity to id. A lookup by name or identity goes through its index and then Find, so a change
 * of name or identity has to update the index as well as the account. The changes that can be
 * refused run their checks before the first write, which leaves the maps as they were after a
 * refusal. The pointers and references handed out point into the map, so the caller keeps the lock
 * while using them.
 */
#include "tools/devserver/AccountStore.h"

#include <cctype>

#include "tools/devserver/Refusal.h"
#include "tools/devserver/SecureRandom.h"

namespace devserver {
namespace {

std::string Lower(std::string text) {
  // tolower is undefined for a negative char, hence the step through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// E-mail addresses match ignoring case; the other identities are exact.
std::string KeyOf(Identity kind, const std::string& key) { return kind == Identity::Email ? Lower(key) : key; }

}  // namespace

const Account* AccountStore::Find(const std::string& userId) const {
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? nullptr : &it->second;
}

const Account* AccountStore::FindByUsername(const std::string& username) const {
  auto it = usernames_.find(Lower(username));
  return it == usernames_.end() ? nullptr : Find(it->second);
}

const Account* AccountStore::FindByIdentity(Identity kind, const std::string& key) const {
  auto it = identities_.find({kind, KeyOf(kind, key)});
  return it == identities_.end() ? nullptr : Find(it->second);
}

const Account& AccountStore::Create(Identity kind, const std::string& key, const std::string& username,
                                    std::optional<PasswordHash> password, std::int64_t now) {
  if (FindByIdentity(kind, key) != nullptr) throw Refusal::AlreadyExists("Account already exists.");
  const std::string name = username.empty() ? FreeUsername() : username;
  // A drawn name was already checked in FreeUsername; this refuses a requested one, so "ANNA"
  // clashes with "anna".
  if (usernames_.count(Lower(name)) > 0) throw Refusal::AlreadyExists("Username is already in use.");
  Account account;
  do {
    account.id = RandomUuid();
  } while (accounts_.count(account.id) > 0);
  account.username = name;
  account.password = std::move(password);
  account.createTime = now;
  if (kind == Identity::Email) account.email = Lower(key);
  usernames_[Lower(name)] = account.id;
  identities_[{kind, KeyOf(kind, key)}] = account.id;
  const std::string id = account.id;
  return accounts_.emplace(id, std::move(account)).first->second;
}

void AccountStore::Link(const std::string& userId, Identity kind, const std::string& key) {
  const Account* owner = FindByIdentity(kind, key);
  // Linking an identity the account already has passes and ends with the same entry.
  if (owner != nullptr && owner->id != userId)
    throw Refusal::AlreadyExists(kind == Identity::Apple ? "Apple ID is already in use."
                                                         : "Play Games ID is already in use.");
  // An account holds one identity of each kind: linking again replaces the old one.
  for (auto it = identities_.begin(); it != identities_.end();) {
    // The index is keyed by identity, so finding the user's old entry takes a full scan; left in
    // place, the old key would still lead to this account.
    if (it->first.first == kind && it->second == userId)
      it = identities_.erase(it);
    else
      ++it;
  }
  identities_[{kind, KeyOf(kind, key)}] = userId;
}

void AccountStore::AddEmailSignIn(const std::string& userId, const std::string& email, PasswordHash password,
                                  const std::string& username) {
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) throw Refusal::NotFound("User not found.");
  Account& account = it->second;
  const Account* owner = FindByIdentity(Identity::Email, email);
  if (owner != nullptr && owner->id != userId) throw Refusal::AlreadyExists("Email is already in use.");
  const Account* named = username.empty() ? nullptr : FindByUsername(username);
  if (named != nullptr && named->id != userId) throw Refusal::AlreadyExists("Username is already in use.");
  if (!username.empty()) {
    // The old name goes first: when "anna" becomes "Anna" both share one key, and erasing
    // afterwards would remove the new entry.
    usernames_.erase(Lower(account.username));
    account.username = username;
    usernames_[Lower(username)] = userId;
  }
  // Cannot refuse here, because the owner of the e-mail was checked above, before the name
  // changed.
  Link(userId, Identity::Email, email);
  account.email = Lower(email);
  account.emailVerified = false;
  account.password = std::move(password);
}

void AccountStore::SetPassword(const std::string& userId, PasswordHash password) {
  // An unknown id is ignored, unlike in AddEmailSignIn, which throws.
  if (auto it = accounts_.find(userId); it != accounts_.end()) it->second.password = std::move(password);
}

void AccountStore::MarkEmailVerified(const std::string& userId) {
  if (auto it = accounts_.find(userId); it != accounts_.end()) it->second.emailVerified = true;
}

std::string AccountStore::FreeUsername() const {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
  // 26^10 names: a clash is already unlikely, a hundred in a row is a broken source.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name;
    // The cast keeps the index from going negative; byte 200 gives 200 % 26 = 18, an 's'.
    for (char byte : RandomBytes(10)) name += kLetters[static_cast<unsigned char>(byte) % 26];
    if (usernames_.count(name) == 0) return name;
  }
  throw Refusal::Internal("No free username.");
}

}  // namespace devserver
