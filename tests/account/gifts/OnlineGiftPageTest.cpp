// The online-gift page and its slots on a fake device clock that moves with the virtual
// clock: how each gift is drawn, the mm:ss countdown to the claim button, the page's fetch
// and redraw, the hub's questions, hiding and the claim.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/gifts/GiftClock.h"
#include "account/gifts/OnlineGiftPage.h"
#include "account/gifts/UI_OnlineGiftItem.h"
#include "backend/BackendConnection.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/WireDateTime.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/OnlineGiftBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace {

using QV::OnlineGift::GiftClock;
using QV::OnlineGift::OnlineGiftItemServer;
using QV::OnlineGift::OnlineGiftPage;
using QV::OnlineGift::OnlineGiftStatus;
using QV::OnlineGift::UI_OnlineGiftItem;

// Every gift of these tests started (when it started) at this moment.
constexpr const char* kStart = "2026-12-26T10:00:00.000Z";

// Writes one gift as the server sends it, with the delay in seconds. An empty startAt stands for a
// gift that has not started; a null one is not allowed, since it is turned into a std::string. In
// these tests status 0 draws as claimed and status 1 as counting or claimable, depending on the
// clock.
std::string GiftJson(int order, int status, const char* startAt, int delay, int amount = 10) {
  return "{\"start_at\":\"" + std::string(startAt) + "\",\"amount\":" + std::to_string(amount) +
         ",\"order\":" + std::to_string(order) + ",\"time_delay\":" + std::to_string(delay) +
         ",\"name\":\"gold\",\"status\":" + std::to_string(status) + "}";
}

// Joins the gifts with commas, none before the first. An empty vector gives "[]", a valid list
// without gifts.
std::string ListJson(const std::vector<std::string>& gifts) {
  std::string out = "[";
  for (std::size_t i = 0; i < gifts.size(); ++i) out += (i ? "," : "") + gifts[i];
  return out + "]";
}

// Builds the page in a small scene of its own, with a gateway whose client the tests replace. Two
// times are in play: the device clock, which moves only when a test sets secondsAfterStart, and
// the virtual game time, which RunFor advances. The first decides how much of a delay is left when
// a slot is drawn, the second drives the running countdown.
class OnlineGiftPageTest : public testing_support::EngineTest {
 protected:
  OnlineGiftPageTest() {
    // The device clock stands at kStart plus secondsAfterStart, whatever the game time.
    GiftClock::SetSource([this] {
      // The seconds are a double so that a case can stand at 10.9 s. The cast brings them down to
      // the wire clock's own tick.
      return *ParseWireDateTime(kStart) + std::chrono::duration_cast<WireClock::duration>(
                                              std::chrono::duration<double>(secondsAfterStart));
    });
    // The factory is a global, so the old one is kept for the destructor. It has to be replaced
    // before the gateway is created, so that any client made through it is a fake one.
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [](const std::string&, const std::string&, int, const std::string&) {
      return std::make_shared<testing_support::FakeClient>();
    };
    scenes::RegisterAll(engine());
    // The builder runs when the scene loads, which is when page gets its value. Nothing may use
    // page before LoadScene and the step after it.
    engine().RegisterScene("GiftTest", [this](engine::Scene&) {
      auto* canvas = engine::GameObject::Create("Canvas");
      page = scenes::BuildOnlineGiftPage(canvas)->GetComponent<OnlineGiftPage>();
      canvas->AddComponent<UIHandler>();
    });
    engine().LoadScene("GiftTest");
    Step();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    gateway->Session = std::make_shared<net::Session>();
  }
  ~OnlineGiftPageTest() override {
    // The clock source captures this fixture, and it would outlive it. Clearing it here keeps a
    // later test from reading a destroyed object.
    GiftClock::SetSource({});
    BackendConnection::clientFactory() = savedFactory;
  }

