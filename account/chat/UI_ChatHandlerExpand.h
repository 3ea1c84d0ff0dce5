#pragma once
// UI_ChatHandlerExpand: the expanded chat panel with one tab per room. The gateway hands
// it direct-room messages (and global ones while the small panel is hidden) and the
// channels of direct-chat requests.
#include <deque>
#include <mutex>
#include <utility>
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/net/Types.h"

namespace QV::Chat {

class UI_ChatHandlerExpand : public UIBase {
 public:
  void Show() override {}
  void Hide() override {}
  void Back() override {}
  void Next() override {}

  // Kept only when the message belongs to the selected room.
  void OnDirectChatReceived(const net::ChannelMessage& message);
  // A direct-chat request: adds a tab for the room.
  void OnRequestChatNotify(const net::Channel& channel);

  std::vector<net::Channel> rooms;  // one per tab
  std::string selectedChannelId;
  std::deque<net::ChannelMessage> TakeReceived();

 private:
  struct Queue {
    std::mutex mutex;
    std::deque<net::ChannelMessage> items;
    Queue() = default;
    Queue(const Queue&) {}
  };
  Queue received_;
};

}  // namespace QV::Chat
