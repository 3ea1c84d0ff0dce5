// The in-app purchase stand-in: purchases end in the next frame, completed with a receipt or
// failed with a reason; completed ones stay pending until confirmed; the receipt is never
// logged.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/InAppPurchase.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using services::InAppPurchase;
using services::Product;
using services::PurchaseFailureReason;

// The one product the fixture puts on sale; other ids count as unavailable.
constexpr const char* kPack = "corventa.quorvane.starterpackkk";

class InAppPurchaseTest : public testing_support::EngineTest {
 protected:
  // The body runs after all members are initialised, so store and the two vectors are ready
  // although they are declared further down. The callbacks capture this and append copies, which
  // the tests can read after the callback has returned.
  InAppPurchaseTest() {
    store.SetProduct(kPack);
    store.SetCallbacks([this](const Product& p) { completed.push_back(p); },
                       [this](const Product& p, PurchaseFailureReason r) {
                         failed.push_back({p, r});
                       });
  }

  struct Failure {
    Product product;
    PurchaseFailureReason reason;
  };
  // Bound while the fixture is constructed, which works because the EngineTest base is constructed
  // before its members.
  InAppPurchase& store = InAppPurchase::Current();
  std::vector<Product> completed;
  std::vector<Failure> failed;
};

TEST_F(InAppPurchaseTest, CompletedPurchaseCarriesTheReceiptInTheNextFrameAndStaysPending) {
  store.InitiatePurchase(kPack);
  EXPECT_TRUE(completed.empty()) << "the store answers in a later frame";
  Step();
  ASSERT_EQ(completed.size(), 1u);
  const Product& product = completed[0];
  EXPECT_EQ(product.definition.id, kPack);
  ASSERT_TRUE(product.hasReceipt());

  const boost::json::object receipt = boost::json::parse(product.receipt).as_object();
  ASSERT_EQ(receipt.size(), 3u);
  // A boost::json object iterates in insertion order, so these three steps check the order of the
  // keys and not just their presence.
  auto it = receipt.begin();
  EXPECT_EQ((it++)->key(), "Store");
  EXPECT_EQ((it++)->key(), "TransactionID");
  EXPECT_EQ((it++)->key(), "Payload");
  EXPECT_EQ(receipt.at("Store").as_string(), InAppPurchase::kStoreName);
  EXPECT_EQ(receipt.at("TransactionID").as_string(), product.transactionID);
  // Payload is a string that itself contains JSON, so it needs a second parse before its fields
  // can be read.
  const boost::json::object payload = boost::json::parse(receipt.at("Payload").as_string()).as_object();
  EXPECT_EQ(payload.at("productId").as_string(), kPack);
  const std::string token(payload.at("purchaseToken").as_string());
  EXPECT_EQ(token.size(), 32u);

  EXPECT_TRUE(store.IsPending(product.transactionID));
  ASSERT_EQ(store.pendingPurchases().size(), 1u);
  // Both the token alone and the whole receipt are searched for, since either could slip into a
  // log line without the other.
  EXPECT_FALSE(LogContains(token)) << "the purchase token is not logged";
  EXPECT_FALSE(LogContains(product.receipt));
  EXPECT_TRUE(LogContains(
      "In-app purchase: corventa.quorvane.starterpackkk purchase completed, pending confirmation"));
}

TEST_F(InAppPurchaseTest, ConfirmingClosesTheTransactionAndAllowsTheNextPurchase) {
  store.InitiatePurchase(kPack);
  Step();
  ASSERT_EQ(completed.size(), 1u);

  // The first purchase is still unconfirmed here, so this one must fail, and like a success it
  // reports only after the next step.
  store.InitiatePurchase(kPack);
  Step();
  ASSERT_EQ(failed.size(), 1u) << "one open transaction of the product at a time";
  EXPECT_EQ(failed[0].reason, PurchaseFailureReason::ExistingPurchasePending);
  // The failed product comes without a receipt, although the open transaction of the same product
  // has one.
  EXPECT_FALSE(failed[0].product.hasReceipt());

  // The argument is the copy kept by the callback, so a transaction is recognised by its values
  // and not by the address of the product.
  store.ConfirmPendingPurchase(completed[0]);
  EXPECT_FALSE(store.IsPending(completed[0].transactionID));
  EXPECT_EQ(store.confirmedPurchases(), 1);

  store.InitiatePurchase(kPack);
  Step();
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_NE(completed[1].transactionID, completed[0].transactionID);
}

