// The HP bar over a unit: what it shows for an HP pair, its icons, where it floats over its
// unit (the rig's height plus the offset of the unit's kind), and how it follows the unit's
// activity 0.2 s of real time late, also while the battle is paused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/ui/HealthBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using testing_support::BattleField;
using testing_support::kRigBodyHeight;

// Nanoseconds in a millisecond: the frame helpers count in nanoseconds, so 200 * kMs is
// 200,000,000 ns or 0.2 s.
constexpr std::int64_t kMs = 1'000'000;

// Puts one bar on the battle field for each test. The bar is made by a member initializer, after
// the BattleField base is built and before a test body runs, so the tests use it without a null
// check. The helpers read the widgets again at every call; a value kept from before a Step would
// miss what that frame changed.
class HealthBarTest : public BattleField {
 protected:
  HealthBar* bar = AddHealthBar();
  bool Shown() const { return bar->m_content->activeSelf(); }
  std::string Number() const { return bar->m_text->text; }
  float Fill() const { return bar->sliderHP->fillAmount(); }
};

// ---- the HP pair ----

struct HpCase {
  // The name becomes part of the test's name, so it has to be unique in its table and made of
  // letters, digits or underscores.
  const char* name;
  float total, current;
  const char* number;
  // Expected end state of the fill, as a share of the bar from 0 to 1. It comes from the uncut HP:
  // 99.9 of 1000 prints "99" but fills 0.0999.
  float fill;
};
QV_PRINT_CASE(HpCase, c.name)

class HealthBarHp : public HealthBarTest, public ::testing::WithParamInterface<HpCase> {};