  // Orders count from 1 and the list from 0, so order 3 is listGiftItem[2]. An order without a
  // slot throws instead of reading past the end.
  UI_OnlineGiftItem& Slot(int order) { return *page->listGiftItem.at(order - 1); }
  bool Claimable(int order) { return Slot(order).claimButton->gameObject()->activeSelf(); }
  // Entry 0 of statusObject is the claimed look and entry 1 the counting look. Both can be off, as
  // for a waiting gift.
  bool ClaimedLook(int order) { return Slot(order).statusObject[0]->activeSelf(); }
  bool CountingLook(int order) { return Slot(order).statusObject[1]->activeSelf(); }
  std::string Countdown(int order) {
    return Slot(order).statusObject[1]->GetComponentInChildren<ui::Text>(true)->text;
  }
  // Adds up the calls of every client made so far. Each NewBackend call replaces the gateway's
  // client, so counting on the latest one alone would lose the earlier fetches.
  int Calls(const std::string& id) const {
    int n = 0;
    for (const auto& backend : clients) {
      for (const auto& call : backend->rpcCalls()) n += call.id == id;
    }
    return n;
  }
  // Shows the page with the gifts of reply and waits for the fetch.
  void ShowWith(const std::string& reply) {
    NewBackend().ReplyTo("get_user_online_gifts", reply);
    // Must come before Show: with the last fetch's gifts still in place, the wait below would end
    // at once and the test would look at old slots.
    page->OnlineGift.reset();
    page->Show();
    ASSERT_TRUE(RunUntil([&] { return page->OnlineGift.has_value(); }, 1.0));
    Step();
  }

  // A scripted backend of its own for the calls from now on (a script's last answer repeats).
  testing_support::FakeClient& NewBackend() {
    // The vector keeps each client alive, both for the returned reference and for Calls. The
    // reference stays good when the vector grows, because only the shared pointers move.
    clients.push_back(std::make_shared<testing_support::FakeClient>());
    gateway->Client = clients.back();
    return *clients.back();
  }

  // Where the device clock stands, in seconds after kStart. Changing it takes effect at the next
  // reading, with no fetch needed.
  double secondsAfterStart = 0;
  std::vector<std::shared_ptr<testing_support::FakeClient>> clients;
  BackendConnection::ClientFactory savedFactory;
  BackendConnection* gateway = nullptr;
  OnlineGiftPage* page = nullptr;
};

// ---- drawing one gift ----

struct DrawCase {
  // The four flags are filled by position in the table, so their order matters. A null countdown
  // means that the text is not checked and that no countdown may be running.
  const char* name;
  OnlineGiftStatus status;
  bool started;
  int delay;
  double secondsAfterStart;
  // what the slot shows
  bool claimedLook, countingLook, claimedMark, claimButton;
  const char* countdown;
};
QV_PRINT_CASE(DrawCase, c.name)

class GiftSlotDrawing : public OnlineGiftPageTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GiftSlotDrawing, ShowsTheLookOfTheGift) {
  const DrawCase& c = GetParam();
  // Set before both showings. The first gift has a delay of 0, so it is claimable at any of the
  // table's times.
  secondsAfterStart = c.secondsAfterStart;
  // The slot was last drawn for a claimable gift: its claim button was live.
  ShowWith(ListJson({GiftJson(1, 1, kStart, 0)}));
  ASSERT_TRUE(Claimable(1));

  // The amount changes from the default 10 to 500, which proves that this reply was drawn and not
  // the first.
  ShowWith(ListJson({GiftJson(1, static_cast<int>(c.status), c.started ? kStart : "", c.delay, 500)}));
  EXPECT_EQ(Slot(1).amountText->text, "500");
  EXPECT_EQ(ClaimedLook(1), c.claimedLook);
  EXPECT_EQ(CountingLook(1), c.countingLook);
  EXPECT_EQ(Slot(1).claimedMark->activeSelf(), c.claimedMark);
  EXPECT_EQ(Claimable(1), c.claimButton) << "only a claimable gift has a live claim button";
  if (c.countdown != nullptr) {
    EXPECT_EQ(Countdown(1), c.countdown);
  }
  // The counting look alone does not mean a running countdown: the NotStarted case shows the look
  // but has no start to count from.
  EXPECT_EQ(Slot(1).IsCountingDown(), c.countdown != nullptr && std::string(c.countdown) != "");
}

