#pragma once
// FriendGraph: each user's list of other users with a state, as the friends endpoints see
// it: 0 mutual friends, 1 invite sent, 2 invite received, 3 blocked. Lists keep the order
// in which their entries were last changed. Not synchronised; the server state's lock guards it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

enum FriendState : int { kFriendMutual = 0, kFriendInviteSent = 1, kFriendInviteReceived = 2, kFriendBlocked = 3 };

struct FriendEntry {
  std::string friendId;
  int state = kFriendMutual;
  std::int64_t updateTime = 0;
};

class FriendGraph {
 public:
  // Sets both sides: mutual on both, sent/received as a pair, or blocked on the user's side
  // only (the blocked user loses the blocker from their own list).
  void Set(const std::string& userId, const std::string& otherId, int state, std::int64_t now);
  // Removes the pair from both lists.
  void Remove(const std::string& userId, const std::string& otherId);
  // The user's entries in order, only those of `state` when given.
  std::vector<FriendEntry> List(const std::string& userId, std::optional<int> state) const;

 private:
  struct Stored {
    FriendEntry entry;
    std::uint64_t order = 0;
  };
  void Put(const std::string& userId, const std::string& otherId, int state, std::int64_t now);
  void Erase(const std::string& userId, const std::string& otherId);

  std::map<std::string, std::map<std::string, Stored>> lists_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace devserver
