// The upgrade popup's actions on the real scene: the upgrade spend and what each answer leaves,
// the skip popup's fee and its time-skip spend, a second press while a request runs, and a
// popup closed before the answer.
#include <gtest/gtest.h>

#include <string>

#include "city/TaskInfo.h"
#include "city/UpgradeTimeText.h"
#include "platform/engine/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/city/CityPopupFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_popup_test::CityPopupTest;
using city_scene_test::FixturePlayer;
using gateway_test::Outcome;
using QV::Building::UI_SkipPopup;

// Drives the upgrade and skip popups through scripted server answers and checks what each one
// leaves on the building, the buttons, the counters and the city box. A test scripts its replies,
// enters the city, opens a popup, presses, and then lets the scene run until calm before it reads
// anything. Both popups send the same request, spend_user_resource, and differ in the action
// inside the payload. The one answer table therefore serves both suites, with each suite deriving
// its expectations from whether the spend was accepted.
enum class Answer { Accepted, Refused, Unreachable };

struct AnswerCase {
  const char* name;
  Answer answer;
  // Empty for an unreachable server as well as for an accepted spend: of the three answers, a
  // refusal is the one that puts text in the box.
  const char* box;  // the city box after the answer
};
QV_PRINT_CASE(AnswerCase, c.name)

const AnswerCase kAnswers[] = {
    {"Accepted", Answer::Accepted, ""},
    {"Refused", Answer::Refused, "Notice / Not enough resources"},
    {"Unreachable", Answer::Unreachable, ""},
};

class ScriptsSpend {
 public:
  // Has to run before the press that sends the spend, since the reply must be in place when the
  // request goes out.
  static void Script(CityPopupTest& test, Answer answer) {
    if (answer == Answer::Accepted) test.Reply("spend_user_resource", city_popup_test::kSpent);
    if (answer == Answer::Refused) test.Reply("spend_user_resource", city_popup_test::kSpendRefused);
    if (answer == Answer::Unreachable) test.Script("spend_user_resource", Outcome::Unreachable);
  }
};

// ---- the upgrade ----

class UpgradeAnswers : public CityPopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(UpgradeAnswers, OnlyAnAcceptedSpendStartsTheTaskAndTurnsTheButtons) {
  const bool accepted = GetParam().answer == Answer::Accepted;
  ScriptsSpend::Script(*this, GetParam().answer);
  EnterWith(FixturePlayer());
  auto* mine = Mine("GOLD_MINE");
  auto* popup = OpenMine("GOLD_MINE");
  // A baseline, so that fetches made while entering and opening are not counted against the spend.
  const int fetches = CallsTo("get_user_building_info");

  ASSERT_TRUE(popup->upgradeButton->Press());
  RunUntilCalm();

  EXPECT_EQ(LastPayloadOf("spend_user_resource"),
            R"({"action":"UPGRADE","user_building_id":"ub-GOLD_MINE","building_code":"GOLD_MINE"})");
  EXPECT_EQ(mine->UpgradeTaskOnRunning() != nullptr, accepted);
  EXPECT_EQ(popup->upgradeButton->interactable, !accepted);
  EXPECT_EQ(ShownAt(popup, "Content/SkipButton"), accepted);
  if (accepted) {
    // The expected text is computed from the task's own remaining time, because frames have passed
    // since the press and a fixed string would depend on how many.
    EXPECT_EQ(SkipText(popup), QV::Building::SkipCountdownText(mine->UpgradeTaskOnRunning()->CrrDuration()));
  }
  // An accepted spend causes exactly one new read of the buildings, and a failed one causes none.
  EXPECT_EQ(CallsTo("get_user_building_info"), fetches + (accepted ? 1 : 0));
  EXPECT_EQ(Counter("Gold"), accepted ? "13,500" : "15,000");
  EXPECT_EQ(BoxText(), GetParam().box);
  // The overlay and the running flag must clear after all three answers. A flag left set after a
  // failure would block the next press.
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(popup->IsUpgrading());
}

INSTANTIATE_TEST_SUITE_P(Table, UpgradeAnswers, ::testing::ValuesIn(kAnswers), testing_support::CaseName());

