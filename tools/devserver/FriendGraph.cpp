#include "tools/devserver/FriendGraph.h"

#include <algorithm>

namespace devserver {

void FriendGraph::Set(const std::string& userId, const std::string& otherId, int state, std::int64_t now) {
  switch (state) {
    case kFriendMutual:
      Put(userId, otherId, kFriendMutual, now);
      Put(otherId, userId, kFriendMutual, now);
      break;
    case kFriendInviteSent:
      Put(userId, otherId, kFriendInviteSent, now);
      Put(otherId, userId, kFriendInviteReceived, now);
      break;
    case kFriendInviteReceived:
      Put(userId, otherId, kFriendInviteReceived, now);
      Put(otherId, userId, kFriendInviteSent, now);
      break;
    default:
      Put(userId, otherId, kFriendBlocked, now);
      // A blocker stays blocked in the other's eyes only if the other blocked them too.
      if (auto it = lists_.find(otherId); it != lists_.end()) {
        auto entry = it->second.find(userId);
        if (entry != it->second.end() && entry->second.entry.state != kFriendBlocked) Erase(otherId, userId);
      }
      break;
  }
}

void FriendGraph::Remove(const std::string& userId, const std::string& otherId) {
  Erase(userId, otherId);
  // Deleting a friend ends the friendship for both; the other's block stays theirs.
  if (auto it = lists_.find(otherId); it != lists_.end()) {
    auto entry = it->second.find(userId);
    if (entry != it->second.end() && entry->second.entry.state != kFriendBlocked) Erase(otherId, userId);
  }
}

std::vector<FriendEntry> FriendGraph::List(const std::string& userId, std::optional<int> state) const {
  std::vector<const Stored*> picked;
  if (auto it = lists_.find(userId); it != lists_.end()) {
    for (const auto& [id, stored] : it->second)
      if (!state || stored.entry.state == *state) picked.push_back(&stored);
  }
  std::sort(picked.begin(), picked.end(), [](const Stored* a, const Stored* b) { return a->order < b->order; });
  std::vector<FriendEntry> entries;
  entries.reserve(picked.size());
  for (const Stored* stored : picked) entries.push_back(stored->entry);
  return entries;
}

void FriendGraph::Put(const std::string& userId, const std::string& otherId, int state, std::int64_t now) {
  lists_[userId][otherId] = {{otherId, state, now}, nextOrder_++};
}

void FriendGraph::Erase(const std::string& userId, const std::string& otherId) {
  auto it = lists_.find(userId);
  if (it == lists_.end()) return;
  it->second.erase(otherId);
  if (it->second.empty()) lists_.erase(it);
}

}  // namespace devserver
