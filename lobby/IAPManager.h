#pragma once
// IAPManager: the process-wide purchase manager of the starter pack. It takes the store's
// purchase callbacks, sends the store's receipt to the server (which grants the pack),
// re-syncs the hub and keeps per-user purchase flags in the local settings.
//
// A completed purchase is not lost when the server cannot be reached: its receipt is kept in
// the settings store (per user) from the moment the store hands it over until the server
// answers, the hub's sync chain sends kept receipts again (ResendKeptReceipts), and the
// store transaction is confirmed only once the server has answered.
#include <set>
#include <string>
#include <vector>

#include "backend/records/StarterPackRecords.h"
#include "frame/Singleton.h"
#include "platform/engine/Task.h"
#include "platform/services/InAppPurchase.h"

class IAPManager : public Singleton<IAPManager> {
 public:
  // Goes before the user name in the three per-user keys, so that no user name can stand for
  // another setting ("ID_KEY_LOCAL_122" would otherwise be the guest's credential).
  static constexpr const char* kUserKeyPrefix = "IAP_USER_";
  // Goes before the purchased key in the key of the receipts kept for the server.
  static constexpr const char* kKeptReceiptsPrefix = "IAP_KEPT_RECEIPTS:";

  // Makes the store call this manager back; the scene does it once the product is set.
  static void BindStoreCallbacks();

  void OnPurchaseComplete(const services::Product& product);
  void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason failureReason);
  // The server update of a completed purchase; not awaitable.
  void UpdateStarterPack(PurchaseReceipt receipt);
  void CheckPurchasedStatus() {}

  // The hub's purchase keys step: the three keys after the user name, with the fixed prefix.
  void SetUserKeys(const std::string& username);
  // Called by the hub's sync chain: sends each receipt kept for the current user again, one
  // after the other, until one goes unanswered. A receipt the server answers is dropped, its
  // store transaction confirmed, and the hub synced and the grant shown as after a purchase.
  // Nothing is shown while the server stays unreachable.
  engine::Task<void> ResendKeptReceipts();
  // The receipts kept for the current user, oldest first.
  std::vector<PurchaseReceipt> KeptReceipts() const;
  std::string KeptReceiptsKey() const { return kKeptReceiptsPrefix + IAP_PURCHASED_KEY; }

  std::string GetPurchaseStatusLocal() const;
  void SetPurchaseStatusLocal(const std::string& value);
  std::string GetAddedStuffLocal() const;
  void SetAddedStuffLocal(const std::string& value);
  std::string GetReceiptJsonLocal() const;
  void SetReceiptJsonLocal(const std::string& value);

  std::string starterPackID = "corventa.quorvane.starterpackkk";
  PurchaseReceipt receipt;
  std::string IAP_PURCHASED_KEY;
  std::string IAP_ADDED_STUFF_KEY;
  std::string IAP_RECEIPT_JSON_KEY;
  std::string m_isPurchased = "false";
  std::string m_isAddedStuff = "false";
  std::string json;  // nothing fills it: the receipt key receives ""

 private:
  engine::Task<void> RunUpdateStarterPack(PurchaseReceipt purchaseReceipt);
  // Awaits the gateway's update; true when the server answered with a reply record.
  engine::Task<bool> SendReceipt(PurchaseReceipt purchaseReceipt);
  // Awaits the hub's sync chain when the hub is there.
  engine::Task<void> SyncHub();
  void KeepReceipt(const PurchaseReceipt& purchaseReceipt);
  // The server has answered: the receipt goes and its store transaction is confirmed.
  void SettleReceipt(const PurchaseReceipt& purchaseReceipt);
  // Steps 5 and 6 of the update: the added-stuff flag and, after a grant, the confirmation.
  void ShowGrant();
  void WriteKeptReceipts(const std::vector<PurchaseReceipt>& receipts) const;

  std::set<std::string> sending_;  // receipts (as JSON) with an update in flight
};
