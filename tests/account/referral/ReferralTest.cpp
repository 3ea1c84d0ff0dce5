// The referral panel built by its real builder under a panel registry with the busy overlay,
// over a scripted backend and a recording hub: the view a reload draws (own code, summary,
// rows, redeem and claim-all states), a failed reload, the redeem (own code, empty code, the
// code as typed, the server's refusal, one request at a time), claim-all (its payload, the
// hub's badges and redraw, one request at a time), a row's claim and the copy action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/referral/Referral.h"
#include "account/referral/ReferralItem.h"
#include "backend/BackendConnection.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/GameDataManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/ReferralBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/RecordingLobby.h"
#include "tests/support/RigFixtures.h"

namespace {

using testing_support::Calls;

// The smallest reply a reload can draw: no rows and nothing to claim.
constexpr const char* kNoInvites = R"({"discount":{"claimed":0,"claimable":0},"invited_user":[]})";
// Two invited players: one with a reward waiting, one without.
constexpr const char* kTwoInvites =
    R"({"discount":{"claimed":40,"claimable":0},"invited_user":[)"
    R"({"reward":3,"claimed":30,"last_claim":"2026-12-20T08:15:00.000Z","username":"<b>moss</b>","id":"i-1","race":"Dark Elf"},)"
    R"({"reward":0,"claimed":10,"last_claim":"2026-12","username":"tide","id":"i-2","race":"Gnome"}]})";

// The holder is given the same code and id in the fixture, so fetching the user info changes
// nothing there but the redeemed code. An empty argument means that no code was redeemed.
std::string UserInfo(const std::string& redeemed) {
  return R"({"draw":7,"vyre":12,"username":"rider","referral":"OWN1","id":"u-1","redeem_referral_code":")" +
         redeemed + R"("})";
}

// Builds the panel with its overlay, registry and gateway, and gives the two requests of a reload
// after a redeem or a claim a default reply: nothing redeemed and nobody invited. A test replaces
// a reply with Script before the action that asks for it.
class ReferralTest : public testing_support::EngineTest {
 protected:
  ReferralTest() {
    scenes::RegisterAll(engine());
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* rigs = SkeletonForUIManager::Instance();
    // One rig for each of the four races listed here. The second invited player's race, "Gnome",
    // is left out on purpose, so that a row without a matching rig is covered too.
    for (HeroRace race : {HeroRace::Human, HeroRace::Elf, HeroRace::DarkElf, HeroRace::Orc})
      rigs->m_listCharacter.emplace_back(testing_support::MakeHeroRig(race, rigs->gameObject()));
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* overlayObject = engine::GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = engine::GameObject::Create("Content", overlayObject);
    overlay->content->SetActive(false);
    referral = scenes::BuildReferral(canvas)->GetComponent<Referral>();
    registry = canvas->AddComponent<UIHandler>();
    // The recorder notes hub calls in lobbyCalls, where the claim tests read them.
    SceneLoadManager::SetLobbyScreens(std::make_shared<testing_support::RecordingLobby>(lobbyCalls));
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    // The fake client is put in after the first step, in place of the client the gateway had until
    // then; the account panels' fixture replaces the factory instead.
    gateway->Client = client;
    gateway->Session = std::make_shared<net::Session>();
    holder->referral = "OWN1";
    holder->id = "u-1";
    client->ReplyTo("get_user_info", UserInfo(""));
    client->ReplyTo("get_user_referral", kNoInvites);
  }
  // The recorder writes to a member of this fixture, so it is taken out before that member is
  // destroyed.
  ~ReferralTest() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  // What the server answers to id from now on.
  void Script(const std::string& id, const std::string& payload) {
    // Clearing first makes the new reply the one in force, instead of one scripted earlier for the
    // same id.
    client->ClearScript(id);
    client->ReplyTo(id, payload);
  }

  // Shows the panel and lets its reload end.
  void ShowAndSettle() {
    referral->Show();
    Settle();
  }
  // Runs for a fixed time and does not wait for a condition, so a reply with a long delay needs
  // RunUntil, as in the second-redeem test.
  void Settle() { RunFor(0.5); }
  void Type(const std::string& code) { referral->m_referralCodeInputField->SetText(code); }

