// The mailbox popup made by the panel registry from its real template, over a scripted
// backend and a recording hub: how the two tabs split the mails, selecting and reading a
// mail, claiming one or all, deleting the log, each with the server failing, and the redraw
// from the list the hub's sync brings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountPopupsInstalled.h"
#include "account/mail/UI_Mail.h"
#include "account/mail/UI_MailItem.h"
#include "backend/BackendConnection.h"
#include "backend/records/MailRecords.h"
#include "backend/state/GameDataManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/RecordingLobby.h"

namespace {

using testing_support::Calls;

// Builds a mail whose texts all derive from its id, so an expected title or body can be written
// down from the id alone. The last character of the id becomes the last digit of the day, so "m3"
// gets day 23. The id must not be empty: size() - 1 would wrap around and substr would throw.
MailServer Mail(const std::string& id, bool seen, bool claimed, std::vector<MailReward> rewards = {}) {
  MailServer mail;
  mail.id = id;
  mail.title = "Title " + id;
  mail.content = "Body of " + id;
  mail.create_at = "2026-12-2" + id.substr(id.size() - 1);
  mail.seen = seen;
  mail.claimed = claimed;
  mail.list_rewards = std::move(rewards);
  return mail;
}

// Three kinds, so that a drawn cell shows which reward it came from. The selection test expects
// them as icon_draw_token, icon_stamina and icon_exp, in this order.
const std::vector<MailReward> kRewards = {{"DRAW", 3}, {"Stamina", 10}, {"gold", 50}};

// Each test fills holder->mails through Open(), acts on the popup, then compares three records:
// the held list (Held, HeldIds), what is drawn (ShownRows, Cells and the button flags) and what
// was called (client->rpcCalls() for the server, calls for the hub).
class MailboxTest : public testing_support::EngineTest {
 protected:
  MailboxTest() {
    scenes::RegisterAll(engine());
    savedFactory = BackendConnection::clientFactory();
    // Replaced before the BackendConnection component is created, so the gateway can only get the
    // scripted client. The lambda captures this, hence the destructor has to put the saved factory
    // back before the fixture goes away.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* panel = engine::GameObject::Create("Progressing", canvas);
    panel->AddComponent<ui::RectTransform>();
    overlay = panel->AddComponent<UI_Progressing>();
    overlay->content = engine::GameObject::Create("Content", panel);
    // Starts hidden because Busy() reads exactly this flag; left active, every test would look as
    // if a request were running.
    overlay->content->SetActive(false);
    registry = canvas->AddComponent<UIHandler>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    SceneLoadManager::SetLobbyScreens(lobby);
    AccountPopupsInstalled::Install();
    // Default answers for the calls that follow a claim or a tap, so that a test only scripts the
    // call it is about.
    client->ReplyTo("get_user_heros", "null");
    client->ReplyTo("seen_announcement", "{}");
    Step();
    gateway->Session = std::make_shared<net::Session>();
  }
  // The hub, the popup seam and the client factory are all static and outlive the fixture. Undoing
  // them keeps one test's lobby and client from reaching the next.
  ~MailboxTest() override {
    SceneLoadManager::SetLobbyScreens(nullptr);
    AccountPopupsSeam::Install(nullptr);
    BackendConnection::clientFactory() = savedFactory;
  }

  // Puts the list in place before the popup is shown, since the popup draws from it, and steps one
  // frame before looking the popup up. The helpers below dereference mail, so a test has to call
  // this first.
  void Open(std::vector<MailServer> mails) {
    holder->mails = std::move(mails);
    registry->ShowMail();
    Step();
    mail = registry->gameObject()->GetComponentInChildren<UI_Mail>();
    ASSERT_NE(mail, nullptr);
  }

