#pragma once
// ChatInboxInScene: the gateway's ChatInbox over the chat panels of the current scene. Each
// call looks the panel up in the scene's panel registry when it is made, since every load of
// "Game" brings new panels; a scene without them takes nothing.
//
//   QV::Chat::ChatInboxInScene::Install();   // where "Game" is built
#include "backend/ChatInbox.h"

namespace QV::Chat {

class ChatInboxInScene final : public ChatInbox {
 public:
  // Installs the process's one instance in ChatInboxSeam; a later call keeps it in place.
  static void Install();

  bool IsGeneralChatShown() override;
  void OnGeneralChatReceived(const net::ChannelMessage& message) override;
  void OnDirectChatReceived(const net::ChannelMessage& message) override;
  void OnRequestChatNotify(const net::Channel& channel) override;
};

}  // namespace QV::Chat