  // The ids in the order they were sent. Tests take a copy before an action and compare it
  // afterwards to check the exact sequence the action added.
  std::vector<std::string> RpcIds() const {
    std::vector<std::string> ids;
    for (const auto& call : client->rpcCalls()) ids.push_back(call.id);
    return ids;
  }
  std::vector<std::string> PayloadsOf(const std::string& id) const {
    std::vector<std::string> payloads;
    for (const auto& call : client->rpcCalls()) {
      if (call.id == id) payloads.push_back(call.payload.value_or("<none>"));
    }
    return payloads;
  }
  // "title|text" of the box shown, or "" when none is.
  std::string Box() const {
    MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + "|" + box->messageText->text;
  }
  // Reads the overlay's content object; it is off again once a request has ended.
  bool OverlayShown() const { return overlay->content->activeSelf(); }
  bool ApplyInteractable() const { return referral->m_applyCodeButton->interactable; }
  bool ClaimAllInteractable() const { return referral->m_claimAll->interactable; }

  // Shared with the gateway, so scripts added during a test take effect on its next request.
  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  Calls lobbyCalls;
  GameDataManager* holder = nullptr;
  UI_Progressing* overlay = nullptr;
  Referral* referral = nullptr;
  UIHandler* registry = nullptr;
  BackendConnection* gateway = nullptr;
};

// ---- the view a reload draws ----

struct ViewCase {
  // The account's state and the server's reply go in through reply and redeemed; the remaining
  // fields are what the panel should then show.
  const char* name;
  const char* reply;
  const char* redeemed;  // the account's redeemed code
  // Made from the reply's discount as claimable/claimed: claimable 2 and claimed 5 give "Claimed
  // 2/5".
  const char* claimed;
  int rows;
  const char* applyLabel;
  const char* input;
  bool redeemOpen;  // the apply button and the input take a code
  // True when there is something to claim, either a reward in a row or a claimable discount.
  bool claimAllOpen;
};
QV_PRINT_CASE(ViewCase, c.name)

class ReferralView : public ReferralTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ReferralView, FollowsTheAccountAndTheReply) {
  const ViewCase& c = GetParam();
  Script("get_user_referral", c.reply);
  // Set before the panel is shown, because the view takes the redeemed code from the holder and
  // not from the referral reply.
  holder->redeem_referral_code = c.redeemed;
  ShowAndSettle();

  EXPECT_TRUE(referral->m_content->activeSelf());
  EXPECT_EQ(referral->m_myReferralCode->text, "OWN1");
  EXPECT_EQ(referral->m_claimedText->text, c.claimed);
  EXPECT_EQ(static_cast<int>(referral->ListReferral().size()), c.rows);
  EXPECT_EQ(referral->m_applyCodeText->text, c.applyLabel);
  EXPECT_EQ(referral->m_referralCodeInputField->text(), c.input);
  EXPECT_EQ(ApplyInteractable(), c.redeemOpen);
  // The input is locked together with the button, so a redeemed code can't be edited.
  EXPECT_EQ(referral->m_referralCodeInputField->interactable, c.redeemOpen);
  EXPECT_EQ(ClaimAllInteractable(), c.claimAllOpen);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(LogContains("Show referral"));
}

// The second case has a claimable discount of 0, but one row has a reward of 3, so claim-all is
// open. The third has no rows and a claimable discount of 2, which opens it as well. Only the
// first has neither, and there it is closed.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReferralView,
    ::testing::Values(
        ViewCase{"NothingRedeemedNoInvites", kNoInvites, "", "Claimed 0/0", 0, "Apply", "", true, false},
        ViewCase{"RedeemedWithARewardWaiting", kTwoInvites, "BRN0C1", "Claimed 0/40", 2, "Applied", "BRN0C1",
                 false, true},
        ViewCase{"OnlyTheDiscountClaimable", R"({"discount":{"claimed":5,"claimable":2},"invited_user":[]})", "",
                 "Claimed 2/5", 0, "Apply", "", true, true}),
    testing_support::CaseName());