  // The titles' ids of the rows on screen, in order.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> ids;
    for (const auto& row : mail->mailList) {
      // Rows that are hidden stay in mailList, so being in the list is not enough; the hierarchy
      // flag also excludes a row whose parent is inactive.
      if (row && row->gameObject()->activeInHierarchy()) ids.push_back(row->mail.id);
    }
    return ids;
  }
  // Searches hidden rows too, and returns null when no row carries the id. A test that
  // dereferences the result must know that the row exists.
  UI_MailItem* Row(const std::string& id) const {
    for (const auto& row : mail->mailList) {
      if (row && row->mail.id == id) return row.Get();
    }
    return nullptr;
  }
  // Returns a reference into holder->mails, good only until that list is changed or replaced. An
  // unknown id throws, which gtest reports as a failure of the test instead of a crash.
  const MailServer& Held(const std::string& id) const {
    for (const MailServer& one : holder->mails) {
      if (one.id == id) return one;
    }
    throw std::out_of_range("no held mail " + id);
  }
  std::vector<std::string> HeldIds() const {
    std::vector<std::string> ids;
    for (const MailServer& one : holder->mails) ids.push_back(one.id);
    return ids;
  }
  bool ClaimShown() const { return mail->claimButton->gameObject()->activeSelf(); }
  bool DeleteShown() const { return mail->deleteAllMail->gameObject()->activeSelf(); }
  bool Busy() const { return overlay->content->activeSelf(); }
  // The reward cells on screen: icon sprite, amount and "claimed" where marked.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (const auto& cell : mail->rewardCellList) {
      if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
      // One string per cell, for example "icon_stamina 5 claimed" for a claimed mail and
      // "icon_stamina 10" for an open one.
      cells.push_back(cell->icon->sprite.name + " " + cell->textValue->text +
                      (cell->claimCheck->activeSelf() ? " claimed" : ""));
    }
    return cells;
  }
  // Counts attempts, not successes: a refused or unreachable call is counted as well, which the
  // failure tests depend on.
  int CallsTo(const std::string& id) const {
    int n = 0;
    for (const auto& call : client->rpcCalls()) n += call.id == id;
    return n;
  }
  // Waits for the overlay to go down, then runs one more frame so that the redraw is complete
  // before anything is compared. On a timeout the && skips the step and the result is false. An
  // overlay that was never up passes too, so some tests check Busy() right after the action.
  bool Settle() {
    return RunUntil([&] { return !Busy(); }, 2.0) && (Step(), true);
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  // Must stay declared before lobby, whose initializer takes it: members are initialized in
  // declaration order.
  Calls calls;
  std::shared_ptr<testing_support::RecordingLobby> lobby =
      std::make_shared<testing_support::RecordingLobby>(calls);
  // These pointers refer to components that belong to engine objects; the fixture never deletes
  // them. mail stays null until Open() has found the popup.
  GameDataManager* holder = nullptr;
  UI_Progressing* overlay = nullptr;
  UIHandler* registry = nullptr;
  BackendConnection* gateway = nullptr;
  UI_Mail* mail = nullptr;
};

// ---- the two tabs ----

struct TabCase {
  const char* name;
  MailServer mail;
  bool inInbox;
  // Read only when inInbox is true; for a mail in the log the test expects no dot in any case.
  bool dotInInbox;
};
QV_PRINT_CASE(TabCase, c.name)

class MailboxTabs : public MailboxTest, public ::testing::WithParamInterface<TabCase> {};

