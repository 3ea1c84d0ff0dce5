/*
 * Draws one mail row from its own copy of the record and, on a tap, marks the mail seen before
 * passing it on.
 */
#include "account/mail/UI_MailItem.h"

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"

void UI_MailItem::Install(const MailServer& mailToShow) {
  mail = mailToShow;
  SetText(titleMail, mail.title);
  SetText(dateCreated, mail.create_at);
  SetActive(redNotice, !mail.seen);
}

void UI_MailItem::OnClickMail() {
  ReadMail();
  // The action may redraw the tab and destroy this row: it gets a copy.
  if (onClick) {
    const MailServer tapped = mail;
    onClick(tapped);
  }
}

void UI_MailItem::ReadMail() {
  mail.seen = true;
  // The loop goes on after a match, so each held record with this id is marked.
  for (MailServer& held : GameDataManager::Instance()->mails) {
    if (held.id == mail.id) held.seen = true;
  }
  SetActive(redNotice, false);
  if (BackendConnection::Active()) engine::Spawn(BackendConnection::Instance()->UpdateSeenMail(mail));
}
