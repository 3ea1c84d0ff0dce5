#pragma once
// UI_MailItem: one row of the mailbox: the mail's title and date, the unread dot and the
// selection highlight. A row keeps its own copy of the mail it was drawn from; the mailbox
// changes the held records and draws a tab again from them, so a row never points into a
// list the hub's sync may replace.
#include <functional>

#include "backend/records/MailRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

class UI_MailItem : public engine::Behaviour {
 public:
  // Title and date as they come, the unread dot while the mail is not seen.
  void Install(const MailServer& mailToShow);
  // The row's button: ReadMail, then onClick with the row's mail.
  void OnClickMail();
  // Marks the mail seen (the row and the held record), hides the dot and tells the server,
  // on every tap, without waiting and without reading the reply.
  void ReadMail();

  engine::Ref<ui::Text> titleMail;
  engine::Ref<ui::Text> dateCreated;
  engine::Ref<engine::GameObject> selecetedLayout;
  engine::Ref<engine::GameObject> redNotice;

  MailServer mail;
  std::function<void(const MailServer&)> onClick;
};
