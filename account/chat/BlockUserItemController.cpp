/*
 * Draws one blocked user and runs the unblock request for it, using the id and name that
 * SetContent stored; UnblockUser only starts the task.
 */
#include "account/chat/BlockUserItemController.h"

#include <exception>
#include <string>

#include "backend/BackendConnection.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace QV::Chat {

void BlockUserItemController::SetContent(const net::User& user) {
  _apiUser = user;
  SetText(usernameText, ui::EscapeRichText(user.Username));
}

void BlockUserItemController::UnblockUser() {
  engine::Spawn(Unblock(), engine::Ref<BlockUserItemController>(this));
}

engine::Task<void> BlockUserItemController::Unblock() {
  // The row may be destroyed while the request is in flight, so this Ref is tested after the wait,
  // before gameObject() is used.
  engine::Ref<BlockUserItemController> self(this);
  try {
    co_await BackendConnection::Instance()->UnblockUser(_apiUser.Id, _apiUser.Username);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Unblock failed: ") + e.what());
    co_return;
  }
  if (self) engine::Destroy(gameObject());
}

}  // namespace QV::Chat
