#pragma once
// FindUserItemController: one row of the find-user results. Only an online player's row opens
// a room: it closes the popup and hands the player, with its user id, to the expanded window.
#include <string>

#include "backend/records/UserInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace QV::Chat {

class FindUserItemController : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> usernameText;
  engine::Ref<ui::Text> statusText;
  engine::Ref<ui::Button> button;
  ::UserInfo UserInfo;

  void InitContent(const ::UserInfo& userInfo);
  void OnButtonClick();

 private:
  bool _onlineStatus = false;
};

}  // namespace QV::Chat
