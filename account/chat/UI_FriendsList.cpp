/*
 * Pages through the blocked players with a cursor kept between presses of the button. The window
 * opens only once a page has been fetched, so a failed first request leaves it closed.
 */
#include "account/chat/UI_FriendsList.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "account/chat/BlockUserItemController.h"
#include "account/chat/ChatRows.h"
#include "backend/BackendConnection.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace QV::Chat {

void UI_FriendsList::Show() {
  SetActive(content, true);
}

void UI_FriendsList::Hide() {
  SetActive(content, false);
}

void UI_FriendsList::Back() {
  throw std::logic_error("UI_FriendsList::Back is not implemented");
}

void UI_FriendsList::Next() {
  throw std::logic_error("UI_FriendsList::Next is not implemented");
}

void UI_FriendsList::ShowBlockList() {
  // A window that is not open starts again at the first page.
  if (!content || !content->activeInHierarchy()) _blockListCursor.clear();
  engine::Spawn(LoadBlockPage(), engine::Ref<UI_FriendsList>(this));
}

// Reads the cursor as it stands, so ShowBlockList has to clear it before spawning this.
engine::Task<void> UI_FriendsList::LoadBlockPage() {
  engine::Ref<UI_FriendsList> self(this);
  net::FriendList page;
  try {
    page = co_await BackendConnection::Instance()->GetFriendList(_blockListCursor, kBlockedState, kPageSize);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Block list failed: ") + e.what());
    co_return;
  }
  if (!self) co_return;
  Show();
  // An empty page still shows the window, but keeps both the cursor and the rows already there.
  if (page.Friends.empty()) co_return;
  _blockListCursor = page.Cursor;
  std::vector<net::User> users;
  for (const net::Friend& entry : page.Friends) users.push_back(entry.user);
  FillRows<BlockUserItemController>(
      blockListContent.Get(), blockRowTemplate.Get(), users,
      [](BlockUserItemController& row, const net::User& user) { row.SetContent(user); });
}

// Takes out child 1 until only the fixed child 0 is left: 4 children need three rounds.
// Destruction has to be immediate, since the loop ends only when childCount drops.
void UI_FriendsList::CloseBlockList() {
  if (!blockListContent) return;
  while (blockListContent->childCount() > 1) engine::DestroyImmediate(blockListContent->GetChild(1));
}

}  // namespace QV::Chat