// The claimed case lies 100 s into a 60 s delay, so the status wins over the clock. Cutting 10.9 s
// to 10 s leaves 50 s, hence "00:50". 6000 s show as "100:00", since minutes are not carried into
// hours. At 700 s of a 600 s delay a progressing gift is already claimable when drawn.
INSTANTIATE_TEST_SUITE_P(Table, GiftSlotDrawing,
                         ::testing::Values(DrawCase{"Claimed", OnlineGiftStatus::Claimed, true, 60, 100, true,
                                                    false, true, false, nullptr},
                                           DrawCase{"Waiting", OnlineGiftStatus::Waiting, false, 60, 0, false,
                                                    false, false, false, nullptr},
                                           // 10.9 s into a 60 s delay: the elapsed time is cut to 10 s.
                                           DrawCase{"Counting", OnlineGiftStatus::Progressing, true, 60, 10.9,
                                                    false, true, false, false, "00:50"},
                                           DrawCase{"HundredMinutes", OnlineGiftStatus::Progressing, true,
                                                    6000, 0, false, true, false, false, "100:00"},
                                           DrawCase{"DelayPassed", OnlineGiftStatus::Progressing, true, 600,
                                                    700, false, false, false, true, nullptr},
                                           DrawCase{"NotStarted", OnlineGiftStatus::Progressing, false, 60, 0,
                                                    false, true, false, false, nullptr}),
                         testing_support::CaseName());

TEST_F(OnlineGiftPageTest, CountdownRunsToZeroAndShowsTheClaimButtonOneSecondLater) {
  secondsAfterStart = 45;  // 75 s of a 120 s delay left
  ShowWith(ListJson({GiftJson(1, 1, kStart, 120)}));
  EXPECT_EQ(Countdown(1), "01:15");
  // Only game time moves here; the device clock stays at 45 s. The text still falls, so a running
  // countdown counts by itself and does not ask the device clock again.
  RunFor(1.0);
  EXPECT_EQ(Countdown(1), "01:14");
  RunFor(74.0);
  // After 75 s the text reads zero, but the slot keeps its counting look until the next tick. The
  // button therefore appears after 76 s in all.
  EXPECT_EQ(Countdown(1), "00:00");
  EXPECT_FALSE(Claimable(1));
  EXPECT_TRUE(CountingLook(1));
  RunFor(1.0);
  EXPECT_TRUE(Claimable(1));
  EXPECT_FALSE(CountingLook(1));
  EXPECT_FALSE(ClaimedLook(1));
  EXPECT_FALSE(Slot(1).IsCountingDown());
}

// ---- the page's fetch and redraw ----

TEST_F(OnlineGiftPageTest, SlotsWithoutAGiftOfTheirOrderKeepTheirLook) {
  // The first reply gives slot 3 a claimed look and slot 4 a running countdown. Neither order is
  // in the second reply, so whatever these slots show afterwards is left from here.
  ShowWith(ListJson({GiftJson(3, 0, kStart, 60), GiftJson(4, 1, kStart, 600)}));
  ASSERT_TRUE(ClaimedLook(3));
  ASSERT_TRUE(Slot(4).IsCountingDown());

  // Orders 1, 2 and 5, and one beyond the six slots.
  ShowWith(ListJson({GiftJson(1, 0, kStart, 60), GiftJson(2, 2, "", 60), GiftJson(5, 1, kStart, 900),
                     GiftJson(9, 1, kStart, 1)}));
  EXPECT_TRUE(ClaimedLook(1));
  EXPECT_TRUE(ClaimedLook(3)) << "no gift of order 3: the slot keeps its look";
  EXPECT_TRUE(CountingLook(4));
  EXPECT_FALSE(Slot(4).IsCountingDown()) << "its countdown is stopped all the same";
  EXPECT_TRUE(Slot(5).IsCountingDown());
  // Slot 6 never had a gift, and order 9 has no slot. That extra gift must neither break the
  // redraw nor land in the last slot.
  EXPECT_FALSE(Claimable(6));
}

TEST_F(OnlineGiftPageTest, AFetchWhileTheContentIsHiddenRedrawsNothing) {
  bool calledBack = false;
  NewBackend().ReplyTo("get_user_online_gifts", ListJson({GiftJson(1, 0, kStart, 60)}));
  // Fetches without showing the page. The gifts are stored and the callback runs, but the slot
  // keeps its undrawn look.
  page->GetOnlineGift([&] { calledBack = true; });
  ASSERT_TRUE(RunUntil([&] { return calledBack; }, 1.0));
  ASSERT_TRUE(page->OnlineGift);
  EXPECT_FALSE(page->IsShowContent());
  EXPECT_FALSE(ClaimedLook(1));
}

