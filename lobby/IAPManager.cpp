/*
 * Carries a starter-pack purchase from the store's receipt to the granted reward. The receipt is
 * kept in PlayerPrefs first, then sent to the server, and only an answer removes it from the list
 * and confirms the transaction with the store. New purchases and resends share the same sequence
 * of SendReceipt, SettleReceipt, SyncHub and ShowGrant, while sending_ marks the receipts in
 * flight so that neither path repeats the other's request. SetUserKeys has to run before the local
 * status values are read or written, as it builds their per-user keys.
 */
#include "lobby/IAPManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/PurchaseScreens.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// The identity of a receipt in the kept list and among the updates in flight.
std::string Identity(const PurchaseReceipt& receipt) {
  // The whole serialized text is compared, so the same receipt delivered twice counts as one, and
  // a difference in any written field makes another.
  return json::Serialize(receipt);
}

}  // namespace

void IAPManager::BindStoreCallbacks() {
  // The store outlives every object: the callbacks look the manager up when they run.
  services::InAppPurchase::Current().SetCallbacks(
      [](const services::Product& product) { IAPManager::Instance()->OnPurchaseComplete(product); },
      [](const services::Product& product, services::PurchaseFailureReason reason) {
        IAPManager::Instance()->OnPurchaseFailed(product, reason);
      });
}

void IAPManager::OnPurchaseComplete(const services::Product& product) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::purchase_starterpackage_success);
  std::optional<PurchaseReceipt> read;
  try {
    // The result can be empty in two ways, by an exception or by a read that yields no record;
    // both end in the !read branch below.
    read = json::JsonUtility::FromJson<PurchaseReceipt>(product.receipt);
  } catch (const std::exception& e) {
    // The reason names the key path, never the receipt's content.
    Log::Warning("OnPurchaseComplete: the receipt of " + product.definition.id +
                 " cannot be read: " + e.what());
  }
  m_isPurchased = "true";
  SetPurchaseStatusLocal(m_isPurchased);
  SetReceiptJsonLocal(json);
  if (!read) {
    // Nothing to send: the store keeps the transaction open, so the player is not charged
    // for a pack that was never granted.
    Log::Warning("OnPurchaseComplete: " + product.definition.id +
                 " has no readable receipt; nothing was sent");
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Purchase Failed", "Try Again!");
    return;
  }
  receipt = *read;
  // Kept before the send starts, so that a crash during the request leaves the receipt for
  // ResendKeptReceipts.
  KeepReceipt(receipt);
  UpdateStarterPack(receipt);
}

void IAPManager::OnPurchaseFailed(const services::Product& product,
                                  services::PurchaseFailureReason failureReason) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::purchase_starterpackage_fail);
  Log::Info(product.definition.id + " failed because " + std::string(services::ToString(failureReason)));
  PurchaseScreensSeam::Get().HideMemberPack();
  m_isPurchased = "false";
  SetPurchaseStatusLocal(m_isPurchased);
}

void IAPManager::UpdateStarterPack(PurchaseReceipt purchaseReceipt) {
  // The receipt is moved into the coroutine's own parameter, because the work goes on after this
  // call has returned.
  engine::Spawn(RunUpdateStarterPack(std::move(purchaseReceipt)), engine::Ref<IAPManager>(this));
}

engine::Task<void> IAPManager::RunUpdateStarterPack(PurchaseReceipt purchaseReceipt) {
  if (sending_.count(Identity(purchaseReceipt)) != 0) co_return;  // a resend of it is under way
  BusyOverlayScope busy;
  const bool answered = co_await SendReceipt(purchaseReceipt);
  if (!answered) {
    busy.End();
    Log::Info("UpdateStarterPack: the receipt is kept and goes again at the next sync");
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Purchase Failed", "Try Again!");
    co_return;
  }
  // Settled before the sync: a resend started by that sync reads the kept list and would otherwise
  // send this receipt again.
  SettleReceipt(purchaseReceipt);
  co_await SyncHub();
  busy.End();
  ShowGrant();
}

engine::Task<void> IAPManager::ResendKeptReceipts() {
  // One at a time, the list read afresh each time: the hub's sync after a grant may have
  // started another resend meanwhile.
  for (;;) {
    // Picks the first kept receipt not in flight. With A in flight and B idle, B is sent and
    // settled; the next round finds only A, leaves next empty and ends.
    std::optional<PurchaseReceipt> next;
    for (const PurchaseReceipt& kept : KeptReceipts()) {
      if (sending_.count(Identity(kept)) == 0) {
        next = kept;
        break;
      }
    }
    if (!next) co_return;
    const bool answered = co_await SendReceipt(*next);
    if (!answered) {
      Log::Info("ResendKeptReceipts: the server did not answer; the receipt stays kept");
      // Stopping here matters: the receipt is still kept and no longer in flight, so another round
      // would pick it again at once and repeat without end.
      co_return;
    }
    SettleReceipt(*next);
    // As after a purchase: the hub shows what the grant changed before the confirmation.
    co_await SyncHub();
    ShowGrant();
  }
}

