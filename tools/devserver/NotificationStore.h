#pragma once
// NotificationStore: each user's persistent notifications in the order they arrived, listed
// a page at a time. The cacheable cursor of a page names its last notification, so listing
// from it later answers only what arrived since. Not synchronised; the server state's lock
// guards it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct Notification {
  std::string id;
  std::string subject;
  std::string content = "{}";  // JSON text
  int code = 0;
  std::string senderId;
  std::int64_t createTime = 0;
  bool persistent = true;
};

struct NotificationPage {
  std::vector<Notification> notifications;
  std::string cacheableCursor;
};

class NotificationStore {
 public:
  void Add(const std::string& userId, Notification notification);
  // Refused (400 code 3) for a cursor this store did not hand out.
  NotificationPage List(const std::string& userId, int limit, const std::string& cursor) const;
  void Delete(const std::string& userId, const std::vector<std::string>& ids);

 private:
  struct Stored {
    Notification notification;
    std::uint64_t sequence = 0;
  };
  std::map<std::string, std::vector<Stored>> byUser_;
  std::uint64_t nextSequence_ = 1;
};

}  // namespace devserver