TEST_F(OnlineGiftPageTest, TheCallbackRunsBeforeTheRedraw) {
  // This is the page's own ShowWith, which turns the content on, not the fixture's helper. Without
  // visible content there would be no redraw to compare with.
  page->ShowWith(true);
  NewBackend().ReplyTo("get_user_online_gifts", ListJson({GiftJson(1, 0, kStart, 60)}));
  // An optional tells "not called yet" from "called while the slot was undrawn", which a plain
  // bool could not.
  std::optional<bool> drawnWhenCalledBack;
  page->GetOnlineGift([&] { drawnWhenCalledBack = ClaimedLook(1); });
  ASSERT_TRUE(RunUntil([&] { return drawnWhenCalledBack.has_value(); }, 1.0));
  EXPECT_FALSE(*drawnWhenCalledBack);
  // No step lies between the wait and this check, so the redraw follows the callback within the
  // same frame.
  EXPECT_TRUE(ClaimedLook(1));
}

struct FailedFetchCase {
  const char* name;
  const char* reply;  // nullptr: unreachable
};
QV_PRINT_CASE(FailedFetchCase, c.name)

class GiftFetchFailure : public OnlineGiftPageTest, public ::testing::WithParamInterface<FailedFetchCase> {};

TEST_P(GiftFetchFailure, LeavesNoGiftsRunsNoCallbackAndKeepsTheSlots) {
  // One claimed and one claimable gift, so the test can tell the page's data, which is dropped,
  // from the slots' look, which stays.
  ShowWith(ListJson({GiftJson(1, 0, kStart, 60), GiftJson(2, 1, kStart, 0)}));
  ASSERT_TRUE(page->IsClaimAvailable());

  if (GetParam().reply) {
    NewBackend().ReplyTo("get_user_online_gifts", GetParam().reply);
  } else {
    NewBackend().FailTo("get_user_online_gifts");
  }
  bool calledBack = false;
  page->GetOnlineGift([&] { calledBack = true; });
  // The first call is ShowWith's and the second the failing one. Waiting for the gifts to be gone
  // as well makes sure that the answer was handled, not only the request sent.
  ASSERT_TRUE(RunUntil([&] { return Calls("get_user_online_gifts") == 2 && !page->OnlineGift; }, 1.0));
  // Extra time in which a late callback would show itself.
  RunFor(0.2);
  EXPECT_FALSE(calledBack);
  // The hub is told that nothing can be claimed, although slot 2 still shows its claim button from
  // the last good fetch.
  EXPECT_FALSE(page->IsClaimAvailable());
  EXPECT_FALSE(page->Current());
  EXPECT_TRUE(ClaimedLook(1));
  EXPECT_TRUE(Claimable(2));
}

// "null" is readable JSON but no list. In the last case the JSON is well formed and only the start
// is no date, which is enough to reject the whole reply.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftFetchFailure,
    ::testing::Values(FailedFetchCase{"Unreachable", nullptr}, FailedFetchCase{"Empty", ""},
                      FailedFetchCase{"Null", "null"}, FailedFetchCase{"Malformed", "[{\"order\":"},
                      FailedFetchCase{"StartNoDate", R"([{"start_at":"soon","order":1}])"}),
    testing_support::CaseName());

// ---- the hub's questions ----

TEST_F(OnlineGiftPageTest, ClaimAvailableAndCurrentFollowTheClock) {
  EXPECT_FALSE(page->IsClaimAvailable()) << "before the first fetch";
  EXPECT_FALSE(page->Current());

  // A claimed gift, one not started, one counting 60 s from the start, a waiting one.
  NewBackend().ReplyTo("get_user_online_gifts",
                       ListJson({GiftJson(1, 0, kStart, 1), GiftJson(2, 1, "", 1), GiftJson(3, 1, kStart, 60),
                                 GiftJson(4, 2, kStart, 1)}));
  bool fetched = false;
  page->GetOnlineGift([&] { fetched = true; });
  ASSERT_TRUE(RunUntil([&] { return fetched; }, 1.0));
  // At the start moment itself none is due. Gift 2 has no start to count from, and gift 3 has its
  // full 60 s ahead.
  EXPECT_FALSE(page->IsClaimAvailable());
  ASSERT_TRUE(page->Current());
  EXPECT_EQ(page->Current()->order, 3);

  // Only the clock moves, without a new fetch, so both answers are worked out when asked. At
  // exactly 60 s gift 3 changes over: it becomes claimable and stops being the current one.
  secondsAfterStart = 60;  // the delay has passed exactly
  EXPECT_TRUE(page->IsClaimAvailable());
  EXPECT_FALSE(page->Current());
}

