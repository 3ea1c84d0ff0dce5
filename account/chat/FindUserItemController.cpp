/*
 * Shows a found user with the online state and, on a click, passes the stored record to the chat
 * window.
 */
#include "account/chat/FindUserItemController.h"

#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_FindUserPopup.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/RichTextEscape.h"

namespace QV::Chat {

void FindUserItemController::InitContent(const ::UserInfo& userInfo) {
  UserInfo = userInfo;
  _onlineStatus = userInfo.online;
  SetText(usernameText, ui::EscapeRichText(userInfo.username));
  SetText(statusText, userInfo.online ? "Online" : "Offline");
}

void FindUserItemController::OnButtonClick() {
  // This is the state from when InitContent ran; a row does not follow a player who signs in or
  // out later.
  if (!_onlineStatus) return;
  const ::UserInfo found = UserInfo;  // hiding the popup may remove this row
  if (auto* popup = Panel<UI_FindUserPopup>()) popup->FindUserComplete();
  if (auto* expanded = Panel<UI_ChatHandlerExpand>()) expanded->FindUserCompleted(found);
}

}  // namespace QV::Chat
