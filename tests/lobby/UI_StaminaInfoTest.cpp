// The stamina countdown of the top bar on a fake local clock that follows the virtual time:
// where a countdown starts for each stored period start, how it ticks, and what the refresh
// at the end of a period does with the stored start and the shown values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "lobby/UI_HUD.h"
#include "lobby/UI_StaminaInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "scenes/panels/HudBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace {

using engine::GameObject;
using engine::LocalDateTime;

// Ten minutes before midnight, so that periods cross into the next day.
constexpr LocalDateTime kStart{2026, 3, 1, 23, 50, 0};

// The tests store a period start in the player prefs, enable the stamina group, let virtual time
// run, and then read the countdown, the stored start and the number of hero fetches the fake
// client saw. This reply is what a successful refresh receives: with HeroReply(13) a shown stamina
// of 12 becomes 13. Only the stamina varies, and the other fields are not checked here.
std::string HeroReply(int stamina) {
  return R"({"hero_name":"Vael","level":7,"hero_type":"Elf","exp":340,"target_exp":800,"achieved_exp":2140,)"
         R"("stamina":)" +
         std::to_string(stamina) + "}";
}

// Everything the widget depends on is in place before the first Step: the fake client behind the
// connection, a session, and the fake clock. The client factory is shared by the whole process, so
// it has to be replaced before the connection is created and put back by the destructor.
class StaminaCountdown : public testing_support::EngineTest {
 protected:
  StaminaCountdown() {
    // Kept for the destructor. Without the restore, a later test would call a lambda that points
    // to a fixture already destroyed.
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->ExpireTime = 2000000000;
    // The session is assigned directly, so no test has to log in before a hero fetch.
    gateway->Session = session;
    hud = scenes::BuildHud(GameObject::Create("Canvas"))->GetComponent<UI_HUD>();
    bar = hud->m_staminaBar.Get();
    widget = bar->GetComponent<UI_StaminaInfo>();
    // The widget and SecondsAgo must use the same clock, or the remaining times in the tables
    // would not be exact.
    widget->localNow = [] { return Now(); };
    Step();
  }
  ~StaminaCountdown() override { BackendConnection::clientFactory() = savedFactory; }

  // The local clock: kStart plus the whole seconds of virtual time.
  static LocalDateTime Now() {
    // The cast drops the fraction: at 1.9 s of virtual time the clock reads 23:50:01. After 600 s
    // it passes midnight into 2 March.
    return engine::AddSeconds(kStart, static_cast<long long>(engine::Time::unscaledTime()));
  }
  // A negative count gives a time in the future, as the StartInTheFuture row uses.
  static LocalDateTime SecondsAgo(long long seconds) { return engine::AddSeconds(Now(), -seconds); }
  static std::string Text(const LocalDateTime& time) { return engine::Culture::ToStoredText(time); }

  // Shows the stamina group with this stamina, which enables the widget.
  void Enable(int stamina) {
    // The stamina is set first, because activating the group starts the countdown, and the stamina
    // decides whether there is one at all.
    HeroManager::Instance()->PlayerHero().Stamina = stamina;
    bar->SetActive(true);
  }
  // Writes the key past the widget, as if an earlier run had left it. It must be called before
  // Enable to affect where the countdown starts.
  void StoreStart(const LocalDateTime& start) {
    engine::PlayerPrefs::SetString(Constant::StaminaKey, engine::Culture::ToStoredText(start));
  }
  // The fallback text makes a missing key differ from any stored time.
  std::string StoredStart() const { return engine::PlayerPrefs::GetString(Constant::StaminaKey, "<none>"); }