// The rule behind the table: a mail is finished, and so in the log, once it is claimed, or once it
// is read and has no rewards. Read with unclaimed rewards is therefore still inbox, while claimed
// but never opened is already log.
TEST_P(MailboxTabs, EachMailIsInExactlyOneTab) {
  const TabCase& c = GetParam();
  Open({c.mail});
  EXPECT_FALSE(mail->IsLogTabShown()) << "the popup opens on the inbox";
  EXPECT_EQ(ShownRows(), c.inInbox ? std::vector<std::string>{"m1"} : std::vector<std::string>{});
  if (c.inInbox) {
    EXPECT_EQ(Row("m1")->redNotice->activeSelf(), c.dotInInbox);
  }
  EXPECT_FALSE(DeleteShown());

  mail->ShowLogTab();
  Step();
  EXPECT_EQ(ShownRows(), c.inInbox ? std::vector<std::string>{} : std::vector<std::string>{"m1"});
  EXPECT_TRUE(DeleteShown());
  if (!c.inInbox) {
    // ClaimedNeverOpened is the case that proves this: it starts with seen false, and drawing the
    // log sets the flag in the held list itself, not just in the row.
    EXPECT_TRUE(Held("m1").seen) << "a mail listed in the log counts as read";
    EXPECT_FALSE(Row("m1")->redNotice->activeSelf());
  }
  EXPECT_EQ(CallsTo("seen_announcement"), 0) << "drawing a tab tells the server nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Mails, MailboxTabs,
    ::testing::Values(TabCase{"UnreadWithoutRewards", Mail("m1", false, false), true, true},
                      TabCase{"ReadWithoutRewards", Mail("m1", true, false), false, false},
                      TabCase{"ReadWithUnclaimedRewards", Mail("m1", true, false, kRewards), true, true},
                      TabCase{"ClaimedNeverOpened", Mail("m1", false, true, kRewards), false, false},
                      TabCase{"ClaimedAndRead", Mail("m1", true, true, kRewards), false, false}),
    testing_support::CaseName());

TEST_F(MailboxTest, AnEmptyMailboxSaysSoWithNeitherClaimNorDelete) {
  Open({});
  EXPECT_EQ(mail->titleMail->text, "No Mails");
  EXPECT_EQ(mail->contentMail->text, "");
  EXPECT_FALSE(ClaimShown());
  EXPECT_FALSE(DeleteShown());
  EXPECT_TRUE(mail->selectedEmailTabImage->activeSelf());
  EXPECT_FALSE(mail->selectedLogTabImage->activeSelf());
  // The button of the tab on display is disabled and the other one enabled, so the pair also tells
  // which tab is active.
  EXPECT_FALSE(mail->mailTabButton->interactable);
  EXPECT_TRUE(mail->logTabButton->interactable);
}

// ---- selecting and reading ----

TEST_F(MailboxTest, SelectingDrawsTheMailItsRewardsAndTheClaimButtonOnlyWhenClaimable) {
  // m1 and m3 belong to the inbox, m2 to the log because it is read and has no rewards. The list
  // thus serves both halves of the test.
  Open({Mail("m1", false, false, kRewards), Mail("m2", true, false), Mail("m3", true, false, {{"DRAW", 1}})});
  EXPECT_EQ(mail->titleMail->text, "Title m1") << "the first row is selected";
  EXPECT_EQ(mail->contentMail->text, "Body of m1");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"icon_draw_token 3", "icon_stamina 10", "icon_exp 50"}));
  EXPECT_TRUE(ClaimShown());
  EXPECT_TRUE(Row("m1")->selecetedLayout->activeSelf());
  // The body is a single line, so the expected height is one font size plus the margin. It is set
  // only at the end of a frame, which the Step() in Open() has run.
  EXPECT_FLOAT_EQ(mail->mailTextRect->sizeDelta.y, mail->contentMail->fontSize + UI_Mail::kTextAreaMargin)
      << "the text area fits the body at the end of the frame";

  // A claimed mail right after an unclaimed one: no claim button, its cells marked.
  MailServer claimed = Mail("m9", true, true, {{"Stamina", 5}});
  // m9 is neither in the held list nor in a row, so the drawing must come from the mail passed in.
  // No row matches it, and the highlight on m1 still has to go.
  mail->OnSelectMail(claimed);
  Step();
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(Cells(), std::vector<std::string>{"icon_stamina 5 claimed"});
  EXPECT_FALSE(Row("m1")->selecetedLayout->activeSelf()) << "the highlight follows the selection";

  mail->ShowLogTab();
  Step();
  // Drawing the log selects its first row, m2, which replaces m9 and its cells.
  ASSERT_EQ(ShownRows(), std::vector<std::string>{"m2"});
  EXPECT_FALSE(ClaimShown()) << "a mail without rewards is never claimable";
  EXPECT_TRUE(Cells().empty());
}

