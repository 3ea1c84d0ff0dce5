/*
 * Passes incoming chat to the panel that handles it: general messages go to the small panel,
 * direct messages and chat requests to the expanded one. No panel pointer is kept between calls,
 * and an event whose panel is absent is dropped.
 */
#include "account/chat/ChatInboxInScene.h"

#include <memory>

#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_ChatHandlerSmall.h"
#include "frame/ui/PanelAccess.h"

namespace QV::Chat {
void ChatInboxInScene::Install() {
  static const std::shared_ptr<ChatInboxInScene> instance = std::make_shared<ChatInboxInScene>();
  // The address comparison makes a repeated call do nothing, while a different inbox found in the
  // seam is replaced by this one.
  if (&ChatInboxSeam::Get() != instance.get()) ChatInboxSeam::Install(instance);
}

bool ChatInboxInScene::IsGeneralChatShown() {
  const UI_ChatHandlerSmall* small = Panel<UI_ChatHandlerSmall>();
  return small != nullptr && small->Active();
}

void ChatInboxInScene::OnGeneralChatReceived(const net::ChannelMessage& message) {
  if (UI_ChatHandlerSmall* small = Panel<UI_ChatHandlerSmall>()) small->OnGeneralChatReceived(message);
}

void ChatInboxInScene::OnDirectChatReceived(const net::ChannelMessage& message) {
  if (UI_ChatHandlerExpand* expanded = Panel<UI_ChatHandlerExpand>()) expanded->OnDirectChatReceived(message);
}

void ChatInboxInScene::OnRequestChatNotify(const net::Channel& channel) {
  if (UI_ChatHandlerExpand* expanded = Panel<UI_ChatHandlerExpand>()) expanded->OnRequestChatNotify(channel);
}

}  // namespace QV::Chat
