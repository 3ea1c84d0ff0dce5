#include "account/chat/ToggleRoomItemController.h"

#include "account/chat/UI_ChatHandlerExpand.h"
#include "backend/BackendConnection.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"

namespace QV::Chat {

void ToggleRoomItemController::InitContent(const std::string& roomName, const std::string& roomId) {
  SetText(titleTxt, ui::EscapeRichText(roomName));
  RoomName = roomName;
  DirectChatId = roomId;
}

ui::Toggle* ToggleRoomItemController::Toggle() const {
  return GetComponent<ui::Toggle>();
}

void ToggleRoomItemController::ClickCloseChat() {
  if (DirectChatId != Constant::GlobalChatId) BackendConnection::Instance()->LeaveChat(DirectChatId);
  ui::Toggle* toggle = Toggle();
  if (toggle != nullptr && toggle->isOn()) {
    if (auto* expanded = Panel<UI_ChatHandlerExpand>()) expanded->DeleteChatAll();
  }
  // Out of the container at once (the count and the tab list see it gone), destroyed at the
  // end of the frame, since this may run inside the tab's own close button.
  engine::GameObject* tab = gameObject();
  tab->SetActive(false);
  tab->SetParent(nullptr);
  engine::Destroy(tab);
}

}  // namespace QV::Chat