TEST_F(MailboxTest, TappingARowMarksItReadTellsTheServerAndTheNextDrawingMovesItToTheLog) {
  Open({Mail("m1", true, false, kRewards), Mail("m2", false, false)});
  // Goes through the button's onClick, so the wiring of the row is tested along with the handler.
  // Further down OnClickMail() is called directly.
  Row("m2")->GetComponent<ui::Button>()->onClick.Invoke();
  // The report to the server is not finished when the tap returns, so the test waits for the call
  // before it looks at the payload.
  ASSERT_TRUE(RunUntil([&] { return CallsTo("seen_announcement") == 1; }, 1.0));
  EXPECT_EQ(client->rpcCalls().back().payload, R"({"id":"m2"})");
  EXPECT_TRUE(Held("m2").seen);
  // The dot goes at once, but the row itself stays where it is until a tab is drawn again.
  EXPECT_FALSE(Row("m2")->redNotice->activeSelf());
  EXPECT_EQ(mail->titleMail->text, "Title m2");

  Row("m1")->OnClickMail();
  RunFor(0.1);
  EXPECT_EQ(CallsTo("seen_announcement"), 2) << "every tap reports, also of a mail already read";
  mail->ShowMailTab();
  Step();
  // m2 is now read and has no rewards, so this redraw drops it from the inbox. m1 keeps its dot
  // although it was tapped, because its rewards are still open.
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"m1"}) << "read, rewards unclaimed: still in the inbox";
  EXPECT_TRUE(Row("m1")->redNotice->activeSelf());
}

// ---- claiming ----

TEST_F(MailboxTest, ClaimingTheFirstOfThreeClaimsItWaitsForTheSyncAndKeepsTheThirdSelected) {
  client->ReplyTo("claim_reward_from_announcement", "[]");
  Open({Mail("m1", false, false, kRewards), Mail("m2", false, false, kRewards),
        Mail("m3", false, false, kRewards)});
  mail->ClaimMail();
  // The overlay is up as soon as ClaimMail() returns, before any frame has run.
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(CallsTo("claim_reward_from_announcement"), 1);
  // Even a single claim sends its id in a list. front() is the claim because opening the popup
  // calls nothing on the client, and the hero is fetched only later.
  EXPECT_EQ(client->rpcCalls().front().payload, R"({"id":["m1"]})");
  // No onSyncData is set here, so the held list is not replaced and these flags show what the
  // claim itself writes into it.
  EXPECT_TRUE(Held("m1").claimed);
  EXPECT_TRUE(Held("m1").seen);
  EXPECT_FALSE(Held("m2").claimed);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"m2", "m3"}));
  // The selection does not move to the next row, m2, but to the last one left.
  EXPECT_EQ(mail->currentMail->id, "m3") << "the last row still shown takes the selection";
  // The comparison is ordered: the sync has to be awaited before the counters are refreshed, or
  // they would be drawn from the old list.
  EXPECT_EQ(calls, (Calls{"LobbyMainMenu.SyncData awaited", "LobbyMainMenu.RefreshInfomationText"}));
  EXPECT_EQ(CallsTo("get_user_heros"), 1) << "the hero is fetched after the sync";
}

TEST_F(MailboxTest, AfterAClaimTheTabIsDrawnFromTheListTheSyncBrought) {
  client->ReplyTo("claim_reward_from_announcement", "[]");
  Open({Mail("m1", false, false, kRewards)});
  // Assigning holder->mails replaces the whole list during the sync, so whatever the popup draws
  // afterwards has to be looked up anew. m1 comes back finished and m7 unread, which leaves m7 as
  // the only inbox row.
  lobby->onSyncData = [&] {
    // The server's list: the claimed mail and one that came meanwhile.
    holder->mails = {Mail("m1", true, true, kRewards), Mail("m7", false, false)};
  };
  mail->ClaimMail();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"m7"});
  EXPECT_EQ(mail->currentMail->id, "m7");
  mail->ShowLogTab();
  Step();
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"m1"});
}

