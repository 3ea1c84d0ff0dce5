#pragma once
// UI_ChatHandlerSmall: the small chat panel with the global room. The gateway hands it
// the global room's messages while its chat is shown; it queues them and turns them into
// chat lines once per frame.
#include <deque>
#include <mutex>
#include <utility>

#include "frame/ui/UIBase.h"
#include "platform/net/Types.h"

namespace QV::Chat {

class UI_ChatHandlerSmall : public UIBase {
 public:
  void Show() override {}
  void Hide() override {}
  void Back() override {}
  void Next() override {}

  // True while the panel's chat object is shown.
  bool Active = false;
  void OnGeneralChatReceived(const net::ChannelMessage& message);
  // The messages received and not yet shown, oldest first.
  std::deque<net::ChannelMessage> TakeReceived();

 private:
  struct Queue {
    std::mutex mutex;
    std::deque<net::ChannelMessage> items;
    Queue() = default;
    Queue(const Queue&) {}  // a copied panel starts with an empty queue
  };
  Queue received_;
};

}  // namespace QV::Chat
