// The starter-pack functions over the scripted fake client: the request, the log line, what
// GameDataManager holds afterwards, the box shown and the answer, per reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/records/StarterPackRecords.h"
#include "tests/backend/functions/AccountMailGateway.h"
#include "tests/support/CaseNames.h"

namespace {
using account_mail_test::AccountMailGateway;
using account_mail_test::Outcome;

// Picks the function id, the gateway call, the request, the log label and the holder field to look
// at; a new operation needs a branch in each of those places.
enum class Op { Status, Purchase };

struct StarterPackCase {
  const char* name;
  Op op;
  Outcome outcome;
  const char* reply;  // for Outcome::Reply
  // Means different things per operation: a status fetch answers true even when it is refused or
  // unreachable, while a purchase answers true once a record was read, granted or not.
  bool answer;
  const char* box;     // "title|text", "" for none
  const char* stored;  // "bought:<flag> price:<p>", "granted:<flag> <message>", "none", "kept"
};
QV_PRINT_CASE(StarterPackCase, c.name)

const char* kOffer =
    R"({"status":"success","messsage":"","data":{"bought":false,"gold":5000,"iron":3000,"wood":3000,"stamina":100,"price":4.99}})";
// Leaves out the price and the goods; the record's price then reads as zero, which the table
// expects as "0.00".
const char* kBought = R"({"status":"success","messsage":"","data":{"bought":true}})";
const char* kGranted =
    R"({"status":"success","messsage":"Starter pack granted","data":{"old":5000,"iron":3000,"wood":3000,"stamina":100,)"
    R"("dragon_bo_symbol":"RFRTKAB_CCUCRC_2","skill_name":"Flame Burst"}})";

class StarterPackFunctions : public AccountMailGateway,
                             public ::testing::WithParamInterface<StarterPackCase> {
 protected:
  // Seeds both holder fields with known records, so Stored can tell an untouched record from a
  // cleared or replaced one.
  StarterPackFunctions() {
    holder->starterPackStatus = earlierStatus;
    holder->StarterPackAfterPurchase = earlierPurchase;
  }
  // Looks just at the field that belongs to the operation. Identity with the seeded pointer means
  // "kept", a null pointer "none", and anything else is described by its contents.
  std::string Stored(Op op) const {
    if (op == Op::Status) {
      if (holder->starterPackStatus == earlierStatus) return "kept";
      if (!holder->starterPackStatus) return "none";
      const StarterPackData& d = holder->starterPackStatus->data;
      // std::to_string writes six decimals, so 4.99 becomes "4.990000" and the first four
      // characters "4.99". This shows two decimals for prices below 10 only; 12.50 would come out
      // as "12.5".
      return std::string("bought:") + (d.bought ? "true" : "false") +
             " price:" + std::to_string(d.price).substr(0, 4);
    }
    if (holder->StarterPackAfterPurchase == earlierPurchase) return "kept";
    if (!holder->StarterPackAfterPurchase) return "none";
    // The flag is followed by a blank even when the message is empty, hence the trailing blank in
    // the expected "granted:true ".
    return std::string("granted:") + (holder->StarterPackAfterPurchase->IsGranted() ? "true " : "false ") +
           holder->StarterPackAfterPurchase->messsage;
  }
  std::shared_ptr<StarterPack> earlierStatus = std::make_shared<StarterPack>();
  std::shared_ptr<StarterPackAfterPurchase> earlierPurchase = std::make_shared<StarterPackAfterPurchase>();
};

TEST_P(StarterPackFunctions, RequestLogHolderBoxAndAnswer) {
  const StarterPackCase& c = GetParam();
  const char* id = c.op == Op::Status ? "get_starter_package_info" : "update_user_starter_package";
  Script(id, c.outcome, c.reply ? c.reply : "");
  // The first field is itself JSON text, as a store hands it over. The status cases build the
  // receipt too but never pass it on.
  PurchaseReceipt receipt{R"({"orderId":"GPA.3312-0","purchaseToken":"tok-77a1"})", "GooglePlay",
                          "GPA.3312-0"};
  // Only the chosen branch of the conditional is evaluated, so a single gateway call is made, as
  // the count below requires.
  const bool answer =
      Await(c.op == Op::Status ? gateway->GetStarterPackStatus() : gateway->UpdateStarterPack(receipt));
  RunFor(0.6);

  // An ASSERT rather than an EXPECT, because the next checks index the first call and must not run
  // when there is none.
  ASSERT_EQ(client->rpcCalls().size(), 1u);
  EXPECT_EQ(client->rpcCalls()[0].id, id);
  // The receipt's JSON travels as a string inside the request, so its quotes arrive escaped. The
  // raw literal shows the backslashes exactly as they are sent. A status fetch must send a payload
  // that is present but empty.
  EXPECT_EQ(
      client->rpcCalls()[0].payload,
      c.op == Op::Status
          ? std::string()
          : R"({"Payload":"{\"orderId\":\"GPA.3312-0\",\"purchaseToken\":\"tok-77a1\"}","Store":"GooglePlay","TransactionID":"GPA.3312-0"})");
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(Stored(c.op), c.stored);

  const std::string replyText = LoggedReply(c.outcome, c.reply ? c.reply : "");
  EXPECT_TRUE(
      LogContains((c.op == Op::Status ? "GetStarterPackStatus: " : "UpdateStarterPack: ") + replyText));
  // In the purchase cases the token is part of the request just sent, so this fails as soon as
  // that request is logged whole.
  EXPECT_FALSE(LogContains("tok-77a1")) << "the store's receipt payload is not logged";
}

// Empty, null, refused and unreachable replies clear the record for both operations, but only the
// purchase answers false for them; malformed text keeps the earlier record and answers false for
// both. A purchase counts as granted when the status is exactly "success": "Success", "fail" and a
// missing status all give the failure title, still with answer true. The text shown is read from
// the key spelled "messsage", so a reply using "message" is granted with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, StarterPackFunctions,
    ::testing::Values(
        StarterPackCase{"StatusOffer", Op::Status, Outcome::Reply, kOffer, true, "",
                        "bought:false price:4.99"},
        StarterPackCase{"StatusBought", Op::Status, Outcome::Reply, kBought, true, "",
                        "bought:true price:0.00"},
        // A failed fetch leaves no record (answer true, as the hub does not look at it).
        StarterPackCase{"StatusEmpty", Op::Status, Outcome::Empty, nullptr, true, "", "none"},
        StarterPackCase{"StatusNull", Op::Status, Outcome::Null, nullptr, true, "", "none"},
        StarterPackCase{"StatusNoPayload", Op::Status, Outcome::NoPayload, nullptr, true, "", "none"},
        StarterPackCase{"StatusRefused", Op::Status, Outcome::Refused, nullptr, true, "", "none"},
        StarterPackCase{"StatusUnreachable", Op::Status, Outcome::Unreachable, nullptr, true, "", "none"},
        StarterPackCase{"StatusMalformed", Op::Status, Outcome::Malformed, nullptr, false, "", "kept"},
        StarterPackCase{"PurchaseGranted", Op::Purchase, Outcome::Reply, kGranted, true,
                        "Purchased Successfully!|Starter pack granted", "granted:true Starter pack granted"},
        StarterPackCase{"PurchaseCapitalSuccessIsAFailure", Op::Purchase, Outcome::Reply,
                        R"({"status":"Success","messsage":"Receipt checked"})", true,
                        "Purchased Failed!|Receipt checked", "granted:false Receipt checked"},
        StarterPackCase{"PurchaseRefusedByTheServer", Op::Purchase, Outcome::Reply,
                        R"({"status":"fail","messsage":"Receipt already used"})", true,
                        "Purchased Failed!|Receipt already used", "granted:false Receipt already used"},
        StarterPackCase{"PurchaseWithoutStatus", Op::Purchase, Outcome::Reply, R"({"messsage":"?"})", true,
                        "Purchased Failed!|?", "granted:false ?"},
        StarterPackCase{"PurchaseMessageWithTwoS", Op::Purchase, Outcome::Reply,
                        R"({"status":"success","message":"Granted"})", true, "Purchased Successfully!|",
                        "granted:true "},
        StarterPackCase{"PurchaseEmpty", Op::Purchase, Outcome::Empty, nullptr, false, "", "none"},
        StarterPackCase{"PurchaseNull", Op::Purchase, Outcome::Null, nullptr, false, "", "none"},
        StarterPackCase{"PurchaseRefused", Op::Purchase, Outcome::Refused, nullptr, false, "", "none"},
        StarterPackCase{"PurchaseUnreachable", Op::Purchase, Outcome::Unreachable, nullptr, false, "",
                        "none"},
        StarterPackCase{"PurchaseMalformed", Op::Purchase, Outcome::Malformed, nullptr, false, "", "kept"}),
    testing_support::CaseName());

}  // namespace