TEST_F(MailboxTest, ClaimingTheOnlyInboxMailLeavesNoMailsAndNoClaimButton) {
  client->ReplyTo("claim_reward_from_announcement", "[]");
  Open({Mail("m1", false, false, kRewards)});
  mail->ClaimMail();
  ASSERT_TRUE(Settle());
  // Once claimed, m1 is finished and leaves the inbox, so the popup falls back to the same state
  // as an empty mailbox although the list still holds a mail.
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(mail->titleMail->text, "No Mails");
}

TEST_F(MailboxTest, ClaimAllSendsEveryClaimableMailInListOrderEvenFromTheLogTab) {
  client->ReplyTo("claim_reward_from_announcement", "[]");
  Open({Mail("m1", false, false, kRewards), Mail("m2", true, false), Mail("m3", true, false, kRewards),
        Mail("m4", true, true, kRewards)});
  mail->ShowLogTab();
  Step();
  mail->ClaimAll();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(CallsTo("claim_reward_from_announcement"), 1);
  // m2 is left out because it has no rewards and m4 because it is already claimed. Neither m1 nor
  // m3 is on display in the log tab, so the ids must come from the held list and not from the
  // rows.
  EXPECT_EQ(client->rpcCalls().front().payload, R"({"id":["m1","m3"]})");
  EXPECT_TRUE(Held("m1").claimed && Held("m1").seen);
  EXPECT_TRUE(Held("m3").claimed);
  EXPECT_TRUE(mail->IsLogTabShown());
  // Claiming finished m1 and m3, and m2 and m4 were finished before, so all four now belong to the
  // log.
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"m1", "m2", "m3", "m4"})) << "drawn again after the sync";
  EXPECT_EQ(calls, (Calls{"LobbyMainMenu.SyncData awaited", "LobbyMainMenu.RefreshInfomationText"}));
}

TEST_F(MailboxTest, ClaimAllWithNothingClaimableShowsNoOverlayAndSendsNothing) {
  // Neither mail is claimable, each for its own reason: m1 has no rewards, m2 has been claimed.
  Open({Mail("m1", true, false), Mail("m2", true, true, kRewards)});
  mail->ClaimAll();
  EXPECT_FALSE(Busy());
  // Gives a request that was wrongly started the time to show up; checking at once could miss it.
  RunFor(0.2);
  EXPECT_EQ(CallsTo("claim_reward_from_announcement"), 0);
  EXPECT_TRUE(calls.empty());
}

// The two flags are independent and the table runs all four combinations: all picks ClaimAll()
// over ClaimMail(), refused picks an error answer over no answer.
struct ClaimFailureCase {
  const char* name;
  bool all;
  bool refused;  // else unreachable
};
QV_PRINT_CASE(ClaimFailureCase, c.name)

class MailboxClaimFailures : public MailboxTest, public ::testing::WithParamInterface<ClaimFailureCase> {};

TEST_P(MailboxClaimFailures, LeaveEveryMailAsItWasAndTheOverlayDown) {
  const ClaimFailureCase& c = GetParam();
  if (c.refused) {
    client->RefuseTo("claim_reward_from_announcement", "Already claimed.");
  } else {
    client->FailTo("claim_reward_from_announcement");
  }
  Open({Mail("m1", false, false, kRewards), Mail("m2", true, false, kRewards)});
  if (c.all) {
    mail->ClaimAll();
    EXPECT_TRUE(ShownRows().empty()) << "claim-all hides the rows before it asks";
  } else {
    mail->ClaimMail();
  }
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CallsTo("claim_reward_from_announcement"), 1);
  EXPECT_FALSE(Held("m1").claimed);
  // m1 was selected when the popup opened and is still unread: only a tap, a successful claim or
  // the log tab marks a mail as seen.
  EXPECT_FALSE(Held("m1").seen);
  EXPECT_FALSE(Held("m2").claimed);
  EXPECT_TRUE(calls.empty()) << "no sync, no counters";
  EXPECT_EQ(CallsTo("get_user_heros"), 0);
  if (c.all) {
    EXPECT_TRUE(ShownRows().empty()) << "hidden rows stay hidden until a tab is drawn";
  } else {
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_TRUE(ClaimShown());
  }
  // The held list was not touched by the failure, so drawing the tab brings both rows back,
  // including those claim-all had hidden.
  mail->ShowMailTab();
  Step();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"m1", "m2"}));
}