TEST_F(ReferralTest, RowsShowEachInvitedPlayerInTheReplysOrder) {
  Script("get_user_referral", kTwoInvites);
  ShowAndSettle();
  // The references taken from these rows are not used after the reload further down, since that
  // replaces the items.
  const auto& rows = referral->ListReferral();
  ASSERT_EQ(rows.size(), 2u);
  const ReferralItem& moss = *rows[0];
  EXPECT_EQ(moss.id(), "i-1");
  EXPECT_EQ(moss.gameObject()->name(), "i-1");
  // Each "<" is wrapped in a noparse tag, so "<b>moss</b>" appears as those characters and does
  // not turn the text bold.
  EXPECT_EQ(moss.m_nameText->text, "<noparse><</noparse>b>moss<noparse><</noparse>/b>") << "another player's name, escaped";
  EXPECT_EQ(moss.m_dateText->text, "2026-12-20") << "the date part of a date and time";
  // The waiting reward comes first, then what was claimed before: reward 3 and claimed 30 give
  // "3/30".
  EXPECT_EQ(moss.m_unclaimText->text, "3/30");
  // The sprite's name is the race as the server writes it, space included, followed by "Avatar".
  EXPECT_EQ(moss.m_avatar->sprite.name, "Dark ElfAvatar");
  // The button's state follows the row's reward, 3 here and 0 for the other player, even though
  // the button itself is hidden.
  EXPECT_TRUE(moss.m_claimButton->interactable);
  EXPECT_FALSE(moss.m_claimButton->gameObject()->activeSelf()) << "rewards are claimed with claim-all";

  const ReferralItem& tide = *rows[1];
  EXPECT_EQ(tide.m_dateText->text, "2026-12") << "a shorter text whole";
  EXPECT_EQ(tide.m_unclaimText->text, "0/10");
  EXPECT_EQ(tide.m_avatar->sprite.name, "avatar_hero_default") << "a race outside the four keeps the template's";
  EXPECT_FALSE(tide.m_claimButton->interactable);

  // A reload replaces the rows, never adds to them.
  referral->GetUserReferral();
  Settle();
  EXPECT_EQ(referral->ListReferral().size(), 2u);
  // Checked besides the list, because old row objects left under the scroll content would still be
  // drawn.
  EXPECT_EQ(referral->m_scrollViewContent->childCount(), 2);
}

// The first reload succeeds, so there are rows, a summary and control states to compare with. The
// failed one then removes the rows and the numbers of the summary but leaves the buttons as they
// were.
TEST_F(ReferralTest, AFailedReloadShowsTheOwnCodeOnlyAndKeepsTheControls) {
  Script("get_user_referral", kTwoInvites);
  holder->redeem_referral_code = "BRN0C1";
  ShowAndSettle();
  client->ClearScript("get_user_referral");
  client->FailTo("get_user_referral");
  referral->GetUserReferral();
  Settle();

  EXPECT_EQ(referral->m_myReferralCode->text, "OWN1");
  EXPECT_EQ(referral->m_claimedText->text, "Claimed ");
  EXPECT_TRUE(referral->ListReferral().empty());
  EXPECT_EQ(referral->m_applyCodeText->text, "Applied");
  EXPECT_FALSE(ApplyInteractable());
  // Still open from the first reload, where one player had a reward waiting, although the list is
  // now empty.
  EXPECT_TRUE(ClaimAllInteractable());
  EXPECT_EQ(Box(), "") << "no message";
  EXPECT_FALSE(OverlayShown());
}

// ---- redeem ----

struct RedeemCase {
  const char* name;
  const char* typed;
  const char* answer;  // the server's reply to the redeem; nullptr: unreachable
  // The payloads expected for the redeem request; an empty list means that the panel must stop
  // before sending anything.
  std::vector<std::string> payloads;
  const char* box;
};
QV_PRINT_CASE(RedeemCase, c.name)

class ReferralRedeem : public ReferralTest, public ::testing::WithParamInterface<RedeemCase> {};

