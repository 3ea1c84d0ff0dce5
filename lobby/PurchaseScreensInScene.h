#pragma once
// PurchaseScreensInScene: the purchase manager's PurchaseScreens over the hub and the
// membership panel of the current scene, looked up in its panel registry at each call (every
// load of "Game" brings new panels); a scene without them does nothing.
//
//   PurchaseScreensInScene::Install();   // where "Game" is built
#include "lobby/PurchaseScreens.h"

class PurchaseScreensInScene final : public PurchaseScreens {
 public:
  // Installs the process's one instance in PurchaseScreensSeam; a later call keeps it.
  static void Install();

  engine::Task<void> SyncHub() override;
  void HideMemberPack() override;
  void SetUpConfirmPopup() override;
};
