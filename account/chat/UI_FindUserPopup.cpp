/*
 * Passes the typed keyword to the gateway and fills the list with one row for each player found;
 * hiding the popup clears the rows.
 */
#include "account/chat/UI_FindUserPopup.h"

#include <optional>
#include <string>
#include <vector>

#include "account/chat/ChatRows.h"
#include "account/chat/FindUserItemController.h"
#include "backend/BackendConnection.h"
#include "backend/records/UserInfo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/InputField.h"

namespace QV::Chat {

void UI_FindUserPopup::Show() {
  SetActive(content, true);
}

void UI_FindUserPopup::Hide() {
  SetActive(content, false);
  DestroyRows(scrollViewContent.Get());
}

void UI_FindUserPopup::FindUserClick(ui::InputField* field) {
  if (field == nullptr) return;
  // The text is copied into the coroutine, so later typing does not change a search under way.
  engine::Spawn(FindUser(field->text()), engine::Ref<UI_FindUserPopup>(this));
}

engine::Task<void> UI_FindUserPopup::FindUser(std::string keyword) {
  // The popup may be destroyed during the search, so this is tested before its members are used.
  engine::Ref<UI_FindUserPopup> self(this);
  std::optional<std::vector<UserInfo>> found = co_await BackendConnection::Instance()->FindUserInfo(keyword);
  if (!self || !found || found->empty()) co_return;
  FillRows<FindUserItemController>(
      scrollViewContent.Get(), findUserItemController.Get(), *found,
      [](FindUserItemController& row, const UserInfo& user) { row.InitContent(user); });
}

}  // namespace QV::Chat