INSTANTIATE_TEST_SUITE_P(Claims, MailboxClaimFailures,
                         ::testing::Values(ClaimFailureCase{"OneRefused", false, true},
                                           ClaimFailureCase{"OneUnreachable", false, false},
                                           ClaimFailureCase{"AllRefused", true, true},
                                           ClaimFailureCase{"AllUnreachable", true, false}),
                         testing_support::CaseName());

// ---- deleting the log ----

struct DeleteCase {
  const char* name;
  // One entry for each of m1, m3 and m4; false makes that deletion fail.
  std::vector<bool> answered;  // per finished mail, in list order
  // The ids left in the held list, in list order. m2 is in every case because it is never sent for
  // deletion.
  std::vector<std::string> kept;
};
QV_PRINT_CASE(DeleteCase, c.name)

class MailboxDelete : public MailboxTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(MailboxDelete, RemovesExactlyTheMailsWhoseDeletionWasAnswered) {
  const DeleteCase& c = GetParam();
  // The outcomes are scripted in the order in which the deletions are sent. With {true, false,
  // true} the failure falls on the second call, which is m3, so m2 and m3 are kept.
  for (bool answered : c.answered) {
    if (answered) {
      client->ReplyTo("delete_announcement", R"({"message":["Deleted."],"status":true})");
    } else {
      client->FailTo("delete_announcement");
    }
  }
  // m2 is read but its rewards are not claimed: it is not finished and stays.
  Open({Mail("m1", true, false), Mail("m2", true, false, kRewards), Mail("m3", true, true, kRewards),
        Mail("m4", false, true, kRewards)});
  mail->ShowLogTab();
  Step();
  mail->DeleteAllMail();
  // The number at the end of the log text is the count of finished mails: m1, m3 and m4.
  EXPECT_TRUE(LogContains("Mail delete3"));
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(Settle());
  // Holds for AllFail too, so a failed deletion does not stop the ones after it.
  ASSERT_EQ(CallsTo("delete_announcement"), 3) << "each finished mail, one after the other";
  std::vector<std::string> payloads;
  for (const auto& call : client->rpcCalls()) {
    if (call.id == "delete_announcement") payloads.push_back(*call.payload);
  }
  EXPECT_EQ(payloads, (std::vector<std::string>{R"({"id":"m1"})", R"({"id":"m3"})", R"({"id":"m4"})"}));
  EXPECT_EQ(HeldIds(), c.kept);
  EXPECT_TRUE(mail->IsLogTabShown()) << "the log is drawn again";
  std::vector<std::string> keptInLog;
  for (const std::string& id : c.kept) {
    // m2 is still held but belongs to the inbox, so it is taken out of the expected log rows. For
    // MiddleFails this leaves m3 alone.
    if (id != "m2") keptInLog.push_back(id);
  }
  EXPECT_EQ(ShownRows(), keptInLog);
  // Unlike a claim, deleting runs no sync: the mails are removed from the held list locally and
  // only the counters are refreshed, even when every deletion failed.
  EXPECT_EQ(calls, Calls{"LobbyMainMenu.RefreshInfomationText"});
}

INSTANTIATE_TEST_SUITE_P(Deletes, MailboxDelete,
                         ::testing::Values(DeleteCase{"AllAnswered", {true, true, true}, {"m2"}},
                                           DeleteCase{"MiddleFails", {true, false, true}, {"m2", "m3"}},
                                           DeleteCase{
                                               "AllFail", {false, false, false}, {"m1", "m2", "m3", "m4"}}),
                         testing_support::CaseName());

TEST_F(MailboxTest, BackHasTheHubRecountItsBadgesAndHidesThePopup) {
  Open({Mail("m1", false, false)});
  mail->Back();
  EXPECT_EQ(calls, Calls{"LobbyMainMenu.CheckMailStatus"});
  // The popup is deactivated, not destroyed, so mail can still be used here.
  EXPECT_FALSE(mail->gameObject()->activeSelf());
}

}  // namespace
