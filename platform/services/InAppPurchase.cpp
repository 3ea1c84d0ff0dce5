/*
 * Simulates a store purchase from button to confirmation. InitiatePurchase posts EndPurchase to
 * the engine's dispatch queue, which picks failure or success and calls the matching game
 * callback. A success is added to pending_ before the callback runs and stays there until
 * ConfirmPendingPurchase removes it by transaction id. The outcome depends on the settings in
 * force when the posted call runs, not on those at the button press.
 */
#include "platform/services/InAppPurchase.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json.hpp>
#include <exception>
#include <optional>
#include <random>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace services {

namespace {

// Keeps an exception from a game callback out of the dispatch queue that runs it; which names the
// callback in the log.
template <class Fn>
void RunCallback(const char* which, Fn&& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("In-app purchase: error in the ") + which + " callback: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string("In-app purchase: error in the ") + which +
                       " callback: unknown exception");
  }
}

// A purchase token as a store signs it: 128 random bits.
std::string RandomToken() {
  std::random_device source;
  std::string token;
  // Each draw is padded to 8 hex digits, so the token is 32 characters long even when a draw has
  // leading zeros.
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", static_cast<unsigned>(source()));
  return token;
}

}  // namespace

std::string_view ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

// The engine is remembered here, so later purchases are posted to its queue whichever engine is
// current then.
InAppPurchase::InAppPurchase() : engine_(&engine::Engine::Current()) {}

InAppPurchase& InAppPurchase::Current() {
  return engine::Engine::Current().Service<InAppPurchase>();
}

void InAppPurchase::SetCallbacks(PurchaseCompleted onComplete, PurchaseFailed onFailed) {
  onComplete_ = std::move(onComplete);
  onFailed_ = std::move(onFailed);
}

void InAppPurchase::InitiatePurchase(const std::string& productId) {
  ++started_;
  engine::Log::Info("In-app purchase: " + productId + " purchase started");
  // The posted call may outlive this object. alive_ is released with the object, so the lock then
  // yields null and the captured this is not touched.
  std::weak_ptr<bool> alive = alive_;
  engine_->dispatchQueue()->Post([this, alive, productId] {
    if (alive.lock()) EndPurchase(productId);
  });
}

void InAppPurchase::FailPurchasesWith(PurchaseFailureReason reason) {
  // Stays in force for later purchases until CompletePurchases; it does not touch those already
  // pending.
  failing_ = true;
  failureReason_ = reason;
}

bool InAppPurchase::IsPending(std::string_view transactionID) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const Product& p) { return p.transactionID == transactionID; });
}

void InAppPurchase::ConfirmPendingPurchase(const Product& product) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const Product& p) { return p.transactionID == product.transactionID; });
  if (it == pending_.end()) {
    engine::Log::Warning("In-app purchase: no pending transaction of " + product.definition.id +
                         " to confirm");
    return;
  }
  pending_.erase(it);
  ++confirmed_;
  engine::Log::Info("In-app purchase: " + product.definition.id + " transaction confirmed");
}

Product InAppPurchase::MakeCompletedProduct(const std::string& productId) {
  Product product;
  product.definition.id = productId;
  // The counter makes ids unique within this object: the first purchase gets LS.0001- and 8 random
  // hex digits. Four digits is a minimum width, so number 10000 is written in full.
  product.transactionID = fmt::format("LS.{:04}-{}", ++transactions_, RandomToken().substr(0, 8));
  boost::json::object payload;
  payload["productId"] = productId;
  payload["orderId"] = product.transactionID;
  payload["purchaseToken"] = RandomToken();
  boost::json::object receipt;
  receipt["Store"] = kStoreName;
  receipt["TransactionID"] = product.transactionID;
  // The payload is stored as a JSON string, not as a nested object, so a reader parses the receipt
  // first and then the text of this field.
  receipt["Payload"] = boost::json::serialize(payload);
  product.receipt = boost::json::serialize(receipt);
  return product;
}

void InAppPurchase::EndPurchase(const std::string& productId) {
  std::optional<PurchaseFailureReason> failure;
  // The order of these tests sets which reason wins: an unknown product comes before a pending
  // one, and both come before the reason set by FailPurchasesWith. The empty id needs its own test
  // because productId_ starts empty and would otherwise match it.
  if (productId.empty() || productId != productId_) {
    failure = PurchaseFailureReason::ProductUnavailable;
  } else if (std::any_of(pending_.begin(), pending_.end(),
                         [&](const Product& p) { return p.definition.id == productId; })) {
    // With two presses in one frame, the first completes and the second ends here, unless the
    // first one's callback has already confirmed its transaction.
    failure = PurchaseFailureReason::ExistingPurchasePending;
  } else if (failing_) {
    failure = failureReason_;
  }

  if (failure) {
    engine::Log::Info("In-app purchase: " + productId + " purchase failed (" +
                      std::string(ToString(*failure)) + ")");
    // A failed purchase carries the id alone, so hasReceipt() is false and there is no transaction
    // to confirm.
    const Product product{ProductDefinition{productId}, {}, {}};
    // A copy: the callback may replace the callbacks.
    PurchaseFailed callback = onFailed_;
    if (callback) RunCallback("purchase-failed", [&] { callback(product, *failure); });
    return;
  }

  // Added before the callback runs, so the game can confirm the purchase from inside it.
  pending_.push_back(MakeCompletedProduct(productId));
  // A copy, because confirming inside the callback erases the entry and would leave a reference
  // into pending_ dangling.
  const Product product = pending_.back();
  engine::Log::Info("In-app purchase: " + productId + " purchase completed, pending confirmation");
  PurchaseCompleted callback = onComplete_;
  if (callback) RunCallback("purchase-complete", [&] { callback(product); });
}

}  // namespace services
