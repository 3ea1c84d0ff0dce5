#pragma once
// InAppPurchase: the in-app purchase service stand-in, one per engine (Engine::Service). The
// store sells one product, set by the scene. A purchase started by the store's purchase button
// ends on the main thread in the next frame: completed (the product carries a receipt text
// {"Store", "TransactionID", "Payload"}) or failed with a reason, as the test controls say.
//
// A completed purchase stays pending until the game confirms its transaction, as a device
// store keeps charging-but-undelivered purchases open; while one is pending, a new purchase
// of the product fails with ExistingPurchasePending. Nothing leaves the process, and the
// receipt and its payload never reach the log.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace services {

struct ProductDefinition {
  std::string id;
};

// A store product as the purchase callbacks pass it.
struct Product {
  ProductDefinition definition;
  std::string receipt;  // empty until bought
  std::string transactionID;

  bool hasReceipt() const { return !receipt.empty(); }
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
std::string_view ToString(PurchaseFailureReason reason);

class InAppPurchase {
 public:
  using PurchaseCompleted = std::function<void(const Product& product)>;
  using PurchaseFailed = std::function<void(const Product& product, PurchaseFailureReason reason)>;
  static constexpr const char* kStoreName = "LocalStore";

  InAppPurchase();
  InAppPurchase(const InAppPurchase&) = delete;
  InAppPurchase& operator=(const InAppPurchase&) = delete;

  // The stand-in of the current engine.
  static InAppPurchase& Current();

  // The one product on sale (the store's catalogue, set by the scene).
  void SetProduct(std::string productId) { productId_ = std::move(productId); }
  const std::string& productId() const { return productId_; }
  // The game's purchase callbacks; later calls replace both.
  void SetCallbacks(PurchaseCompleted onComplete, PurchaseFailed onFailed);

  // The store's purchase button. An id that is not the product on sale fails with
  // ProductUnavailable.
  void InitiatePurchase(const std::string& productId);

  // Completed purchases whose transaction the game has not confirmed yet, oldest first.
  const std::vector<Product>& pendingPurchases() const { return pending_; }
  bool IsPending(std::string_view transactionID) const;
  // Closes the purchase's transaction (found by its transaction id); an unknown one is
  // logged as a warning and changes nothing.
  void ConfirmPendingPurchase(const Product& product);
  int confirmedPurchases() const { return confirmed_; }

  // ---- test controls ----
  // Purchases ending from now on fail with reason / complete (the default).
  void FailPurchasesWith(PurchaseFailureReason reason);
  void CompletePurchases() { failing_ = false; }
  int purchasesStarted() const { return started_; }

 private:
  void EndPurchase(const std::string& productId);
  Product MakeCompletedProduct(const std::string& productId);

  engine::Engine* engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted completions check it
  std::string productId_;
  PurchaseCompleted onComplete_;
  PurchaseFailed onFailed_;
  std::vector<Product> pending_;
  bool failing_ = false;
  PurchaseFailureReason failureReason_ = PurchaseFailureReason::Unknown;
  int started_ = 0;
  int confirmed_ = 0;
  int transactions_ = 0;
};

}  // namespace services
