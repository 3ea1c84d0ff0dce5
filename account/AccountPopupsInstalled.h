#pragma once
// AccountPopupsInstalled: the panel registry's AccountPopups over the account popup classes
// (UI_Mail, UI_Setting_Popup). Installed once where "Game" is built.
#include "frame/ui/AccountPopups.h"

class AccountPopupsInstalled final : public AccountPopups {
 public:
  // Installs the process's one instance; a later call keeps it in place.
  static void Install();

  UIBase* MailPopupOn(engine::GameObject& copy) override;
  UIBase* SettingPopupOn(engine::GameObject& copy) override;
  void OpenSettingTab(UIBase& settingPopup, int tab) override;
};
