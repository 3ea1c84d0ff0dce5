#include "lobby/PurchaseScreensInScene.h"

#include <memory>

#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MemberPack.h"

void PurchaseScreensInScene::Install() {
  static const std::shared_ptr<PurchaseScreensInScene> instance = std::make_shared<PurchaseScreensInScene>();
  if (&PurchaseScreensSeam::Get() != instance.get()) PurchaseScreensSeam::Install(instance);
}

engine::Task<void> PurchaseScreensInScene::SyncHub() {
  // The hub's chain re-checks its hub after each wait; nothing of this object is read after it.
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) co_await hub->SyncData();
}

void PurchaseScreensInScene::HideMemberPack() {
  if (MemberPack* pack = Panel<MemberPack>()) pack->Hide();
}

void PurchaseScreensInScene::SetUpConfirmPopup() {
  if (MemberPack* pack = Panel<MemberPack>()) pack->SetUpConfirmPopup();
}