  ui::Text* cooldown() const { return widget->staminaCooldownText.Get(); }
  // "mm:ss" of the countdown, or "<hidden>".
  std::string Countdown() const {
    if (!cooldown()->gameObject()->activeSelf()) return "<hidden>";
    const std::string& text = cooldown()->text;
    // The time comes last in the text, after the size tags, so the final five characters are
    // enough: "...<size=100%>28:48" gives "28:48". The length check keeps the unsigned subtraction
    // from wrapping on a shorter text.
    return text.size() < 5 ? text : text.substr(text.size() - 5);
  }
  std::string Stamina() const { return widget->staminaText->text; }
  // The count covers the whole test so far, so a later expectation of 1 means that no further
  // fetch was made.
  int HeroFetches() const {
    int count = 0;
    for (const auto& call : client->rpcCalls()) count += call.id == "get_user_heros" ? 1 : 0;
    return count;
  }

  // Created by its initializer before the constructor body runs, so the factory lambda has a
  // client to hand out. The tests queue replies on this same object.
  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  BackendConnection* gateway = nullptr;
  UI_HUD* hud = nullptr;
  GameObject* bar = nullptr;
  UI_StaminaInfo* widget = nullptr;
};

// ---- where a countdown starts ----

enum class Key { Deleted, Unchanged, Now };

// When neither storedAgo nor storedText is set, the key is absent before the widget starts.
struct StartCase {
  const char* name;
  int stamina;
  std::optional<long long> storedAgo;  // seconds before now of the stored start
  const char* storedText;              // a raw stored text instead, when set
  const char* countdown;
  Key key;
};
QV_PRINT_CASE(StartCase, c.name)

class StaminaCountdownStart : public StaminaCountdown, public testing::WithParamInterface<StartCase> {};

TEST_P(StaminaCountdownStart, StartsWhereTheStoredPeriodSays) {
  const StartCase& c = GetParam();
  if (c.storedAgo) StoreStart(SecondsAgo(*c.storedAgo));
  if (c.storedText != nullptr) engine::PlayerPrefs::SetString(Constant::StaminaKey, c.storedText);
  // Read before Enable, since enabling may delete or rewrite the key.
  const std::string before = StoredStart();
  Enable(c.stamina);

  EXPECT_EQ(Stamina(), std::to_string(c.stamina));
  EXPECT_EQ(widget->totalStaminaText->text, "50");
  EXPECT_EQ(Countdown(), c.countdown);
  switch (c.key) {
    case Key::Deleted:
      EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constant::StaminaKey));
      break;
    case Key::Unchanged:
      EXPECT_EQ(StoredStart(), before);
      break;
    case Key::Now:
      // No virtual time has passed since Enable, so the stored start must equal the present second
      // exactly.
      EXPECT_EQ(StoredStart(), Text(Now()));
      break;
  }
  EXPECT_EQ(HeroFetches(), 0) << "no period ended";
}

