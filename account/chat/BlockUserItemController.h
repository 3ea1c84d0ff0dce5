#pragma once
// BlockUserItemController: one row of the block list, with its unblock button. A row whose
// unblock the server took is removed; a failed one stays.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/net/Types.h"

namespace ui {
class Text;
}

namespace QV::Chat {

class BlockUserItemController : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> usernameText;

  void SetContent(const net::User& user);
  void UnblockUser();
  engine::Task<void> Unblock();
  const net::User& user() const { return _apiUser; }

 private:
  net::User _apiUser;
};

}  // namespace QV::Chat