// The number changes inside SetHPData, while the fill needs a second to arrive, so the two are
// checked at different times. The current HP is capped by the maximum before anything is drawn:
// 1200 of 1000 prints "1000" and fills 1.0.
TEST_P(HealthBarHp, ShowsTheNumberCutTowardZeroAndFillsOverOneSecond) {
  const HpCase& c = GetParam();
  bar->SetHPData(c.total, c.current);
  EXPECT_EQ(Number(), c.number);
  // Holds for the odd maxima too: 50 HP of 0 is capped to 0, and 50 of -10 to -10.
  EXPECT_LE(bar->m_currentHP, bar->m_totalHP);
  // Stops one frame short of the full second, so that the Step below is the very frame in which
  // the fill has to arrive.
  StepFrames(FramesToReach(1'000 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  // A bar that ends empty is at 0 all the way, and 0 < 0 would fail, so only rows with a fill
  // above zero can show that it is still moving.
  if (c.fill > 0) {
    EXPECT_LT(Fill(), c.fill) << "still moving up from the kit's empty bar";
  }
  Step();
  EXPECT_FLOAT_EQ(Fill(), c.fill) << "there after 1 s";
}

// The last two rows guard the division. A maximum of 0 must not divide by zero, and -10 of -10
// would come out as a full bar if the share were taken without looking at the sign; both have to
// end at 0.
INSTANTIATE_TEST_SUITE_P(Table, HealthBarHp,
                         ::testing::Values(HpCase{"AboveTheMaximumIsAFullBar", 1000, 1200, "1000", 1.0f},
                                           HpCase{"AFractionIsCut", 1000, 99.9f, "99", 0.0999f},
                                           HpCase{"Half", 1150, 575, "575", 0.5f},
                                           HpCase{"NoHpLeftIsEmpty", 1000, 0, "0", 0.0f},
                                           HpCase{"AMaximumOfZeroIsEmpty", 0, 50, "0", 0.0f},
                                           HpCase{"ANegativeMaximumIsEmpty", -10, 50, "-10", 0.0f}),
                         testing_support::CaseName());

// At speed 2 the one-second move is over after 500 ms of real time, with the fill at 250 / 1000 =
// 0.25. The lag of showing and hiding, tested further down, runs on real time instead, so the two
// clocks must not be merged.
TEST_F(HealthBarTest, TheFillMovesOnBattleTime) {
  engine::Time::SetTimeScale(2);
  bar->SetHPData(1000, 250);
  StepFrames(FramesToReach(500 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_FLOAT_EQ(Fill(), 0.25f) << "1 s of battle time at speed 2";
}

// ---- icons ----

struct IconCase {
  const char* name;
  DragonClass unitClass;
  Element element;
  const char* classSprite;
  const char* elementSprite;
};
QV_PRINT_CASE(IconCase, c.name)

class HealthBarIcons : public HealthBarTest, public ::testing::WithParamInterface<IconCase> {};

// Class and element are looked up separately. The five rows use each class and each element once,
// which covers both lookups without running every pair.
TEST_P(HealthBarIcons, ClassAndElementPickTheirSprites) {
  const IconCase& c = GetParam();
  bar->SetElementClass(c.unitClass, c.element);
  EXPECT_EQ(bar->m_class->sprite.name, c.classSprite);
  EXPECT_EQ(bar->m_element->sprite.name, c.elementSprite);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HealthBarIcons,
    ::testing::Values(
        IconCase{"TankerFire", DragonClass::Tanker, Element::Fire, "class_tank", "element_fire"},
        IconCase{"SupportEarth", DragonClass::SP, Element::Earth, "class_support", "element_earth"},
        IconCase{"WarriorThunder", DragonClass::Warrior, Element::Thunder, "class_warrior",
                 "element_thunder"},
        IconCase{"RangerWater", DragonClass::Ranger, Element::Water, "class_ranger", "element_water"},
        IconCase{"MageWood", DragonClass::Mage, Element::Wood, "class_mage", "element_wood"}),
    testing_support::CaseName());

// ---- following the unit ----

struct HeightCase {
  const char* name;
  int kind;  // 0 player dragon, 1 enemy dragon, 2 monster
  // World units added to the rig's height: 0.2 for a player dragon, 0.5 for an enemy dragon or a
  // monster.
  float offset;
};
QV_PRINT_CASE(HeightCase, c.name)

class HealthBarHeight : public HealthBarTest, public ::testing::WithParamInterface<HeightCase> {};

// Binds the bar through the unit's own SetHealthBar, not through SetTarget, because the offset
// depends on which of the three unit classes does the binding. The height stays 0 until 0.1 s of
// real time has passed and is then the rig's height plus that offset.
TEST_P(HealthBarHeight, FloatsOverTheRigByTheOffsetOfItsKindMeasuredAfterATenthOfRealTime) {
  const HeightCase& c = GetParam();
  const testing_support::UnitSpec spec{.at = {2, -1, 0}};
  engine::GameObject* unit = c.kind == 0   ? AddDragon(spec)->gameObject()
                             : c.kind == 1 ? AddDragonEnemy(spec)->gameObject()
                                           : AddMonster(spec)->gameObject();
  engine::Time::SetTimeScale(0);  // measured on real time: a paused battle measures too
  // Gives the new unit a frame of its own before the bar is bound, so the tenth of a second is
  // counted from the binding alone.
  Step();
  if (c.kind == 0) {
    unit->GetComponent<Dragon>()->SetHealthBar(bar);
  } else if (c.kind == 1) {
    unit->GetComponent<DragonEnemy>()->SetHealthBar(bar);
  } else {
    unit->GetComponent<Monster>()->SetHealthBar(bar);
  }
  ASSERT_TRUE(bar->IsHaveTarget());
  StepFrames(FramesToReach(100 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_EQ(bar->m_height, 0) << "not measured yet";
  Step();
  EXPECT_FLOAT_EQ(bar->m_height, kRigBodyHeight + c.offset);
  // One more frame, so that the position is read after a frame that began with the measured
  // height.
  Step();
  const engine::Vector2 expected = CanvasPointOf({2, -1 + kRigBodyHeight + c.offset, 0});
  EXPECT_NEAR(bar->m_rect->anchoredPosition.x, expected.x, 1e-3);
  EXPECT_NEAR(bar->m_rect->anchoredPosition.y, expected.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, HealthBarHeight,
                         ::testing::Values(HeightCase{"PlayerDragon", 0, 0.2f},
                                           HeightCase{"EnemyDragon", 1, 0.5f},
                                           HeightCase{"Monster", 2, 0.5f}),
                         testing_support::CaseName());

// The target is a bare object bound without a rig. Its height is therefore read back from the bar
// rather than assumed, and only the following is tested: a single Step after each move is enough,
// so the position has no lag, unlike the showing and hiding.
TEST_F(HealthBarTest, FollowsItsUnitEveryFrame) {
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  bar->SetTarget(unit, nullptr);
  RunFor(0.2);
  for (const engine::Vector3 at : {engine::Vector3{-3, 1, 0}, engine::Vector3{4.5f, -2, 0}}) {
    unit->transform().SetLocalPosition(at);
    Step();
    const engine::Vector2 expected = CanvasPointOf({at.x, at.y + bar->m_height, 0});
    EXPECT_NEAR(bar->m_rect->anchoredPosition.x, expected.x, 1e-3);
    EXPECT_NEAR(bar->m_rect->anchoredPosition.y, expected.y, 1e-3);
  }
}

// ---- showing and hiding with the unit ----

struct LagCase {
  const char* name;
  float timeScale;
  std::int64_t frameNs;
};
QV_PRINT_CASE(LagCase, c.name)

class HealthBarLag : public HealthBarTest, public ::testing::WithParamInterface<LagCase> {
 protected:
  // Frames of the case until `ms` of real time have passed since the last step.
  int FramesFor(int ms) const { return FramesToReach(ms * kMs, GetParam().frameNs); }
  void Frames(int count) { StepFrames(count, GetParam().frameNs); }
};

// Each change is checked on both sides of its edge: one frame before 0.2 s the old state must
// still be there, and the next frame must bring the new one. With frames of 75 ms that is two
// frames (150 ms) and then the third (225 ms).
TEST_P(HealthBarLag, ShowsAndHidesInTheFrameThatReachesTwoTenthsOfASecondAfterTheUnitChanged) {
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  Step();
  EXPECT_FALSE(Shown()) << "hidden from its first frame";
  // Set after the first frame and before the binding, so the whole lag runs under the scale of the
  // case. At scale 0 battle time stands still and the bar must still appear and vanish.
  engine::Time::SetTimeScale(GetParam().timeScale);

  bar->SetTarget(unit, nullptr);
  Frames(FramesFor(200) - 1);
  EXPECT_FALSE(Shown());
  Frames(1);
  EXPECT_TRUE(Shown()) << "0.2 s after binding";

  unit->SetActive(false);
  Frames(FramesFor(200) - 1);
  EXPECT_TRUE(Shown()) << "the bar lags the unit";
  Frames(1);
  EXPECT_FALSE(Shown()) << "a dead unit loses its bar within 0.2 s";

  unit->SetActive(true);
  Frames(FramesFor(200));
  EXPECT_TRUE(Shown());
}

INSTANTIATE_TEST_SUITE_P(Table, HealthBarLag,
                         ::testing::Values(LagCase{"At60Fps", 1, BattleField::kStepFrameNs},
                                           LagCase{"At60FpsSpeed4", 4, BattleField::kStepFrameNs},
                                           LagCase{"At60FpsPaused", 0, BattleField::kStepFrameNs},
                                           LagCase{"CoarseFramesPaused", 0, 75 * kMs},
                                           LagCase{"OnTheWallClock", 1, BattleField::kWallClockFrameNs}),
                         testing_support::CaseName());

// The unit is away for 0.15 s, less than the 0.2 s lag. The 30 frames after its return are checked
// one by one, because a hide still pending from the absence would show in only some of them.
TEST_F(HealthBarTest, AUnitAwayForLessThanTheLagKeepsItsBar) {
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  bar->SetTarget(unit, nullptr);
  RunFor(0.25);
  ASSERT_TRUE(Shown());
  unit->SetActive(false);
  RunFor(0.15);
  unit->SetActive(true);
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_TRUE(Shown()) << "frame " << frame;
  }
}

// Without a target the bar must not appear on its own; one second is five times the lag, so a late
// show would be caught.
TEST_F(HealthBarTest, AFreeBarStaysHidden) {
  RunFor(1.0);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(bar->IsHaveTarget());
}

// Nobody unbinds the bar here, so it is left with a target that no longer exists. It has to treat
// that like an inactive unit and hide within the same lag, not read from the object.
TEST_F(HealthBarTest, AUnitDestroyedWithItsBarBoundHidesTheBar) {
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  bar->SetTarget(unit, nullptr);
  RunFor(0.25);
  ASSERT_TRUE(Shown());
  engine::Destroy(unit);
  RunFor(0.25);
  EXPECT_FALSE(Shown());
}

}  // namespace