// A full period is 28:48, or 1728 s. A start 1000 s ago leaves 728 s, which is 12:08, and a start
// 100 s ahead gives 1828 s, which is 30:28, longer than a period. At exactly 1728 s the countdown
// shows 00:00 and nothing is fetched yet. An unreadable text is treated like a missing start.
INSTANTIATE_TEST_SUITE_P(
    Table, StaminaCountdownStart,
    testing::Values(StartCase{"Full", 50, 100, nullptr, "<hidden>", Key::Deleted},
                    StartCase{"AboveFull", 64, std::nullopt, nullptr, "<hidden>", Key::Deleted},
                    StartCase{"NoStoredStart", 12, std::nullopt, nullptr, "28:48", Key::Now},
                    StartCase{"StartedNow", 12, 0, nullptr, "28:48", Key::Unchanged},
                    StartCase{"Started1000sAgo", 12, 1000, nullptr, "12:08", Key::Unchanged},
                    StartCase{"StartedAPeriodAgo", 12, 1728, nullptr, "00:00", Key::Unchanged},
                    StartCase{"StartInTheFuture", 12, -100, nullptr, "30:28", Key::Unchanged},
                    StartCase{"UnreadableStart", 12, std::nullopt, "01.03.2026 23:50", "28:48", Key::Now}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(StaminaCountdown, TheCooldownTextCarriesItsSizeTags) {
  Enable(3);
  EXPECT_EQ(cooldown()->text, "<size=70%>+1 Stamina In\n<size=100%>28:48");
}

TEST_F(StaminaCountdown, APeriodThatEndedWhileClosedRefreshesAtOnceAndStartsANewOne) {
  client->ReplyTo("get_user_heros", HeroReply(21));
  // One second more than the period. With 1728 the widget would still show 00:00 and wait.
  StoreStart(SecondsAgo(1729));
  Enable(20);
  EXPECT_EQ(HeroFetches(), 1) << "refreshed at once";
  // Checked before any frame runs, so on this path the start moves as soon as the widget is
  // enabled. A refresh at the end of a running countdown differs: if it fails, the old start is
  // kept.
  EXPECT_EQ(StoredStart(), Text(Now())) << "the new period starts now";
  ASSERT_TRUE(RunUntil([&] { return Stamina() == "21"; }, 1.0));
  EXPECT_EQ(Countdown(), "28:48");
  EXPECT_EQ(StoredStart(), Text(Now()));
}

// ---- the countdown and its refresh ----

TEST_F(StaminaCountdown, CountsDownEachSecondAndRefreshesOneSecondAfterZero) {
  client->ReplyTo("get_user_heros", HeroReply(13));
  // 1728 - 1726 leaves two seconds, so 00:00 is reached after two ticks and the fetch falls on the
  // third.
  StoreStart(SecondsAgo(1726));
  Enable(12);
  EXPECT_EQ(Countdown(), "00:02");
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "00:01");
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "00:00");
  EXPECT_EQ(HeroFetches(), 0);
  RunFor(1.0);
  EXPECT_EQ(HeroFetches(), 1) << "one second after 00:00";
  ASSERT_TRUE(RunUntil([&] { return Stamina() == "13"; }, 1.0));
  EXPECT_EQ(Countdown(), "28:48") << "a fresh full period";
  EXPECT_EQ(StoredStart(), Text(Now()));
  // One more second shows that the new countdown is running and that the refresh was not repeated.
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "28:47");
  EXPECT_EQ(HeroFetches(), 1);
}

// Frames that do not divide a second: each tick is due on a whole second from the start, so
// a minute of such frames takes a minute off the countdown (one-second waits, each ending on
// the first frame past its second, took 50 s off with frames of 0.3 s).
struct FrameCase {
  const char* name;
  double frame;
};
QV_PRINT_CASE(FrameCase, c.name)
class StaminaCountdownFrames : public StaminaCountdown, public testing::WithParamInterface<FrameCase> {};

TEST_P(StaminaCountdownFrames, AMinuteOfFramesTakesAMinuteOff) {
  Enable(12);
  ASSERT_EQ(Countdown(), "28:48");
  // The extra tenth makes sure the sixtieth tick is reached even if the frame lengths add up to
  // slightly less than a minute.
  RunFor(60.1, GetParam().frame);
  EXPECT_EQ(Countdown(), "27:48");
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, StaminaCountdownFrames,
                         testing::Values(FrameCase{"SixtyAFrameSecond", 1.0 / 60}, FrameCase{"ThreeTenths", 0.3},
                                         FrameCase{"SevenTenths", 0.7}),
                         testing_support::CaseName());

TEST_F(StaminaCountdown, AWholePeriodOnTheClockEndsInOneRefresh) {
  client->ReplyTo("get_user_heros", HeroReply(13));
  Enable(12);
  // A quarter second is exact in binary, so 6912 frames add up to 1728 s without rounding drift.
  // The clock then reads 00:18:48 on the next day.
  RunFor(1728.0, 0.25);
  EXPECT_EQ(Countdown(), "00:00");
  EXPECT_EQ(HeroFetches(), 0);
  RunFor(1.0, 0.25);
  EXPECT_EQ(HeroFetches(), 1);
  ASSERT_TRUE(RunUntil([&] { return Stamina() == "13"; }, 1.0));
  EXPECT_EQ(StoredStart(), Text(Now())) << "the next period starts at the refresh, the next day";
  EXPECT_EQ(Countdown(), "28:48");
}

