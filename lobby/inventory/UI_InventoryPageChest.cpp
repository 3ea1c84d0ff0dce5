// The inventory screen's one action: opening the chosen chest.
#include "backend/BackendConnection.h"
#include "backend/records/RpcResponse.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/inventory/UI_InventoryPage.h"
#include "lobby/inventory/UI_ResultPopup.h"
#include "platform/ui/Button.h"

namespace QV::Inventory {

void UI_InventoryPage::OnClickOpenChest() {
  // The action runs only for a chest the chosen view holds now, one request at a time.
  const InventoryItemServer<MiscMetadataServer>* item = OfferedChest(chooseItem_.Get());
  if (item == nullptr || requestRunning_) return;
  // The action, type and metadata are passed by value, because item points into a view that a
  // reload may refill while the request runs.
  engine::Spawn(StartInventoryAction(item->actions.front(), item->type, item->data),
                engine::Ref<UI_InventoryPage>(this));
}

engine::Task<void> UI_InventoryPage::StartInventoryAction(std::string action, InventoryType type,
                                                          MiscMetadataServer data) {
  const engine::Ref<UI_InventoryPage> self(this);
  // Set before the first suspension, so a second press during the request is turned away by
  // OnClickOpenChest.
  requestRunning_ = true;
  if (actionButton) actionButton->interactable = false;
  const InventoryActionReply reply =
      co_await BackendConnection::Instance()->StartInventoryAction(std::move(action), type, std::move(data));
  // The page may have gone during the wait; no member may be touched before this check.
  if (!self) co_return;
  // Released before the status is examined, so a refused request also leaves the button usable.
  requestRunning_ = false;
  if (actionButton) actionButton->interactable = true;

  if (!reply.status) {
    UIHandler::Instance()->ShowMessageBox("Notice", reply.message);
    co_return;
  }
  // Only starts the reload; the popup below draws from this reply and does not wait for the new
  // inventory.
  SyncInventory();
  if (reply.data.empty()) co_return;
  if (UI_ResultPopup* popup = GetUI<UI_ResultPopup>()) {
    popup->Show();
    popup->InitInfo(reply.data.front());
  }
}

}  // namespace QV::Inventory