TEST_F(CityPopupTest, ATemplesLevelUpSendsLvlupAndHandsTheBuildingTheLeaderShown) {
  Reply("spend_user_resource", city_popup_test::kSpent);
  auto players = FixturePlayer();
  // The record names its leader by id, which has to match the dragon handed over by SetDragons for
  // the temple to have one to show.
  players[4].user_dragon_id = "d-fire";
  EnterWith(players);
  SetDragons({city_popup_test::Dragon("d-fire", ::Element::Fire)});
  OpenTemple()->UpgradeClick();
  RunUntilCalm();
  EXPECT_EQ(LastPayloadOf("spend_user_resource"),
            R"({"action":"LVLUP","user_building_id":"ub-FIRE_TEMPLE","building_code":"FIRE_TEMPLE"})");
  // The leader picked goes to the building with the level-up.
  ASSERT_NE(TempleOf("FIRE_TEMPLE")->ChooseDragon, nullptr);
  EXPECT_EQ(TempleOf("FIRE_TEMPLE")->ChooseDragon->ID, "d-fire");
}

TEST_F(CityPopupTest, ASecondUpgradePressWhileTheSpendRunsSendsNothing) {
  Reply("spend_user_resource", city_popup_test::kSpent);
  // Holds the answer back for 2 seconds, which leaves a window for the second press; the 3-second
  // run below goes past it.
  client->DelayRepliesTo("spend_user_resource", 2.0);
  EnterWith(FixturePlayer());
  auto* popup = OpenMine("GOLD_MINE");
  ASSERT_TRUE(popup->upgradeButton->Press());
  Step();
  EXPECT_TRUE(popup->IsUpgrading());
  EXPECT_TRUE(OverlayShown());
  // Tries both ways in: through the button, and by calling the handler directly, which a disabled
  // button would not stop. The handler therefore needs its own check for a running spend.
  popup->upgradeButton->Press();
  popup->UpgradeClick();
  RunFor(3.0);
  RunUntilCalm();
  EXPECT_EQ(CallsTo("spend_user_resource"), 1);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(CityPopupTest, APopupClosedBeforeTheAnswerStaysClosedAndTheBuildingStillUpgrades) {
  Reply("spend_user_resource", city_popup_test::kSpent);
  client->DelayRepliesTo("spend_user_resource", 2.0);
  EnterWith(FixturePlayer());
  auto* popup = OpenMine("GOLD_MINE");
  popup->UpgradeClick();
  Step();
  // Hiding clears the popup's chosen building while the spend is still on its way. The task must
  // still reach the mine, so the code that handles the answer cannot depend on that choice being
  // set.
  popup->Hide();
  RunFor(3.0);
  RunUntilCalm();
  EXPECT_FALSE(popup->IsShowContent());
  EXPECT_EQ(popup->ChooseBuilding(), nullptr);
  EXPECT_NE(Mine("GOLD_MINE")->UpgradeTaskOnRunning(), nullptr);
}

TEST_F(CityPopupTest, AnEndedUpgradeRedrawsTheOpenPopupFromTheFreshRecord) {
  Reply("spend_user_resource", city_popup_test::kSpent);
  auto players = FixturePlayer();
  // A 3-second upgrade, short enough for the 4-second run below to pass its end.
  players[0].time_upgrade = 3;
  players[0].building_level = 2;
  EnterWith(players);
  auto* popup = OpenMine("GOLD_MINE");
  popup->UpgradeClick();
  RunUntilCalm();
  // Changed only after the spend and its own fetch have settled. Level 3 can then reach the popup
  // only through a later fetch, the one that follows the end of the task.
  players[0].building_level = 3;
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  RunFor(4.0);
  RunUntilCalm();
  EXPECT_EQ(TextAt(popup, "Content/Title"), "GOLD_MINE name\n<size=60%>Level 3 -> Level 4");
  EXPECT_TRUE(popup->upgradeButton->interactable);
}

// ---- the skip fee ----

struct SkipFeeCase {
  const char* name;
  // Seconds from the fake now to the end of the upgrade.
  long long endsIn;
  const char* divider;
  const char* buttonText;
  const char* info;
  // False in two different ways: the fee is more than the player holds, or the divider gives no
  // usable fee.
  bool canSkip;
};
QV_PRINT_CASE(SkipFeeCase, c.name)

class SkipPopupFee : public CityPopupTest, public ::testing::WithParamInterface<SkipFeeCase> {};

TEST_P(SkipPopupFee, IsFreeInTheLastTenMinutesAndWholeVyreBefore) {
  const SkipFeeCase& c = GetParam();
  // The second argument is the divider of the skip fee; the first belongs to the worker-2 fee and
  // plays no part here.
  Reply("get_building_info", city_popup_test::Table("2", c.divider));
  EnterWith(FixturePlayer());
  // The end set on the record in the frame the skip opens, so the time left is exact.
  Mine("GOLD_MINE")->UserBuildingData->NextUpgradeTime = engine::AddSeconds(city_test::CityFixture::Now(), c.endsIn);
  auto* popup = OpenMine("GOLD_MINE");
  popup->OnSkipClick();
  auto* skip = Root()->GetResourceZoneUI<UI_SkipPopup>();

  ASSERT_TRUE(skip->IsShowContent());
  EXPECT_EQ(TextAt(skip, "Content/SkipButton/Label"), c.buttonText);
  EXPECT_EQ(TextAt(skip, "Content/Info"), c.info);
  EXPECT_EQ(TextAt(skip, "Content/Question"), "Do you want to finish the upgrading of GOLD_MINE name?");
  EXPECT_EQ(skip->skipButton->interactable, c.canSkip);
  EXPECT_EQ(skip->ChooseBuilding(), static_cast<QV::Building::IBuilding*>(Mine("GOLD_MINE")));
}

// The fee is the hours left over the divider, rounded up: 3601 seconds is just over one hour, so
// it costs 2. Up to and including 600 seconds the skip is free whatever the divider of 4 would
// give. 400 hours cost 400, more than the 340 held, so the fee is shown but the button is off. A
// divider of 0 shows the free texts, yet the button stays off.
INSTANTIATE_TEST_SUITE_P(
    Table, SkipPopupFee,
    ::testing::Values(
        SkipFeeCase{"NineMinutesLeftIsFree", 540, "4", "Free skip", "You can skip for free!", true},
        SkipFeeCase{"TenMinutesLeftIsFree", 600, "4", "Free skip", "You can skip for free!", true},
        SkipFeeCase{"TwoHoursDividerOne", 7200, "1", "2 <sprite index=0>",
                    "Your skip fee will be 2 <sprite index=0> \n(Time remaining(hours)/1).", true},
        SkipFeeCase{"JustOverAnHourRoundsUp", 3601, "1", "2 <sprite index=0>",
                    "Your skip fee will be 2 <sprite index=0> \n(Time remaining(hours)/1).", true},
        SkipFeeCase{"MoreThanTheVyreHeld", 400 * 3600, "1", "400 <sprite index=0>",
                    "Your skip fee will be 400 <sprite index=0> \n(Time remaining(hours)/1).", false},
        SkipFeeCase{"ZeroDividerRefuses", 7200, "0", "Free skip", "You can skip for free!", false}),
    testing_support::CaseName());

TEST_F(CityPopupTest, TheSkipIsNotOpenedWhileTheUpgradesEndIsUnknown) {
  EnterWith(FixturePlayer());
  auto* popup = OpenMine("GOLD_MINE");
  // Between an accepted upgrade and the next fetch the record has no end yet.
  Mine("GOLD_MINE")->UpgradeTaskOnRunning(std::make_shared<QV::Building::TaskInfo>(60, city_test::CityFixture::Now()));
  // The click returns without opening anything, although a task is running, because there is no
  // end to work a fee out from.
  popup->OnSkipClick();
  EXPECT_FALSE(Root()->GetResourceZoneUI<UI_SkipPopup>()->IsShowContent());
  // Nor without a running task.
  Mine("GOLD_MINE")->UpgradeTaskOnRunning(nullptr);
  popup->OnSkipClick();
  EXPECT_FALSE(Root()->GetResourceZoneUI<UI_SkipPopup>()->IsShowContent());
}

TEST_F(CityPopupTest, ATemplesSkipAsksAboutItsAttackPowerWithItsOwnDivider) {
  auto players = FixturePlayer();
  // The question names this attack where a mine's question names the building.
  players[4].upgrade_attack_name = "Fire Fury";
  EnterWith(players);
  // Four hours over the divider of 3 is 1.33, rounded up to 2. Anything above three hours gives
  // the same fee, so the frames that pass before the click do not matter.
  players[4].next_upgrade_time = city_test::CityFixture::SecondsFromNow(4 * 3600);
  // The new end is set on the local list, and reaches the scene's records through this resync.
  Resync(players);
  SetDragons({});
  auto* popup = OpenTemple();
  popup->OnSkipClick();
  auto* skip = Root()->GetElementalUI<UI_SkipPopup>();
  ASSERT_TRUE(skip->IsShowContent());
  EXPECT_EQ(TextAt(skip, "Content/Question"), "Do you want to finish the upgrading of Fire Fury?");
  EXPECT_EQ(TextAt(skip, "Content/Info"), "Your skip fee will be 2 <sprite index=0> \n(Time remaining(hours)/3).");
}

// ---- the skip spend ----

class SkipAnswers : public CityPopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SkipAnswers, AnAcceptedSkipEndsTheUpgradeAndHidesTheRestLeaveItAsItWas) {
  const bool accepted = GetParam().answer == Answer::Accepted;
  ScriptsSpend::Script(*this, GetParam().answer);
  auto players = FixturePlayer();
  EnterWith(players);
  players[0].next_upgrade_time = city_test::CityFixture::SecondsFromNow(7200);
  Resync(players);
  auto* popup = OpenMine("GOLD_MINE");
  popup->OnSkipClick();
  auto* skip = Root()->GetResourceZoneUI<UI_SkipPopup>();
  // Keeps its own shared pointer, because the building lets go of the task once a skip is accepted
  // and the completion flag is still read afterwards.
  const auto task = Mine("GOLD_MINE")->UpgradeTaskOnRunning();
  ASSERT_NE(task, nullptr);
  // Taken after the resync, so that its fetch is already in the baseline.
  const int fetches = CallsTo("get_user_building_info");
  // A skip the server takes ends the upgrade there: the next fetch has no end.
  Reply("get_user_building_info", city_test::BuildingsReply(FixturePlayer()));

