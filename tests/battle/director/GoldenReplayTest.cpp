// Golden replays: a campaign battle and an arena battle, stored as the server sent them
// (tools/devserver/fixtures/battles/), played by the director on the virtual clock to the
// result. Between them they hold every dispatch row on every side, kills, a dodge, crits, a heal
// and buffs on all allies. The recorder keeps every change a player would see, so the same
// battle at another speed, with a pause, or skipped can be compared with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "backend/records/StoredBattle.h"
#include "battle/director/StoreBattle.h"
#include "frame/DragonDefine.h"
#include "platform/json/JsonUtility.h"
#include "scenes/BattleFieldBuilder.h"
#include "tests/battle/director/SkillFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

constexpr std::int64_t kScaledFrameNs = 20'000'000;  // every speed steps the same scaled frames

StoredBattle ReadStoredBattle(const std::string& name) {
  std::ifstream file(std::string(QV_DEVSERVER_FIXTURES) + "/battles/" + name);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::optional<StoredBattle> stored = json::JsonUtility::FromJson<StoredBattle>(text);
  EXPECT_TRUE(stored) << name;
  return stored.value_or(StoredBattle{});
}

class GoldenReplay : public SkillFieldTest {
 protected:
  // The stored battle in the holders and the scene built at this speed; the field is set up.
  void Open(const std::string& file, int speed) {
    stored = ReadStoredBattle(file);
    battle::StoreBattle(stored);
    factor = speed;
    DragonDefine::SetSpeedUp(speed);
    engine::Time::SetTimeScale(static_cast<float>(speed));
    if (screen == nullptr) {
      BuildBattle();
    } else {
      // A second replay in the same test: a new field and screen under the same panel registry.
      battleField = scenes::BuildBattleField();
      director = battleField->GetComponent<BattleTeamManager>();
      screen = scenes::BuildBattleScreen(canvas->gameObject(), battleField->Find("Content"))
                   ->GetComponent<BattleTeamUI>();
    }
    shake = engine::GameObject::Create("Shake")->AddComponent<::CameraShake>();
    shake->SetEnabled(false);
    director->m_shakingObject = shake;
    Begin();
    Frames(BattleTeamManager::kShowDelaySeconds + 0.04);
    for (const StoredUnit& unit : stored.Dragons) WatchUnit<Dragon>(unit.ID, director->FindDragonWithID(unit.ID));
    for (const StoredUnit& unit : stored.Monsters) WatchUnit<Monster>(unit.ID, director->FindMonsterWithID(unit.ID));
    for (const StoredUnit& unit : stored.Enemies)
      WatchUnit<DragonEnemy>(unit.ID, director->FindDragonEnemyWithID(unit.ID));
    rec.Watch("result", [this] { return screen->IsResultShown() ? "shown" : ""; });
    rec.Watch("turns", [this] { return std::to_string(TurnsLeft()); });
    rec.Watch("effects", [] { return std::to_string(LiveEffects()); });
    rec.Watch("shake", [this] { return shake->enabled() ? "on" : "off"; });
  }
  // The field and screen gone, so the next Open builds a battle of its own.
  void Close() {
    engine::Destroy(battleField);
    engine::Destroy(screen->gameObject());
    Step();
    rec = EventRecorder{};
  }
  // Frames of the same scaled length at every speed.
  void Frames(double scaledSeconds) {
    const std::int64_t realFrameNs = kScaledFrameNs / factor;
    const auto frames = static_cast<int>(scaledSeconds * 1e9 / static_cast<double>(kScaledFrameNs) + 0.5);
    for (int i = 0; i < frames; ++i) {
      StepFrames(1, realFrameNs);
      rec.Sample();
    }
  }
  void PlayToTheResult() {
    for (int i = 0; i < 200 * 50 && !screen->IsResultShown(); ++i) Frames(0.02);
    Frames(0.5);
  }

