/*
 * Appends each user's notifications to a vector of their own, numbered from one counter shared by
 * all users, so a user's sequences ascend but may have gaps.
 */
#include "tools/devserver/NotificationStore.h"

#include <algorithm>

#include "tools/devserver/Cursor.h"

namespace devserver {

void NotificationStore::Add(const std::string& userId, Notification notification) {
  byUser_[userId].push_back({std::move(notification), nextSequence_++});
}

NotificationPage NotificationStore::List(const std::string& userId, int limit, const std::string& cursor) const {
  // Sequences start at 1, so 0 lets every entry through.
  const std::uint64_t after = cursor.empty() ? 0 : ParseCursor(cursor);
  NotificationPage page;
  page.cacheableCursor = cursor;
  auto it = byUser_.find(userId);
  if (it == byUser_.end()) return page;
  for (const Stored& stored : it->second) {
    if (stored.sequence <= after) continue;
    // With sequences 3, 5 and 9, cursor 3 and limit 1, the page holds 5 and its cursor becomes 5.
    if (static_cast<int>(page.notifications.size()) >= limit) break;
    page.notifications.push_back(stored.notification);
    page.cacheableCursor = std::to_string(stored.sequence);
  }
  return page;
}

void NotificationStore::Delete(const std::string& userId, const std::vector<std::string>& ids) {
  auto it = byUser_.find(userId);
  if (it == byUser_.end()) return;
  std::erase_if(it->second, [&](const Stored& stored) {
    return std::find(ids.begin(), ids.end(), stored.notification.id) != ids.end();
  });
}

}  // namespace devserver
