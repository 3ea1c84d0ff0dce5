#pragma once
// AccountScreens: the account subsystem's screens the hub opens from its buttons (the referral
// panel). The hub stands in the lobby subsystem beside the account one and reaches these panels
// only through this seam, which account/AccountScreensInScene installs where "Game" is built;
// each call looks the panel up in the current registry. Until then NoAccountScreens finds none.
#include "frame/Seam.h"

class UIBase;

class AccountScreens {
 public:
  virtual ~AccountScreens() = default;
  // The current scene's referral panel (Referral); none when the scene has none.
  virtual UIBase* ReferralPanel() = 0;
};

class NoAccountScreens final : public AccountScreens {
 public:
  UIBase* ReferralPanel() override { return nullptr; }
};

using AccountScreensSeam = Seam<AccountScreens, NoAccountScreens>;