TEST_P(ReferralRedeem, SendsTheCodeAsTypedThenReloads) {
  const RedeemCase& c = GetParam();
  // The own-code and empty-code cases script an accepting reply too. If the panel did send one of
  // them, the extra payload and a different box would show it.
  if (c.answer != nullptr) {
    Script("user_redeem_referral", c.answer);
  } else {
    client->FailTo("user_redeem_referral");
  }
  ShowAndSettle();
  // Taken after the first reload, so the comparison below covers just what the redeem adds.
  const std::vector<std::string> before = RpcIds();
  Type(c.typed);
  referral->ApplyCode();
  Settle();

  EXPECT_EQ(PayloadsOf("user_redeem_referral"), c.payloads);
  EXPECT_EQ(Box(), c.box);
  std::vector<std::string> expected = before;
  // A redeem that was sent is followed by the user info and a reload whatever its answer, the
  // unreachable case included. A code stopped on the client adds no request at all.
  if (!c.payloads.empty()) {
    for (const char* id : {"user_redeem_referral", "get_user_info", "get_user_referral"}) expected.push_back(id);
  }
  EXPECT_EQ(RpcIds(), expected) << "a redeem fetches the user info, then reloads";
  // The scripted user info keeps an empty redeemed code even in the accepted case, so the button
  // opens again: the holder's state decides, not the answer to the redeem.
  EXPECT_TRUE(ApplyInteractable()) << "the reload draws the account's state: nothing redeemed";
  EXPECT_FALSE(OverlayShown());
}

// In the second case a"b\c is typed and a\"b\\c is sent, so quotes and backslashes in a code can't
// break the payload. The own-code message has no newline at the end because it is the panel's own
// text, not a line from the server. The empty code is dropped without a message.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReferralRedeem,
    ::testing::Values(
        RedeemCase{"Accepted", "BRN0C1", R"({"message":["Referral code applied."],"status":true})",
                   {R"({"referral":"BRN0C1"})"}, "Notification|Referral code applied.\n"},
        RedeemCase{"QuotesGoThroughTheWriter", R"(a"b\c)", R"({"message":["Wrong code."],"status":false})",
                   {R"({"referral":"a\"b\\c"})"}, "Notification|Wrong code.\n"},
        RedeemCase{"RefusedAsRedeemedAlready", "SYLW3N",
                   R"({"message":["You have already redeemed a referral code."],"status":false})",
                   {R"({"referral":"SYLW3N"})"}, "Notification|You have already redeemed a referral code.\n"},
        RedeemCase{"Unreachable", "SYLW3N", nullptr, {R"({"referral":"SYLW3N"})"}, ""},
        RedeemCase{"OwnCode", "OWN1", R"({"message":["x"],"status":true})", {},
                   "Notification|You can not apply your own code."},
        RedeemCase{"EmptyCode", "", R"({"message":["x"],"status":true})", {}, ""}),
    testing_support::CaseName());

TEST_F(ReferralTest, ASecondRedeemWhileOneRunsSendsNothing) {
  Script("user_redeem_referral", R"({"message":["ok"],"status":true})");
  // Keeps the first redeem running while the further attempts are made.
  client->DelayRepliesTo("user_redeem_referral", 0.3);
  ShowAndSettle();
  Type("BRN0C1");
  referral->ApplyCode();
  Step();
  EXPECT_FALSE(ApplyInteractable());
  // Tried by a direct call and through the button, so a disabled button alone is not enough:
  // ApplyCode itself has to refuse while a redeem runs.
  referral->ApplyCode();
  referral->m_applyCodeButton->Press();
  // The first reload came from showing the panel and the second ends the redeem, so two of them
  // mean the whole sequence has been sent.
  ASSERT_TRUE(RunUntil([&] { return PayloadsOf("get_user_referral").size() == 2; }, 5.0));
  Settle();
  EXPECT_EQ(PayloadsOf("user_redeem_referral").size(), 1u);
  EXPECT_TRUE(ApplyInteractable());
}

TEST_F(ReferralTest, ARedeemedCodeLocksTheControlsOnTheReload) {
  Script("user_redeem_referral", R"({"message":["ok"],"status":true})");
  ShowAndSettle();
  // Changed after the panel is shown, so the redeemed code first arrives with the user info
  // fetched after the redeem. The reload that follows then draws the locked state.
  Script("get_user_info", UserInfo("BRN0C1"));
  Type("BRN0C1");
  referral->ApplyCode();
  Settle();
  EXPECT_EQ(referral->m_applyCodeText->text, "Applied");
  EXPECT_EQ(referral->m_referralCodeInputField->text(), "BRN0C1");
  EXPECT_FALSE(ApplyInteractable());
}

// ---- claim all ----

