#pragma once
// AccountPopups: what the panel registry needs of the two account popups it makes, the
// mailbox (UI_Mail) and the settings popup (UI_Setting_Popup). Both classes belong to the
// account subsystem, above the frame: the registry finds them on a made copy and opens a
// settings tab only through this seam, which account/AccountPopupsInstalled installs where
// "Game" is built. Until then NoAccountPopups finds neither, so the registry makes neither.
#include "frame/Seam.h"

namespace engine {
class GameObject;
}
class UIBase;

class AccountPopups {
 public:
  virtual ~AccountPopups() = default;
  // The popup's component on a copy of its template; none when the copy holds none.
  virtual UIBase* MailPopupOn(engine::GameObject& copy) = 0;
  virtual UIBase* SettingPopupOn(engine::GameObject& copy) = 0;
  // UI_Setting_Popup::OpenTab on a popup SettingPopupOn found.
  virtual void OpenSettingTab(UIBase& settingPopup, int tab) = 0;
};

class NoAccountPopups final : public AccountPopups {
 public:
  UIBase* MailPopupOn(engine::GameObject& /*copy*/) override { return nullptr; }
  UIBase* SettingPopupOn(engine::GameObject& /*copy*/) override { return nullptr; }
  void OpenSettingTab(UIBase& /*settingPopup*/, int /*tab*/) override {}
};

using AccountPopupsSeam = Seam<AccountPopups, NoAccountPopups>;
