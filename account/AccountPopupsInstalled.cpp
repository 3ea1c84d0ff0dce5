/*
 * Finds the mail and settings popups as components of the object passed in, and forwards tab
 * changes to the settings popup.
 */
#include "account/AccountPopupsInstalled.h"

#include <memory>

#include "account/mail/UI_Mail.h"
#include "account/settings/UI_Setting_Popup.h"
#include "platform/engine/GameObject.h"

void AccountPopupsInstalled::Install() {
  static const std::shared_ptr<AccountPopupsInstalled> instance = std::make_shared<AccountPopupsInstalled>();
  // Compares addresses, so the seam's Install runs only while it holds some other object.
  if (&AccountPopupsSeam::Get() != instance.get()) AccountPopupsSeam::Install(instance);
}

UIBase* AccountPopupsInstalled::MailPopupOn(engine::GameObject& copy) {
  return copy.GetComponent<UI_Mail>();
}

UIBase* AccountPopupsInstalled::SettingPopupOn(engine::GameObject& copy) {
  return copy.GetComponent<UI_Setting_Popup>();
}

void AccountPopupsInstalled::OpenSettingTab(UIBase& settingPopup, int tab) {
  // A panel of another class fails the cast and nothing happens.
  if (auto* popup = dynamic_cast<UI_Setting_Popup*>(&settingPopup)) popup->OpenTab(tab);
}
