#pragma once
// UI_FriendsList: the players this player has blocked, ten a page, each row with an unblock
// button. Each opening of the window starts at the first page; each further press of the
// block-list button while it is open shows the next page.
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace QV::Chat {

class UI_FriendsList : public UIBase {
 public:
  static constexpr int kBlockedState = 3;
  static constexpr int kPageSize = 10;

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> blockRowTemplate;
  engine::Ref<engine::GameObject> blockListContent;  // first child fixed, rows after it

  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented: throws
  void Next() override;  // not implemented: throws

  // The next page of the block list (the first when the window is not open yet).
  void ShowBlockList();
  engine::Task<void> LoadBlockPage();
  // Removes every row at once; the window stays shown.
  void CloseBlockList();

  const std::string& blockListCursor() const { return _blockListCursor; }

 private:
  std::string _blockListCursor;
};

}  // namespace QV::Chat
