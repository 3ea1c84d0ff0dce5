// The starter-pack functions: the status fetch the hub runs on every redraw, and the report
// of a completed store purchase.
#include <exception>
#include <memory>

#include "backend/BackendConnection.h"
#include "backend/records/StarterPackRecords.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using engine::Log;

// True means that the reply was handled, not that there is an offer: a reply without a record
// clears the stored status and still gives true. A reply that throws while being read gives false
// and leaves the earlier status.
engine::Task<bool> BackendConnection::GetStarterPackStatus() {
  std::optional<std::string> reply = co_await SendDataServer2("get_starter_package_info", "");
  Log::Info("GetStarterPackStatus: " + reply.value_or(""));
  try {
    std::optional<StarterPack> status = json::JsonUtility::FromJson<StarterPack>(reply);
    // No reply leaves no record: the hub then offers nothing rather than a stale offer.
    GameDataManager::Instance()->starterPackStatus =
        status ? std::make_shared<StarterPack>(std::move(*status)) : nullptr;
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}

// Reports the receipt, keeps the server's answer and shows it to the player. The result tells
// whether a record came back, not whether the purchase was granted: a refused one shows the
// failure title and still returns true.
engine::Task<bool> BackendConnection::UpdateStarterPack(PurchaseReceipt receipt) {
  std::optional<std::string> reply =
      co_await SendDataServer2("update_user_starter_package", json::Serialize(receipt));
  Log::Info("UpdateStarterPack: " + reply.value_or(""));
  try {
    std::optional<::StarterPackAfterPurchase> purchase =
        json::JsonUtility::FromJson<::StarterPackAfterPurchase>(reply);
    GameDataManager* holder = GameDataManager::Instance();
    // Also overwritten when no record came, so the outcome of an earlier purchase is not taken for
    // this one.
    holder->StarterPackAfterPurchase =
        purchase ? std::make_shared<::StarterPackAfterPurchase>(std::move(*purchase)) : nullptr;
    if (!holder->StarterPackAfterPurchase) {
      Log::Info("Error: the purchase reply holds no record");
      co_return false;
    }
    // Bound after the null check above, since it dereferences the stored pointer.
    const ::StarterPackAfterPurchase& stored = *holder->StarterPackAfterPurchase;
    UIHandler::Instance()->ShowMessageBox(
        stored.IsGranted() ? "Purchased Successfully!" : "Purchased Failed!", stored.messsage);
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}
