#pragma once
// PurchaseScreens: what the purchase manager asks of the screens after a store callback or a
// server grant: the hub's sync chain and the membership panel. The hub's own sync chain calls
// the manager (to send kept receipts again), so the manager knows the screens only through
// this interface and the call graph has no circle; the home scene installs its own
// (lobby/PurchaseScreensInScene) in PurchaseScreensSeam. Until one is installed
// NoPurchaseScreens does nothing.
#include "frame/Seam.h"
#include "platform/engine/Task.h"

class PurchaseScreens {
 public:
  virtual ~PurchaseScreens() = default;

  // The hub's sync chain, awaited; done at once when there is no hub. Its errors reach the caller.
  virtual engine::Task<void> SyncHub() = 0;
  // The membership panel.
  virtual void HideMemberPack() = 0;
  virtual void SetUpConfirmPopup() = 0;
};

class NoPurchaseScreens final : public PurchaseScreens {
 public:
  engine::Task<void> SyncHub() override { co_return; }
  void HideMemberPack() override {}
  void SetUpConfirmPopup() override {}
};

using PurchaseScreensSeam = Seam<PurchaseScreens, NoPurchaseScreens>;