TEST_F(StaminaCountdown, ARefreshThatFillsTheStaminaHidesTheCountdown) {
  client->ReplyTo("get_user_heros", HeroReply(50));
  // Exactly one period ago: the countdown opens at 00:00 and the refresh follows one second later.
  StoreStart(SecondsAgo(1728));
  Enable(49);
  RunFor(1.0);
  ASSERT_TRUE(RunUntil([&] { return Stamina() == "50"; }, 1.0));
  EXPECT_EQ(Countdown(), "<hidden>");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constant::StaminaKey));
}

TEST_F(StaminaCountdown, AFailedRefreshStallsAtZeroUntilTheAppResumes) {
  // The answers are used in the order they are queued, so the first fetch fails and the second
  // gets 14.
  client->FailTo("get_user_heros");
  client->ReplyTo("get_user_heros", HeroReply(14));  // for the second fetch
  // Held as a fixed time, because SecondsAgo(1728) would give a later one once the clock has
  // moved.
  const LocalDateTime start = SecondsAgo(1728);
  StoreStart(start);
  Enable(12);
  RunFor(1.0);
  EXPECT_EQ(HeroFetches(), 1);
  RunFor(5.0);
  EXPECT_EQ(Countdown(), "00:00") << "stalled";
  EXPECT_EQ(HeroFetches(), 1) << "no retry while stalled";
  EXPECT_EQ(StoredStart(), Text(start)) << "the period start is kept";

  // The resume calculates from the stored start again. That start is now 1734 s old, past the 1728
  // s period, so the fetch happens without waiting for a tick.
  engine::Application::SetPause(true);
  engine::Application::SetPause(false);
  EXPECT_EQ(HeroFetches(), 2) << "the resume finds the period ended and refreshes at once";
  ASSERT_TRUE(RunUntil([&] { return Stamina() == "14"; }, 1.0));
  EXPECT_EQ(Countdown(), "28:48");
}

TEST_F(StaminaCountdown, APauseStopsTheCountdownAndAResumeRestartsItFromTheStoredStart) {
  Enable(12);
  RunFor(2.0, 0.25);
  EXPECT_EQ(Countdown(), "28:46");
  engine::Application::SetPause(true);
  EXPECT_TRUE(LogContains("Pause Status: True"));
  RunFor(10.0, 0.25);
  EXPECT_EQ(Countdown(), "28:46") << "stopped while paused";
  engine::Application::SetPause(false);
  EXPECT_TRUE(LogContains("Pause Status: False"));
  // Twelve seconds have passed since the start, two running and ten paused: 28:48 less 12 s is
  // 28:36.
  EXPECT_EQ(Countdown(), "28:36") << "the stored start counts the paused time";
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "28:35");
}

TEST_F(StaminaCountdown, HidingTheGroupStopsTheCountdownAndShowingItAgainResumesIt) {
  client->ReplyTo("get_user_heros", HeroReply(13));
  // Eight seconds are left when the group is hidden, and the 20 s that follow take the start to
  // 1740 s ago, past the end of the period.
  StoreStart(SecondsAgo(1720));
  Enable(12);
  hud->Hide();
  RunFor(20.0);
  EXPECT_EQ(HeroFetches(), 0) << "no routine runs while hidden";
  bar->SetActive(true);
  EXPECT_EQ(HeroFetches(), 1) << "the period ended while hidden";
}

TEST_F(StaminaCountdown, RepeatedStartsKeepOneCountdown) {
  Enable(12);
  engine::Application::SetPause(false);  // already running: nobody is told
  // Each call may start the countdown again, but it has to replace the running one. A leftover
  // routine would raise the pending count checked below above 1.
  widget->SpendStamina();
  widget->SpendStamina();
  RunFor(3.0, 0.25);
  EXPECT_EQ(Countdown(), "28:45");
  EXPECT_EQ(engine().pendingRoutineCount(), 1);
}

}  // namespace