engine::Task<bool> IAPManager::SendReceipt(PurchaseReceipt purchaseReceipt) {
  // Taken before the receipt is moved into the request below, since the moved-from object could no
  // longer give the same text.
  const std::string identity = Identity(purchaseReceipt);
  sending_.insert(identity);
  bool answered = false;
  try {
    answered = co_await BackendConnection::Instance()->UpdateStarterPack(std::move(purchaseReceipt));
  } catch (const std::exception& e) {
    Log::Info(std::string("UpdateStarterPack: ") + e.what());
  }
  // Reached after an answer and after a caught exception alike. An identity left behind would make
  // both send paths skip this receipt for as long as the manager lives.
  sending_.erase(identity);
  co_return answered;
}

engine::Task<void> IAPManager::SyncHub() {
  try {
    co_await PurchaseScreensSeam::Get().SyncHub();
  } catch (const std::exception& e) {
    // A failed sync is only logged, so the caller still goes on to ShowGrant.
    Log::Info(std::string("UpdateStarterPack: the hub's sync failed: ") + e.what());
  }
}

// Judges the reply stored in GameDataManager, not the answered flag: a missing reply or one that
// is not granted records "false" and opens no popup.
void IAPManager::ShowGrant() {
  const std::shared_ptr<StarterPackAfterPurchase>& reply =
      GameDataManager::Instance()->StarterPackAfterPurchase;
  if (reply && reply->IsGranted()) {
    m_isAddedStuff = "true";
    PurchaseScreensSeam::Get().SetUpConfirmPopup();
  } else {
    m_isAddedStuff = "false";
  }
  SetAddedStuffLocal(m_isAddedStuff);
}

void IAPManager::SetUserKeys(const std::string& username) {
  // The other two keys extend this one with "_" and "__", so it must be set first.
  IAP_PURCHASED_KEY = kUserKeyPrefix + username;
  IAP_ADDED_STUFF_KEY = IAP_PURCHASED_KEY + "_";
  IAP_RECEIPT_JSON_KEY = IAP_PURCHASED_KEY + "__";
}

std::vector<PurchaseReceipt> IAPManager::KeptReceipts() const {
  const std::string key = KeptReceiptsKey();
  if (!PlayerPrefs::HasKey(key)) return {};
  const std::string text = PlayerPrefs::GetString(key);
  try {
    // A text that reads as no record gives an empty list; only an exception leads to the copy
    // below.
    return json::Deserialize<std::vector<PurchaseReceipt>>(text).value_or(std::vector<PurchaseReceipt>{});
  } catch (const std::exception& e) {
    Log::Warning("IAPManager: the kept receipts under " + key + " cannot be read: " + e.what());
  }
  // Kept aside, so that a later write cannot lose them.
  const std::string aside = key + ":unreadable";
  // A text already put aside is not overwritten.
  if (!PlayerPrefs::HasKey(aside)) {
    PlayerPrefs::SetString(aside, text);
    PlayerPrefs::Save();
  }
  return {};
}

void IAPManager::KeepReceipt(const PurchaseReceipt& purchaseReceipt) {
  std::vector<PurchaseReceipt> kept = KeptReceipts();
  const std::string identity = Identity(purchaseReceipt);
  const bool known = std::any_of(kept.begin(), kept.end(),
                                 [&](const PurchaseReceipt& r) { return Identity(r) == identity; });
  if (known) return;
  kept.push_back(purchaseReceipt);
  WriteKeptReceipts(kept);
}

void IAPManager::SettleReceipt(const PurchaseReceipt& purchaseReceipt) {
  std::vector<PurchaseReceipt> kept = KeptReceipts();
  const std::string identity = Identity(purchaseReceipt);
  std::erase_if(kept, [&](const PurchaseReceipt& r) { return Identity(r) == identity; });
  WriteKeptReceipts(kept);
  services::Product product;
  // A resend has no product from the store, so one is built from the pack's id and the receipt's
  // transaction id.
  product.definition.id = starterPackID;
  product.transactionID = purchaseReceipt.TransactionID;
  services::InAppPurchase::Current().ConfirmPendingPurchase(product);
}

void IAPManager::WriteKeptReceipts(const std::vector<PurchaseReceipt>& receipts) const {
  const std::string key = KeptReceiptsKey();
  // An empty list removes the key, and KeptReceipts then returns early without parsing.
  if (receipts.empty()) {
    PlayerPrefs::DeleteKey(key);
  } else {
    PlayerPrefs::SetString(key, json::Serialize(receipts));
  }
  // On disk at once: a receipt must outlive a crash or a killed app.
  PlayerPrefs::Save();
}

std::string IAPManager::GetPurchaseStatusLocal() const {
  // The status is text, not a bool; a user with nothing stored reads as "false".
  return PlayerPrefs::GetString(IAP_PURCHASED_KEY, "false");
}

void IAPManager::SetPurchaseStatusLocal(const std::string& value) {
  PlayerPrefs::SetString(IAP_PURCHASED_KEY, value);
}

std::string IAPManager::GetAddedStuffLocal() const {
  return PlayerPrefs::GetString(IAP_ADDED_STUFF_KEY, "false");
}

void IAPManager::SetAddedStuffLocal(const std::string& value) {
  PlayerPrefs::SetString(IAP_ADDED_STUFF_KEY, value);
}

std::string IAPManager::GetReceiptJsonLocal() const {
  return PlayerPrefs::GetString(IAP_RECEIPT_JSON_KEY, "");
}

void IAPManager::SetReceiptJsonLocal(const std::string& value) {
  PlayerPrefs::SetString(IAP_RECEIPT_JSON_KEY, value);
}
