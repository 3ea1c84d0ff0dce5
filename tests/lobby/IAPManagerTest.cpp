// The purchase manager over the store stand-in and the scripted fake backend: the store's
// callbacks, the server update with the hub's sync after it, the per-user flags, and the
// receipt of a completed purchase, kept until the server answers, sent again at the next
// sync and confirmed to the store only then, and never written to the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/IAPManager.h"
#include "lobby/MainMenuManager.h"
#include "lobby/MemberPack.h"
#include "lobby/PurchaseScreensInScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/json/Serializer.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/InAppPurchase.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/HubBuilder.h"
#include "scenes/panels/MemberPackBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace {

using engine::PlayerPrefs;
using services::InAppPurchase;
using services::PurchaseFailureReason;

// Product id for purchases made through the store and for the hand-made product below. The store
// failure test repeats it literally in its expected log line, so both must change together.
constexpr const char* kPack = "corventa.quorvane.starterpackkk";
// The first test reads these values back from the member pack: 5000, 2500 and 100 as label texts,
// and the skill name as the sprite "icon_Flame Burst". A changed value here needs the matching
// expectation changed.
constexpr const char* kGranted =
    R"({"status":"success","messsage":"Starter pack granted","data":{"old":5000,"iron":3000,"wood":2500,)"
    R"("stamina":100,"dragon_bo_symbol":"RFRTKAB_CCUCRC_2","skill_name":"Flame Burst"}})";
// A readable answer whose status is "fail". It settles the purchase, whereas Outcome::Refused
// makes the call itself fail and leaves the receipt kept.
constexpr const char* kRefusedGrant = R"({"status":"fail","messsage":"Receipt already used"})";

// How the scripted update call ends. Granted means only that a readable body arrives, which may
// also be kRefusedGrant. The other four count as failed updates, after which the receipt must be
// kept: no connection, a refused call, an empty body, and JSON that breaks off.
enum class Outcome { Granted, Unreachable, Refused, Empty, Malformed };

// Builds the canvas, member pack, hub, gateway and data holder around one purchase manager, with
// user "rider" set. Tests queue server answers with ScriptUpdate, start a purchase through the
// store, let engine time run, then compare four places that must agree: the recorded calls, the
// store's pending and confirmed purchases, the PlayerPrefs flags and the message box.
class IAPManagerTest : public testing_support::EngineTest {
 protected:
  IAPManagerTest() {
    scenes::RegisterAll(engine());
    PurchaseScreensInScene::Install();
    savedFactory = BackendConnection::clientFactory();
    // Every client the factory is asked for is the same fake, so answers scripted on the fixture
    // reach the gateway and its calls can be counted here. The factory has to be replaced before
    // the gateway component is created.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* busy = engine::GameObject::Create("Progressing", canvas);
    busy->AddComponent<ui::RectTransform>();
    overlay = busy->AddComponent<UI_Progressing>();
    auto* busyContent = engine::GameObject::Create("Content", busy);
    // Starts hidden, so a later check that it is inactive means the purchase left no overlay up.
    busyContent->SetActive(false);
    overlay->content = busyContent;
    pack = scenes::BuildMemberPack(canvas)->GetComponent<MemberPack>();
    scenes::BuildHub(canvas);
    canvas->AddComponent<UIHandler>();
    engine::GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    gateway->Session = std::make_shared<net::Session>();
    client->ReplyTo("get_user_info", R"({"username":"rider","id":"u-1"})");
    manager = IAPManager::Instance();
    // The same name as in the scripted get_user_info answer. The three flags of these tests are
    // therefore IAP_USER_rider, IAP_USER_rider_ and IAP_USER_rider__.
    manager->SetUserKeys("rider");
  }
  // The factory outlives the fixture and its lambda captures this, so leaving it installed would
  // give the next user a dangling pointer.
  ~IAPManagerTest() override { BackendConnection::clientFactory() = savedFactory; }