TEST_F(ReferralTest, ClaimAllClaimsEveryInvitedPlayerThenThePlayerAndRedrawsTheHub) {
  Script("get_user_referral", kTwoInvites);
  Script("claim_user_referral_reward", R"({"message":["Claimed 3 vyre."],"status":true})");
  ShowAndSettle();
  const std::vector<std::string> before = RpcIds();
  referral->OnClaimAll();
  // Checked before the engine runs again, so this call can't depend on the server's answer.
  EXPECT_EQ(lobbyCalls, Calls{"LobbyMainMenu.TurnOffNotiReferral"}) << "the badges go at once";
  EXPECT_FALSE(ClaimAllInteractable());
  referral->OnClaimAll();  // a second press while the claim runs
  Settle();

  // One request carries every id: the invited players in the reply's order, including the one
  // whose reward is 0, and the player's own id last. The second press added no other.
  EXPECT_EQ(PayloadsOf("claim_user_referral_reward"),
            std::vector<std::string>{R"({"fromIds":["i-1","i-2","u-1"]})"});
  std::vector<std::string> expected = before;
  for (const char* id : {"claim_user_referral_reward", "get_user_info", "get_user_referral"}) expected.push_back(id);
  EXPECT_EQ(RpcIds(), expected);
  // The hub is redrawn after the claim, so it comes second, and once despite the two presses.
  EXPECT_EQ(lobbyCalls, (Calls{"LobbyMainMenu.TurnOffNotiReferral", "LobbyMainMenu.SetUpUI"}));
  EXPECT_EQ(Box(), "Notification|Claimed 3 vyre.\n");
  // Open again because the scripted reload still reports the reward of 3; with a reply that has
  // nothing to claim it would stay closed.
  EXPECT_TRUE(ClaimAllInteractable());
  EXPECT_FALSE(OverlayShown());
}

// A refusal is handled like an acceptance as far as the panel goes: its line is shown and the list
// is loaded again.
TEST_F(ReferralTest, ARefusedClaimShowsTheServersLinesAndReloads) {
  Script("get_user_referral", kTwoInvites);
  Script("claim_user_referral_reward", R"({"message":["There is no reward to claim."],"status":false})");
  ShowAndSettle();
  referral->OnClaimAll();
  Settle();
  EXPECT_EQ(Box(), "Notification|There is no reward to claim.\n");
  // One from showing the panel and one after the claim.
  EXPECT_EQ(PayloadsOf("get_user_referral").size(), 2u);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ReferralTest, ARowsClaimAsksForThatPlayerAloneAndReloads) {
  Script("get_user_referral", kTwoInvites);
  Script("claim_user_referral_reward", R"({"message":["Claimed 3 vyre."],"status":true})");
  ShowAndSettle();
  // Called on the row itself, because the row's button is hidden. The payload then has that
  // player's id alone, without the player's own id that claim-all adds.
  referral->ListReferral()[0]->Claim();
  Settle();
  EXPECT_EQ(PayloadsOf("claim_user_referral_reward"), std::vector<std::string>{R"({"fromIds":["i-1"]})"});
  EXPECT_EQ(PayloadsOf("get_user_referral").size(), 2u) << "the panel reloads on the row's claim";
}

// ---- copy, help, close ----

TEST_F(ReferralTest, CopyPutsTheCodeAsShownOnTheClipboard) {
  ShowAndSettle();
  // The code comes from the holder by way of the label, which the reload has to fill first.
  referral->CopyCode();
  EXPECT_EQ(services::Clipboard::Current().text(), "OWN1");
  EXPECT_EQ(services::Clipboard::Current().writes(), 2) << "directly, then through a text editor";
}

// Closing switches off the panel's content object, not the component, so the test can still read
// the panel afterwards.
TEST_F(ReferralTest, CloseAndTheHelpPageSwitchTheirContent) {
  ShowAndSettle();
  referral->m_manualButton->Press();
  EXPECT_TRUE(referral->m_manualPanel->activeSelf());
  referral->m_manualPanelCloseButton->Press();
  EXPECT_FALSE(referral->m_manualPanel->activeSelf());
  referral->m_closeButton->Press();
  EXPECT_FALSE(referral->m_content->activeSelf());
  EXPECT_TRUE(LogContains("Out"));
}

}  // namespace
