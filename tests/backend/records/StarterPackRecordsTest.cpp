// The starter-pack replies and the store receipt.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/StarterPackRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

TEST(StarterPackRecords, ReplyFixturesRoundTripInWireKeyOrder) {
  const RoundTripCase rows[] = {
      {"get_starter_package_info", &records_test::UtilityRoundTrip<StarterPack>, {}},
      {"update_user_starter_package", &records_test::UtilityRoundTrip<StarterPackAfterPurchase>, {}},
  };
  for (const RoundTripCase& row : rows) {
    // The fixture name is added to the failure text because both rows share this one assertion.
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

// The reply carries both "message" and "messsage" with different texts. Reading the correctly
// spelled key would give "wrong key" instead of "granted", so renaming the field to the usual
// spelling breaks the parse.
TEST(StarterPackRecords, MisspelledKeysAreTheOnesRead) {
  const auto granted = json::JsonUtility::FromJson<StarterPackAfterPurchase>(
      R"({"status":"success","message":"wrong key","messsage":"granted","data":{"gold":1,"old":5000}})");
  ASSERT_TRUE(granted.has_value());
  EXPECT_EQ(granted->messsage, "granted");
  EXPECT_EQ(granted->data.old, 5000);
  const auto offer = json::JsonUtility::FromJson<StarterPack>(records_test::FixtureText("get_starter_package_info"));
  ASSERT_TRUE(offer.has_value());
  // 4.99 has no exact binary form, so the price is compared with a float tolerance.
  EXPECT_FLOAT_EQ(offer->data.price, 4.99f);
  EXPECT_FALSE(offer->data.bought);
}

// The status must match "success" exactly: a capital S is already a refusal, and so is an empty
// status.
TEST(StarterPackRecords, OnlySuccessMeansGranted) {
  struct Case {
    const char* status;
    bool granted;
  } cases[] = {{"success", true}, {"Success", false}, {"fail", false}, {"", false}};
  for (const Case& c : cases) {
    StarterPackAfterPurchase reply;
    reply.status = c.status;
    EXPECT_EQ(reply.IsGranted(), c.granted) << c.status;
  }
}

// The store sends Store, TransactionID, Payload, while the serialized record has Payload first.
// The payload is itself JSON text with more JSON text inside. One parse removes one level of
// escaping, leaving {"json":"{\"orderId\":1}"} as a plain string, and serializing must put exactly
// that level back.
TEST(StarterPackRecords, ReceiptIsReadInTheStoresOrderAndSentInOurs) {
  const auto receipt = json::JsonUtility::FromJson<PurchaseReceipt>(
      R"({"Store":"GooglePlay","TransactionID":"GPA.3312-7781","Payload":"{\"json\":\"{\\\"orderId\\\":1}\"}"})");
  ASSERT_TRUE(receipt.has_value());
  EXPECT_EQ(json::Serialize(*receipt),
            R"({"Payload":"{\"json\":\"{\\\"orderId\\\":1}\"}","Store":"GooglePlay","TransactionID":"GPA.3312-7781"})");
}

}  // namespace