// ---- hiding, showing again and claiming ----

TEST_F(OnlineGiftPageTest, HidingStopsTheCountdownsAndShowingAgainRestartsFromTheNewRemainingTime) {
  ShowWith(ListJson({GiftJson(1, 1, kStart, 300)}));
  ASSERT_EQ(Countdown(1), "05:00");
  page->Hide();
  EXPECT_FALSE(page->IsShowContent());
  EXPECT_FALSE(Slot(1).IsCountingDown());

  // 100 s pass on the device clock while the page is hidden. 300 - 100 leaves 200 s, so the new
  // countdown starts at "03:20" and does not go on from "05:00".
  secondsAfterStart = 100;
  ShowWith(ListJson({GiftJson(1, 1, kStart, 300)}));
  EXPECT_TRUE(Slot(1).IsCountingDown());
  EXPECT_EQ(Countdown(1), "03:20");
}

TEST_F(OnlineGiftPageTest, ClaimShowsThePageAndFetchesAgain) {
  ShowWith(ListJson({GiftJson(1, 1, kStart, 1)}));
  // Hides the content directly, without Hide, so the claim itself has to bring the page back.
  page->content->SetActive(false);
  testing_support::FakeClient& backend = NewBackend();
  backend.ReplyTo("claim_user_online_gifts", ListJson({GiftJson(1, 0, kStart, 1)}));
  backend.ReplyTo("get_user_online_gifts",
                  ListJson({GiftJson(1, 0, kStart, 1), GiftJson(2, 1, kStart, 600)}));
  Slot(1).Claim();
  // One fetch from ShowWith and one after the claim. Slot 2 counts only once the second list is
  // drawn, since the first had no gift of order 2.
  ASSERT_TRUE(RunUntil([&] { return Calls("get_user_online_gifts") == 2 && Slot(2).IsCountingDown(); }, 1.0));
  // Index 0 of the new client's calls is the claim, so it goes out before the fetch.
  EXPECT_EQ(backend.rpcCalls().at(0).id, "claim_user_online_gifts");
  EXPECT_FALSE(backend.rpcCalls().at(0).payload) << "the claim names no gift";
  EXPECT_TRUE(page->IsShowContent());
  EXPECT_TRUE(ClaimedLook(1));
}

struct FailedClaimCase {
  const char* name;
  const char* reply;  // nullptr: unreachable
};
QV_PRINT_CASE(FailedClaimCase, c.name)

class GiftClaimFailure : public OnlineGiftPageTest, public ::testing::WithParamInterface<FailedClaimCase> {};

TEST_P(GiftClaimFailure, ChangesNothingAndShowsNothing) {
  ShowWith(ListJson({GiftJson(1, 1, kStart, 0)}));
  if (GetParam().reply) {
    NewBackend().ReplyTo("claim_user_online_gifts", GetParam().reply);
  } else {
    NewBackend().FailTo("claim_user_online_gifts");
  }
  Slot(1).Claim();
  ASSERT_TRUE(RunUntil([&] { return Calls("claim_user_online_gifts") == 1; }, 1.0));
  RunFor(0.5);
  // The one fetch is ShowWith's, so a failed claim does not fetch again. The 0.5 s before this
  // check gives a late one time to appear.
  EXPECT_EQ(Calls("get_user_online_gifts"), 1);
  EXPECT_TRUE(Claimable(1));
  MessageBox* box = UIHandler::Instance()->messageBoxPanel();
  EXPECT_TRUE(box == nullptr || !box->gameObject()->activeSelf());
}

// An empty list counts as a failed claim, just like an unreachable server, and so does an object
// where a list is expected.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftClaimFailure,
    ::testing::Values(FailedClaimCase{"Unreachable", nullptr}, FailedClaimCase{"EmptyList", "[]"},
                      FailedClaimCase{"Null", "null"}, FailedClaimCase{"NoList", R"({"order":1})"}),
    testing_support::CaseName());

}  // namespace
