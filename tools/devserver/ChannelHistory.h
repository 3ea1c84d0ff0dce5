#pragma once
// ChannelHistory: the persistent messages of each channel in the order they were sent, read
// a page at a time. A cursor is a boundary between two messages (0 before the first, n after
// the last): forward pages read from it towards the newest, backward pages (newest first)
// read from it towards the oldest. Not synchronised; the server state's lock guards it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct ChannelMessage {
  std::string channelId;
  std::string messageId;
  int code = 0;
  std::string senderId;
  std::string username;
  std::string content;  // JSON text
  std::int64_t createTime = 0;
  std::int64_t updateTime = 0;
  bool persistent = true;
  std::string roomName;
  std::string groupId;
  std::string userIdOne;
  std::string userIdTwo;
};

struct HistoryPage {
  std::vector<ChannelMessage> messages;
  std::string nextCursor;       // the page after this one in the same direction; "" at the end
  std::string prevCursor;       // the page before it (read it in the other direction); "" at the start
  std::string cacheableCursor;  // after the newest message of the page: a forward read from it finds only newer ones
};

class ChannelHistory {
 public:
  void Append(ChannelMessage message);
  // Refused (400 code 3) for a cursor beyond the history.
  HistoryPage List(const std::string& channelId, int limit, bool forward, const std::string& cursor) const;

 private:
  std::map<std::string, std::vector<ChannelMessage>> channels_;
};

}  // namespace devserver