  // Each call scripts one answer, and answers are used in the order they were scripted: failure,
  // failure, Granted covers a purchase and two resends. The granted argument matters only for
  // Outcome::Granted.
  void ScriptUpdate(Outcome outcome, const char* granted = kGranted) {
    const char* id = "update_user_starter_package";
    switch (outcome) {
      case Outcome::Granted:
        client->ReplyTo(id, granted);
        break;
      case Outcome::Unreachable:
        client->FailTo(id);
        break;
      case Outcome::Refused:
        client->RefuseTo(id, "Internal error");
        break;
      case Outcome::Empty:
        client->ReplyTo(id, "");
        break;
      case Outcome::Malformed:
        client->ReplyTo(id, R"({"status":)");
        break;
    }
  }
  // Buys the pack in the store and waits until the manager has dealt with the update.
  void Buy() {
    // The baseline makes the wait work after earlier updates too: with 2 calls recorded, it waits
    // for the third.
    const int before = Calls("update_user_starter_package");
    store.InitiatePurchase(kPack);
    // A recorded call only shows that the update was sent, so the extra run time after it lets the
    // answer be handled. A failing ASSERT leaves this helper but not the calling test, which goes
    // on to its own checks.
    ASSERT_TRUE(RunUntil([&] { return Calls("update_user_starter_package") > before; }, 1.0));
    RunFor(0.5);
  }
  // Runs one resend to its end, as the hub's sync would, then a little longer for what follows
  // from the answer. With nothing kept the task still finishes, without sending a call.
  void Resend() {
    auto task = manager->ResendKeptReceipts();
    task.Start();
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    RunFor(0.2);
  }
  int Calls(const std::string& id) const {
    return static_cast<int>(std::count_if(client->rpcCalls().begin(), client->rpcCalls().end(),
                                          [&](const auto& call) { return call.id == id; }));
  }
  // Index of the first call of id after the index `after`; -1 when none.
  int IndexOf(const std::string& id, int after = -1) const {
    // Starting at after + 1 makes the default of -1 search from index 0, and lets a found index be
    // passed back in to look for the next call.
    for (int i = after + 1; i < static_cast<int>(client->rpcCalls().size()); ++i) {
      if (client->rpcCalls()[i].id == id) return i;
    }
    return -1;
  }
  // Gives "title / message" of the visible box. An absent box and a hidden one both give an empty
  // string, so comparing with "" checks that the player sees none.
  std::string Box() const {
    MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeSelf()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }
  // Looks in the engine's log and in the captured standard output, so a negative result covers
  // both ways a receipt could leak.
  bool Logged(const std::string& text) const {
    return std::any_of(logLines().begin(), logLines().end(),
                       [&](const auto& line) { return line.text.find(text) != std::string::npos; }) ||
           std::any_of(stdoutLines().begin(), stdoutLines().end(),
                       [&](const auto& line) { return line.find(text) != std::string::npos; });
  }
  // Reads the file again on each call, which shows what has reached the disk and not just what
  // PlayerPrefs holds in memory. A missing file gives an empty string, so a check that text is
  // absent means little unless an earlier one found it.
  std::string SettingsFile() const {
    std::ifstream in(dataDir() / "settings.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Analytics(const std::string& name) const {
    const auto events = services::CloudAnalytics::Current().events();
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
  }
  // Needs the popup's parents to be active as well as the popup itself.
  bool ConfirmationShown() const { return pack->m_confirmPopupContent->activeInHierarchy(); }

  // Initialized before the constructor body runs, which already scripts an answer on it.
  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
  UI_Progressing* overlay = nullptr;
  MemberPack* pack = nullptr;
  IAPManager* manager = nullptr;
  InAppPurchase& store = InAppPurchase::Current();
};

TEST_F(IAPManagerTest, GrantedPurchaseSendsTheReceiptSyncsTheHubAndShowsTheConfirmation) {
  ScriptUpdate(Outcome::Granted);
  pack->ShowStarterPackPanel();
  Buy();
  ASSERT_TRUE(RunUntil([&] { return ConfirmationShown(); }, 2.0));

  ASSERT_EQ(store.confirmedPurchases(), 1);
  EXPECT_TRUE(store.pendingPurchases().empty());
  EXPECT_TRUE(Analytics("purchase_starterpackage_success"));
  // If no update was sent, IndexOf gives -1, which at() rejects with an exception, so the test
  // fails here and does not read a wrong entry.
  const auto& update = client->rpcCalls().at(IndexOf("update_user_starter_package"));
  EXPECT_EQ(update.payload, json::Serialize(manager->receipt)) << "the store's receipt is the whole payload";
  EXPECT_EQ(manager->receipt.Store, InAppPurchase::kStoreName);
  // With a start position of 0, rfind can only match at the beginning, so this is a prefix test.
  EXPECT_EQ(update.payload->rfind(R"({"Payload":)", 0), 0u)
      << "keys in the order Payload, Store, TransactionID";
  // The search begins after the update, so a user info call made earlier does not count as the
  // sync.
  EXPECT_GT(IndexOf("get_user_info", IndexOf("update_user_starter_package")), 0)
      << "the hub syncs afterwards";

  EXPECT_EQ(Box(), "Purchased Successfully! / Starter pack granted");
  EXPECT_EQ(pack->m_gold->text, "5000");
  EXPECT_EQ(pack->m_wood->text, "2500");
  EXPECT_EQ(pack->m_stamina->text, "100");
  EXPECT_EQ(pack->m_dragon->sprite.name, "FRTK");
  EXPECT_EQ(pack->m_skill->sprite.name, "icon_Flame Burst");
  EXPECT_FALSE(overlay->content->activeSelf());

  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider"), "true");
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider_"), "true");
  EXPECT_TRUE(PlayerPrefs::HasKey("IAP_USER_rider__"));
  // The "?" default would come back for a missing key, so this checks the stored value itself.
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider__", "?"), "");
  EXPECT_TRUE(manager->KeptReceipts().empty());
}

// Any readable answer ends the purchase, a refusal included: the store transaction is confirmed
// and the receipt dropped, since sending it again would bring no new result. Only the second flag,
// "false" here, tells it from a grant.
TEST_F(IAPManagerTest, AnsweredRefusalIsSettledWithoutAConfirmation) {
  ScriptUpdate(Outcome::Granted, kRefusedGrant);
  Buy();
  ASSERT_TRUE(RunUntil([&] { return PlayerPrefs::HasKey("IAP_USER_rider_"); }, 2.0));
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider_"), "false");
  EXPECT_EQ(Box(), "Purchased Failed! / Receipt already used");
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(store.confirmedPurchases(), 1) << "the server has answered";
  EXPECT_TRUE(manager->KeptReceipts().empty());
}

struct FailedUpdateCase {
  const char* name;
  Outcome outcome;
};
QV_PRINT_CASE(FailedUpdateCase, c.name)

class IAPManagerFailedUpdate : public IAPManagerTest,
                               public ::testing::WithParamInterface<FailedUpdateCase> {};

// Follows one receipt through three sends. Calls go 1, 2, 3, while the kept receipts go 1, 1, 0
// and the confirmed purchases 0, 0, 1, so the store is told only once the server has answered.
TEST_P(IAPManagerFailedUpdate, KeepsTheReceiptUntilAResendIsAnsweredAndConfirmsOnlyThen) {
  // The purchase's update and the first resend fail; the second resend is answered.
  ScriptUpdate(GetParam().outcome);
  ScriptUpdate(GetParam().outcome);
  ScriptUpdate(Outcome::Granted);
  Buy();
  ASSERT_EQ(store.pendingPurchases().size(), 1u);
  // A copy, because the pending list loses this product once it is confirmed, and the ID and
  // receipt are still needed after that.
  const services::Product bought = store.pendingPurchases()[0];

  EXPECT_EQ(Box(), "Purchase Failed / Try Again!");
  EXPECT_FALSE(overlay->content->activeSelf());
  EXPECT_EQ(IndexOf("get_user_info"), -1) << "no hub sync after a failed update";
  // The second flag stays absent until the server answers, while the first is already "true"
  // because the store has completed the purchase.
  EXPECT_FALSE(PlayerPrefs::HasKey("IAP_USER_rider_"));
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider"), "true");
  ASSERT_EQ(manager->KeptReceipts().size(), 1u);
  EXPECT_EQ(manager->KeptReceipts()[0].TransactionID, bought.transactionID);
  EXPECT_NE(SettingsFile().find(bought.transactionID), std::string::npos) << "kept on disk at once";
  EXPECT_EQ(store.confirmedPurchases(), 0);
  const std::string sentFirst = *client->rpcCalls().at(IndexOf("update_user_starter_package")).payload;

  // The next sync while the server still fails: kept, nothing shown.
  UIHandler::Instance()->DestroyMessageBox();
  Resend();
  EXPECT_EQ(Calls("update_user_starter_package"), 2);
  // The purchase's own box was destroyed before this resend, so an empty result means the resend
  // opened none.
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(manager->KeptReceipts().size(), 1u);
  EXPECT_TRUE(store.IsPending(bought.transactionID));

  // The server answers at last.
  Resend();
  ASSERT_TRUE(RunUntil([&] { return ConfirmationShown(); }, 2.0));
  // The inner search starts at index 1 and so passes over an update at index 0. With updates at 0,
  // 1 and 2 it finds 1, and the outer search finds 2, the answered resend.
  const int resent = IndexOf("update_user_starter_package", IndexOf("update_user_starter_package", 0));
  ASSERT_GE(resent, 0);
  EXPECT_EQ(*client->rpcCalls().at(resent).payload, sentFirst) << "the same receipt again";
  EXPECT_TRUE(manager->KeptReceipts().empty());
  EXPECT_FALSE(store.IsPending(bought.transactionID));
  EXPECT_EQ(store.confirmedPurchases(), 1);
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider_"), "true");
  EXPECT_GT(IndexOf("get_user_info", resent), resent);
  // Meaningful because the same ID was found in the file earlier in this test.
  EXPECT_EQ(SettingsFile().find(bought.transactionID), std::string::npos);

  // Nothing more to send.
  Resend();
  EXPECT_EQ(Calls("update_user_starter_package"), 3);

  // The receipt's payload never reaches the log in the clear.
  const std::string token = bought.receipt.substr(bought.receipt.find("purchaseToken") + 18, 32);
  // The slice starts 18 characters after the beginning of "purchaseToken", which is 13 letters and
  // 5 more characters. substr stops early at the end of the receipt, so the size check makes sure
  // a full 32 characters are searched for.
  ASSERT_EQ(token.size(), 32u);
  EXPECT_FALSE(Logged(token));
  // The whole receipt alone would miss a log line that holds only part of it, which is why the
  // token is searched for separately.
  EXPECT_FALSE(Logged(bought.receipt));
}

INSTANTIATE_TEST_SUITE_P(Table, IAPManagerFailedUpdate,
                         ::testing::Values(FailedUpdateCase{"Unreachable", Outcome::Unreachable},
                                           FailedUpdateCase{"Refused", Outcome::Refused},
                                           FailedUpdateCase{"Empty", Outcome::Empty},
                                           FailedUpdateCase{"Malformed", Outcome::Malformed}),
                         [](const ::testing::TestParamInfo<FailedUpdateCase>& param) {
                           // Becomes the last part of the test's name, so case names must be
                           // unique and hold only characters GoogleTest accepts there.
                           return std::string(param.param.name);
                         });

TEST_F(IAPManagerTest, AResendDuringTheFirstUpdateDoesNotSendTheReceiptTwice) {
  ScriptUpdate(Outcome::Granted);
  // Goes to the store directly because Buy would return only after the update was dealt with. The
  // resend has to start while the first call is recorded but its handling is still under way.
  store.InitiatePurchase(kPack);
  ASSERT_TRUE(RunUntil([&] { return Calls("update_user_starter_package") == 1; }, 1.0));
  auto resend = manager->ResendKeptReceipts();
  resend.Start();
  ASSERT_TRUE(RunUntil([&] { return resend.IsDone() && ConfirmationShown(); }, 2.0));
  // Gives a wrongly repeated send time to appear before the calls are counted.
  RunFor(0.5);
  EXPECT_EQ(Calls("update_user_starter_package"), 1);
  EXPECT_EQ(store.confirmedPurchases(), 1);
}

// The kept list is stored per user: switching to "other" hides rider's receipt from both the list
// and the resend, and switching back finds it intact.
TEST_F(IAPManagerTest, KeptReceiptsBelongToTheUserWhoBought) {
  ScriptUpdate(Outcome::Unreachable);
  Buy();
  ASSERT_EQ(manager->KeptReceipts().size(), 1u);
  manager->SetUserKeys("other");
  EXPECT_TRUE(manager->KeptReceipts().empty());
  Resend();
  EXPECT_EQ(Calls("update_user_starter_package"), 1);
  manager->SetUserKeys("rider");
  EXPECT_EQ(manager->KeptReceipts().size(), 1u);
}

// A purchase that fails in the store never reaches the server. It leaves "false" in the first flag
// and closes the panel without a message box.
TEST_F(IAPManagerTest, StoreFailureHidesThePanelAndStoresNotPurchased) {
  store.FailPurchasesWith(PurchaseFailureReason::UserCancelled);
  pack->ShowStarterPackPanel();
  store.InitiatePurchase(kPack);
  Step();
  Step();
  EXPECT_TRUE(Analytics("purchase_starterpackage_fail"));
  EXPECT_TRUE(LogContains("corventa.quorvane.starterpackkk failed because UserCancelled"));
  EXPECT_EQ(pack->m_starterPackCanvasGroup->alpha(), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("IAP_USER_rider"), "false");
  EXPECT_EQ(Calls("update_user_starter_package"), 0);
  EXPECT_EQ(Box(), "");
}

TEST_F(IAPManagerTest, UnreadableReceiptSendsNothingAndLeavesTheStoreTransactionOpen) {
  services::Product product;
  product.definition.id = kPack;
  product.receipt = "receipt-without-json";
  product.transactionID = "LS.0001-x";
  // Called directly with a product built here, so the manager gets a receipt that is not JSON
  // without the store taking part.
  manager->OnPurchaseComplete(product);
  RunFor(0.3);
  EXPECT_EQ(Calls("update_user_starter_package"), 0);
  EXPECT_EQ(Box(), "Purchase Failed / Try Again!");
  EXPECT_TRUE(LogContains("has no readable receipt"));
  EXPECT_FALSE(Logged("receipt-without-json"));
  EXPECT_TRUE(manager->KeptReceipts().empty());
}

// The user name here equals the key of another setting. Without the prefix, the "false" written by
// the declined purchase would replace "guest-device-id".
TEST_F(IAPManagerTest, PurchaseKeysCarryAPrefixSoNoUserNameOverwritesAnotherSetting) {
  PlayerPrefs::SetString("ID_KEY_LOCAL_122", "guest-device-id");
  manager->SetUserKeys("ID_KEY_LOCAL_122");
  EXPECT_EQ(manager->IAP_PURCHASED_KEY, "IAP_USER_ID_KEY_LOCAL_122");
  EXPECT_EQ(manager->IAP_ADDED_STUFF_KEY, "IAP_USER_ID_KEY_LOCAL_122_");
  EXPECT_EQ(manager->IAP_RECEIPT_JSON_KEY, "IAP_USER_ID_KEY_LOCAL_122__");
  store.FailPurchasesWith(PurchaseFailureReason::PaymentDeclined);
  store.InitiatePurchase(kPack);
  Step();
  EXPECT_EQ(PlayerPrefs::GetString("ID_KEY_LOCAL_122"), "guest-device-id");
  EXPECT_EQ(manager->GetPurchaseStatusLocal(), "false");
}

// A kept list that breaks off mid-JSON reads as empty and is logged. After the next failed
// purchase the new receipt is the only one in the list, and the old text is found unchanged under
// the same key with ":unreadable" added.
TEST_F(IAPManagerTest, UnreadableKeptReceiptsAreSetAsideNotLost) {
  PlayerPrefs::SetString(manager->KeptReceiptsKey(), "[{\"Payload\":");
  EXPECT_TRUE(manager->KeptReceipts().empty());
  EXPECT_TRUE(LogContains("cannot be read"));
  ScriptUpdate(Outcome::Unreachable);
  Buy();
  EXPECT_EQ(manager->KeptReceipts().size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString(manager->KeptReceiptsKey() + ":unreadable"), "[{\"Payload\":");
}

}  // namespace
