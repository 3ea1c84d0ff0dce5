// A unit's avatar on the turn-order bar: where a turn moves it, and what happens when it
// reaches the end of the bar (it shrinks away, hands its avatar to the "next to act" image
// and names the unit), on battle time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/ui/SliderSpeedItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/ScreenKit.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using testing_support::BattleField;

constexpr std::int64_t kMs = 1'000'000;

// One item on the turn-order bar, the image that receives its avatar, and a record of every name
// and speed raised. The item comes from a member initializer and so exists before the constructor
// body names it. The image starts without a sprite, which is how the tests see whether an avatar
// was handed over.
class SliderSpeedItemTest : public BattleField {
 protected:
  SliderSpeedItemTest() {
    selected = scenes::kit::AddImage("NextToAct", canvas->gameObject(), "", {64, 64});
    item->SetTargetID("dragon-7");
    item->SetTargetName("Ember");
    listener = SliderSpeedItem::onNameSpeedValueChange.AddListener(
        [this](std::string name, float speed) { raised.emplace_back(std::move(name), speed); });
  }
  // The event is static, and its listener writes into this fixture, so it must go before the
  // fixture does.
  ~SliderSpeedItemTest() override { SliderSpeedItem::onNameSpeedValueChange.RemoveListener(listener); }

  float X() const { return item->m_rect->anchoredPosition.x; }
  float Scale() const { return item->gameObject()->transform().localScale().x; }

  SliderSpeedItem* item = AddSliderSpeedItem("avatar_ember");
  ui::Image* selected = nullptr;
  engine::ListenerId listener = 0;
  std::vector<std::pair<std::string, float>> raised;
};

struct MoveCase {
  const char* name;
  float current, max, length;
  // The share of the bar: 30 / 120 * 800 = 200.
  float x;
  bool reachesTheEnd;
};
QV_PRINT_CASE(MoveCase, c.name)

class SliderSpeedItemMoves : public SliderSpeedItemTest, public ::testing::WithParamInterface<MoveCase> {};

// At speed 2 the half-second move takes 250 ms of real time. The event must come in the frame that
// ends the move, since whoever listens takes it as the unit having arrived.
TEST_P(SliderSpeedItemMoves, MovesToItsShareOfTheBarAndOnlyTheFastestActs) {
  const MoveCase& c = GetParam();
  engine::Time::SetTimeScale(2);  // the moves follow the battle speed
  // The last argument is only stored as the new speed. The move and the raised event both use the
  // current one, so the two differ by 5 here to tell them apart.
  item->SetupPos(c.current, c.max, c.length, selected, c.current + 5);
  EXPECT_EQ(item->Speed(), c.current);
  EXPECT_EQ(item->m_newSpeed, c.current + 5);
  StepFrames(FramesToReach(250 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_TRUE(raised.empty()) << "raised when the move ends, not before";
  Step();
  EXPECT_FLOAT_EQ(X(), c.x) << "moved in 0.5 s of battle time";
  EXPECT_FLOAT_EQ(Scale(), 1);
  if (c.reachesTheEnd) {
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, "Ember");
    EXPECT_EQ(raised[0].second, c.current);
    EXPECT_EQ(selected->sprite.name, "avatar_ember");
    // The shrinking starts after the move and takes another 0.5 s of battle time, again 250 ms at
    // speed 2.
    StepFrames(FramesToReach(250 * kMs, kStepFrameNs), kStepFrameNs);
    EXPECT_FLOAT_EQ(Scale(), 0) << "shrunk away";
  } else {
    RunFor(1.0);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(selected->sprite.empty());
    EXPECT_FLOAT_EQ(Scale(), 1);
  }
}

// An item acts when its speed equals the maximum, not when it is at least that: 0 of 0 acts from x
// 0, but 10 of -5 does not. Neither may be placed by the plain division, which would give no
// number for the first and -1600 for the second.
INSTANTIATE_TEST_SUITE_P(Table, SliderSpeedItemMoves,
                         ::testing::Values(MoveCase{"BelowTheFastest", 30, 120, 800, 200, false},
                                           MoveCase{"TheFastest", 120, 120, 800, 800, true},
                                           MoveCase{"NoSpeedAtAll", 0, 0, 800, 0, true},
                                           MoveCase{"ANegativeMaximum", 10, -5, 800, 0, false}),
                         testing_support::CaseName());

// Only the sprite is taken over; the item keeps its own image, so the source can change or go away
// later.
TEST_F(SliderSpeedItemTest, AvatarCopiesTheSpriteOfTheImageGiven) {
  ui::Image* source = scenes::kit::AddImage("Source", canvas->gameObject(), "avatar_frost", {64, 64});
  item->SetAvatar(source);
  EXPECT_EQ(item->Avatar()->sprite.name, "avatar_frost");
  EXPECT_NE(item->Avatar(), source);
}

// At 50 of 50 this item would reach the end after 0.5 s. It is destroyed halfway, and the steps
// still waiting must end with it.
TEST_F(SliderSpeedItemTest, AnItemDestroyedDuringItsMoveRaisesNothing) {
  item->SetupPos(50, 50, 800, selected, 50);
  RunFor(0.25);
  engine::Destroy(item->gameObject());
  RunFor(1.0);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(selected->sprite.empty());
}

}  // namespace