  template <class View>
  void WatchUnit(const std::string& id, engine::GameObject* slot) {
    ASSERT_NE(slot, nullptr) << id;
    View* view = slot->GetComponent<View>();
    rec.Watch("hp " + id, [view] { return BattleTeamManager::DamageTextOf(view->CurrentHP()); });
    rec.Watch("text " + id, [view] { return TextOver(view); });
    rec.Watch("alive " + id, [slot] { return slot->activeSelf() ? "yes" : "no"; });
    rec.Watch("item " + id, [this, id] { return TurnOrderShows(id) ? "shown" : "hidden"; });
  }

  StoredBattle stored;
  int factor = 1;
};

struct FinalCase {
  const char* name;
  std::string file;
  std::map<std::string, std::string> hp;  // by unit id; "max" for a full bar
  std::vector<std::string> dead;
};
QV_PRINT_CASE(FinalCase, c.name)

class GoldenFinalState : public GoldenReplay, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(GoldenFinalState, TheReplayEndsInTheServersStateWithTheResultShownOnce) {
  const FinalCase& c = GetParam();
  Open(c.file, 1);
  PlayToTheResult();
  for (const auto& [id, hp] : c.hp) EXPECT_EQ(rec.Last("hp " + id), hp) << id;
  for (const StoredUnit& unit : stored.Dragons) {
    const bool dead = std::find(c.dead.begin(), c.dead.end(), unit.ID) != c.dead.end();
    EXPECT_EQ(rec.Last("alive " + unit.ID), dead ? "no" : "yes") << unit.ID;
  }
  for (const std::string& id : c.dead) {
    EXPECT_EQ(rec.Last("alive " + id), "no") << id;
    EXPECT_EQ(rec.Last("item " + id), "hidden") << id << " left the turn-order bar";
  }
  EXPECT_EQ(Values("result"), std::vector<std::string>{"shown"}) << "shown once";
  EXPECT_EQ(TurnsLeft(), 0u);
  EXPECT_EQ(LiveEffects(), 0u) << "no skill effect left alive";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Every kind of text came up on the way.
  std::vector<std::string> texts;
  for (const auto& event : rec.events())
    if (event.watch.rfind("text ", 0) == 0) texts.push_back(event.value);
  for (const std::string& kind : {std::string("Evade"), std::string("Crit  ")}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(kind, 0) == 0; }))
        << kind;
  }
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("+ 50 HP", 0) == 0 || t.rfind("+ 100 HP", 0) == 0; }))
      << "a heal's text";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoldenFinalState,
    ::testing::Values(FinalCase{"campaign",
                                "campaign-battle.json",
                                {{"d-1001", "950"}, {"d-1002", "700"}, {"m-wc1-01", "0"}, {"m-wc1-02", "600"}},
                                {"m-wc1-01"}},
                      FinalCase{"arena",
                                "arena-battle.json",
                                {{"d-1001", "700"}, {"d-1002", "700"}, {"e-01", "0"}, {"e-02", "800"}},
                                {"e-01"}}),
    testing_support::CaseName());

// The events a player sees, without the camera shake (one of its delays runs on real time).
std::vector<EventRecorder::Event> SeenEvents(const EventRecorder& rec) {
  std::vector<EventRecorder::Event> shown;
  for (const auto& event : rec.events())
    if (event.watch != "shake") shown.push_back(event);
  return shown;
}

TEST_F(GoldenReplay, AtSpeedTwoAndFourTheSameEventsComeAtTheSameScaledTimesInAFractionOfTheRealTime) {
  Open("campaign-battle.json", 1);
  PlayToTheResult();
  const std::vector<EventRecorder::Event> reference = SeenEvents(rec);
  const std::int64_t referenceStart = startNs;
  ASSERT_GT(reference.size(), 40u);
  for (int speed : {2, 4}) {
    SCOPED_TRACE(speed);
    Close();
    Open("campaign-battle.json", speed);
    PlayToTheResult();
    const std::vector<EventRecorder::Event> events = SeenEvents(rec);
    ASSERT_EQ(events.size(), reference.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& got = events[i];
      const auto& want = reference[i];
      ASSERT_EQ(got.watch + "=" + got.value, want.watch + "=" + want.value) << "event " << i;
      EXPECT_EQ(got.scaledNs - startNs, want.scaledNs - referenceStart) << got.watch << " at event " << i;
      // The result sets time scale 1; everything before it ran at the speed.
      if (got.watch != "result") {
        EXPECT_NEAR(static_cast<double>(got.unscaledNs - startUnscaledNs),
                    static_cast<double>(got.scaledNs - startNs) / speed, 1e3)
            << got.watch << " at event " << i;
      }
    }
  }
}

