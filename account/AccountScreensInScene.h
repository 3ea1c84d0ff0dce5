#pragma once
// AccountScreensInScene: the hub's AccountScreens over the account panels of the current
// scene's registry. Installed once where "Game" is built.
#include "frame/ui/AccountScreens.h"

class AccountScreensInScene final : public AccountScreens {
 public:
  // Installs the process's one instance; a later call keeps it in place.
  static void Install();

  UIBase* ReferralPanel() override;
};
