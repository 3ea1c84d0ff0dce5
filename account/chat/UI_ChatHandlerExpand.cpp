#include "account/chat/UI_ChatHandlerExpand.h"

namespace QV::Chat {

void UI_ChatHandlerExpand::OnDirectChatReceived(const net::ChannelMessage& message) {
  if (rooms.empty() || message.ChannelId != selectedChannelId) return;
  std::lock_guard lock(received_.mutex);
  received_.items.push_back(message);
}

void UI_ChatHandlerExpand::OnRequestChatNotify(const net::Channel& channel) {
  for (const auto& room : rooms) {
    if (room.Id == channel.Id) return;
  }
  rooms.push_back(channel);
  if (selectedChannelId.empty()) selectedChannelId = channel.Id;
}

std::deque<net::ChannelMessage> UI_ChatHandlerExpand::TakeReceived() {
  std::lock_guard lock(received_.mutex);
  return std::exchange(received_.items, {});
}

}  // namespace QV::Chat
