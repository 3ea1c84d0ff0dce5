#include "account/chat/UI_ChatHandlerSmall.h"

namespace QV::Chat {

void UI_ChatHandlerSmall::OnGeneralChatReceived(const net::ChannelMessage& message) {
  std::lock_guard lock(received_.mutex);
  received_.items.push_back(message);
}

std::deque<net::ChannelMessage> UI_ChatHandlerSmall::TakeReceived() {
  std::lock_guard lock(received_.mutex);
  return std::exchange(received_.items, {});
}

}  // namespace QV::Chat