TEST_F(GoldenReplay, APauseShiftsTheLaterEventsByItsLengthOnTheRealClockOnly) {
  Open("campaign-battle.json", 1);
  PlayToTheResult();
  const std::vector<EventRecorder::Event> reference = SeenEvents(rec);
  const std::int64_t refScaled = startNs, refUnscaled = startUnscaledNs;
  Close();
  Open("campaign-battle.json", 1);
  // Into the first melee: the intro, the wait before the first step, the dispatch, half the move.
  Frames(battle_screen_test::kIntroNs / 1e9 + 2.3);
  const std::int64_t pausedAtUnscaled = engine::Time::unscaledTimeNs();
  screen->OnPauseButtonClick();
  constexpr double kPauseSeconds = 3;
  Frames(kPauseSeconds);
  screen->OnPauseButtonClick();
  PlayToTheResult();
  const std::vector<EventRecorder::Event> events = SeenEvents(rec);
  ASSERT_EQ(events.size(), reference.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const auto& got = events[i];
    const auto& want = reference[i];
    ASSERT_EQ(got.watch + "=" + got.value, want.watch + "=" + want.value) << "event " << i;
    EXPECT_EQ(got.scaledNs - startNs, want.scaledNs - refScaled) << got.watch << " at event " << i;
    const std::int64_t shift = got.unscaledNs > pausedAtUnscaled ? static_cast<std::int64_t>(kPauseSeconds * 1e9) : 0;
    EXPECT_EQ(got.unscaledNs - startUnscaledNs, want.unscaledNs - refUnscaled + shift)
        << got.watch << " at event " << i;
  }
}

struct SkipCase {
  const char* name;
  double afterIntroSeconds;  // from the intro's end; < 0: once a skill effect has been alive 0.3 s
};
QV_PRINT_CASE(SkipCase, c.name)

class GoldenSkip : public GoldenReplay, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(GoldenSkip, SkipShowsTheResultOnceAtOnceAndNoEffectOfTheSkippedActionRunsLater) {
  const SkipCase& c = GetParam();
  Open("campaign-battle.json", 1);
  Frames(battle_screen_test::kIntroNs / 1e9);
  if (c.afterIntroSeconds >= 0) {
    Frames(c.afterIntroSeconds);
  } else {
    for (int i = 0; i < 3000 && LiveEffects() == 0; ++i) Frames(0.02);
    ASSERT_GT(LiveEffects(), 0u);
    Frames(0.3);
  }
  ASSERT_FALSE(screen->IsResultShown());
  screen->OnSkipButtonClick();
  EXPECT_TRUE(screen->IsResultShown()) << "at once";
  EXPECT_EQ(TurnsLeft(), 0u);
  const std::size_t before = rec.events().size();
  Frames(12);
  EXPECT_EQ(Values("result"), std::vector<std::string>{"shown"}) << "shown once";
  EXPECT_EQ(LiveEffects(), 0u);
  for (std::size_t i = before; i < rec.events().size(); ++i) {
    const auto& event = rec.events()[i];
    if (event.watch == "effects") {
      EXPECT_EQ(event.value, "0") << "an effect came alive after the skip";
    }
  }
  EXPECT_EQ(rec.Last("effects"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoldenSkip,
    ::testing::Values(SkipCase{"before_the_first_turn", 0.5},
                      SkipCase{"in_the_second_before_a_dispatch", BattleTeamManager::kStartDelaySeconds + 0.5},
                      SkipCase{"during_a_melee", BattleTeamManager::kStartDelaySeconds +
                                                     BattleTeamManager::kDispatchDelaySeconds + 0.6},
                      SkipCase{"during_a_skill_effect", -1}),
    testing_support::CaseName());

}  // namespace
}  // namespace director_test
