#pragma once
// ToggleRoomItemController: one room tab of the expanded chat window; its object carries the
// toggle that is on while the tab is selected.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
class Toggle;
}  // namespace ui

namespace QV::Chat {

class ToggleRoomItemController : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> titleTxt;
  std::string DirectChatId;  // the room's channel id
  std::string RoomName;      // "General", or the other player's user name

  void InitContent(const std::string& roomName, const std::string& roomId);
  // The close button: leaves a direct room (never the global one), clears the window's lines
  // when this tab is the selected one, and removes the tab at once.
  void ClickCloseChat();
  ui::Toggle* Toggle() const;
};

}  // namespace QV::Chat