TEST_F(InAppPurchaseTest, ConfirmingAnUnknownTransactionChangesNothing) {
  store.InitiatePurchase(kPack);
  Step();
  // Carries the id of the product that is really pending but a different transaction id, to show
  // that the product id alone confirms nothing.
  Product stranger;
  stranger.definition.id = kPack;
  stranger.transactionID = "LS.9999-deadbeef";
  store.ConfirmPendingPurchase(stranger);
  EXPECT_EQ(store.pendingPurchases().size(), 1u);
  EXPECT_EQ(store.confirmedPurchases(), 0);
  EXPECT_TRUE(LogContains("no pending transaction of corventa.quorvane.starterpackkk to confirm"));
}

struct FailureCase {
  const char* name;
  const char* productId;
  // Without a value the store keeps its normal mode, so the failure has to come from the product
  // id itself.
  std::optional<PurchaseFailureReason> requested;  // FailPurchasesWith
  PurchaseFailureReason expected;
};
QV_PRINT_CASE(FailureCase, c.name)

class InAppPurchaseFailure : public InAppPurchaseTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InAppPurchaseFailure, FailsWithTheReasonAndLeavesNothingPending) {
  const FailureCase& c = GetParam();
  if (c.requested) store.FailPurchasesWith(*c.requested);
  store.InitiatePurchase(c.productId);
  Step();
  EXPECT_TRUE(completed.empty());
  ASSERT_EQ(failed.size(), 1u);
  // The failure reports the id that was asked for, even when it is empty or not on sale.
  EXPECT_EQ(failed[0].product.definition.id, c.productId);
  EXPECT_EQ(failed[0].reason, c.expected);
  EXPECT_TRUE(store.pendingPurchases().empty());
}

// The first two rows force a reason on a valid product and expect the same one back. The last two
// force nothing and fail because the id is unknown or empty.
INSTANTIATE_TEST_SUITE_P(
    Table, InAppPurchaseFailure,
    ::testing::Values(FailureCase{"Cancelled", kPack, PurchaseFailureReason::UserCancelled,
                                  PurchaseFailureReason::UserCancelled},
                      FailureCase{"Declined", kPack, PurchaseFailureReason::PaymentDeclined,
                                  PurchaseFailureReason::PaymentDeclined},
                      FailureCase{"NotOnSale", "some.other.product", std::nullopt,
                                  PurchaseFailureReason::ProductUnavailable},
                      FailureCase{"NoProductId", "", std::nullopt,
                                  PurchaseFailureReason::ProductUnavailable}),
    testing_support::CaseName());

TEST_F(InAppPurchaseTest, CompletingAgainAfterFailuresAndThrowingCallbacksAreLogged) {
  store.FailPurchasesWith(PurchaseFailureReason::UserCancelled);
  // Has to undo the line above: otherwise the purchase would be cancelled and the throwing
  // completion callback would never run.
  store.CompletePurchases();
  store.SetCallbacks([](const Product&) { throw std::runtime_error("boom"); }, {});
  store.InitiatePurchase(kPack);
  Step();
  EXPECT_TRUE(LogContains("In-app purchase: error in the purchase-complete callback: boom"));
  // The exception neither confirms nor discards the transaction, so the purchase is not lost when
  // the callback fails.
  EXPECT_EQ(store.pendingPurchases().size(), 1u) << "the purchase stays open for the game to deliver";
  EXPECT_EQ(store.purchasesStarted(), 1);
}

}  // namespace