  ASSERT_TRUE(skip->skipButton->Press());
  RunUntilCalm();

  EXPECT_EQ(LastPayloadOf("spend_user_resource"),
            R"({"action":"TIMESKIP","user_building_id":"ub-GOLD_MINE","building_code":"GOLD_MINE"})");
  EXPECT_EQ(task->IsTaskCompleted(), accepted);
  EXPECT_EQ(Mine("GOLD_MINE")->UpgradeTaskOnRunning() == nullptr, accepted);
  EXPECT_EQ(skip->IsShowContent(), !accepted);
  // Holds for all three answers, so a refused or unreachable skip can be pressed again in the
  // popup that stayed open.
  EXPECT_EQ(skip->skipButton->interactable, true);
  EXPECT_EQ(CallsTo("get_user_building_info"), fetches + (accepted ? 1 : 0));
  EXPECT_EQ(Counter("Vyre"), accepted ? "330" : "340");
  EXPECT_EQ(BoxText(), GetParam().box);
  EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(Table, SkipAnswers, ::testing::ValuesIn(kAnswers), testing_support::CaseName());

TEST_F(CityPopupTest, ASecondSkipPressWhileTheSpendRunsSendsNothing) {
  Reply("spend_user_resource", city_popup_test::kSpent);
  client->DelayRepliesTo("spend_user_resource", 2.0);
  auto players = FixturePlayer();
  EnterWith(players);
  players[0].next_upgrade_time = city_test::CityFixture::SecondsFromNow(7200);
  Resync(players);
  OpenMine("GOLD_MINE")->OnSkipClick();
  auto* skip = Root()->GetResourceZoneUI<UI_SkipPopup>();
  // Calls the handler directly both times, so it is the skipping flag and not the button's state
  // that has to stop the second request.
  skip->SkipClick();
  Step();
  EXPECT_TRUE(skip->IsSkipping());
  skip->SkipClick();
  RunFor(3.0);
  RunUntilCalm();
  EXPECT_EQ(CallsTo("spend_user_resource"), 1);
  EXPECT_FALSE(skip->IsShowContent());
}

}  // namespace
