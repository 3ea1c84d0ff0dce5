#pragma once
// UI_AdditionalPopup: the user popup opened from a chat line: the user's name, private chat
// and block. Each action given is followed by hiding the popup.
#include <functional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace QV::Chat {

class UI_AdditionalPopup : public UIBase {
 public:
  engine::Ref<ui::Text> userNameText;
  engine::Ref<ui::Button> privateChatClick;
  engine::Ref<ui::Button> blockClick;
  engine::Ref<engine::GameObject> contentObject;

  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented: throws
  void Next() override;  // not implemented: throws

  // Earlier actions are dropped from both buttons; a button without an action does nothing.
  void OpenPopup(const std::string& userName, std::function<void()> privateChatAction,
                 std::function<void()> blockAction);
};

}  // namespace QV::Chat
