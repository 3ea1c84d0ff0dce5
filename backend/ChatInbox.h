#pragma once
// ChatInbox: where the gateway hands what the socket brings for the chat panels. The panels
// are account screens, a layer above the gateway, so the gateway knows them only through
// this interface; the home scene installs its own (account/chat/ChatInboxInScene) in
// ChatInboxSeam. Until one is installed NoChatInbox takes nothing, as a scene without chat
// panels would.
//
// Everything here runs on the main thread: the gateway posts the socket's events there first.
#include "frame/Seam.h"
#include "platform/net/Types.h"

class ChatInbox {
 public:
  virtual ~ChatInbox() = default;

  // Whether the small chat panel is there and shows its chat: the global room's messages go
  // to it then, and to the expanded window otherwise.
  virtual bool IsGeneralChatShown() = 0;
  virtual void OnGeneralChatReceived(const net::ChannelMessage& message) = 0;
  // A message for the expanded window (a direct room's, or the global room's while the small
  // panel is hidden); dropped when there is no such window.
  virtual void OnDirectChatReceived(const net::ChannelMessage& message) = 0;
  // A direct room joined because its player asked to talk: a tab for it in the expanded window.
  virtual void OnRequestChatNotify(const net::Channel& channel) = 0;
};

class NoChatInbox final : public ChatInbox {
 public:
  bool IsGeneralChatShown() override { return false; }
  void OnGeneralChatReceived(const net::ChannelMessage& /*message*/) override {}
  void OnDirectChatReceived(const net::ChannelMessage& /*message*/) override {}
  void OnRequestChatNotify(const net::Channel& /*channel*/) override {}
};

using ChatInboxSeam = Seam<ChatInbox, NoChatInbox>;
