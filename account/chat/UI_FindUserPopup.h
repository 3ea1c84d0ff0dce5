#pragma once
// UI_FindUserPopup: searches players by user name ("find_user") and lists them, one row each,
// under the container's fixed first child. A search that fails or finds nobody leaves the
// last results as they were.
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class InputField;
}

namespace QV::Chat {

class UI_FindUserPopup : public UIBase {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> findUserItemController;  // the row template
  engine::Ref<engine::GameObject> scrollViewContent;       // first child fixed, rows after it

  void Show() override;
  // Hides the popup and removes its rows (at the end of the frame).
  void Hide() override;
  void Back() override {}
  void Next() override {}

  // The keyword is the field's text as typed.
  void FindUserClick(ui::InputField* field);
  engine::Task<void> FindUser(std::string keyword);
  void FindUserComplete() { Hide(); }
  void FindUserError() {}
};

}  // namespace QV::Chat
