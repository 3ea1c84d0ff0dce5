// The flying card: its set-up, the locked flight to the end point and back, and the pointer
// raising it over its siblings only while it is not flying.
#include <gtest/gtest.h>

#include "battle/ui/BattleCardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Gives each test a card between siblings: Before is 0, the card 1, After1 2 and After2 3. Raising
// the card to the top (3) and putting it back (1) therefore both show as a changed index.
class BattleCardInfoTest : public testing_support::EngineTest {
 protected:
  BattleCardInfoTest() {
    auto* row = GameObject::Create("Cards");
    GameObject::Create("Before", row);
    auto* go = GameObject::Create("Card", row);
    GameObject::Create("After1", row);
    GameObject::Create("After2", row);
    card = go->AddComponent<BattleCardInfo>();
    rect = go->AddComponent<ui::RectTransform>();
    card->m_rect = rect;
    Step();  // the first frame caches the sibling index
  }
  float Scale() const { return card->gameObject()->transform().localScale().x; }
  int Index() const { return card->gameObject()->GetSiblingIndex(); }

  BattleCardInfo* card = nullptr;
  ui::RectTransform* rect = nullptr;
};

TEST_F(BattleCardInfoTest, TheFirstFrameCachesTheSiblingIndexAndSetupPlacesItHiddenAtTheStart) {
  EXPECT_EQ(card->m_cacheSiblingIndex, 1);
  card->SetupPos({10, 20}, {300, -40});
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{10, 20}));
  EXPECT_EQ(Scale(), 0.0f);
  // The flight test counts its frames from this same 0.2 s, so a new move time has to be changed
  // in both tests.
  EXPECT_FLOAT_EQ(card->TimeMove(), 0.2f);
  EXPECT_FLOAT_EQ(card->Scale(), 0.3f);
  EXPECT_FLOAT_EQ(card->DelayDex(), 6.0f);
}

TEST_F(BattleCardInfoTest, FliesToTheEndLockedThenComesBackToTheStartUnlocked) {
  card->SetupPos({10, 20}, {300, -40});
  // SetupPos leaves the scale at 0, so the card is enlarged and moved last first. Otherwise the
  // final checks for scale 0 and index 1 would pass even if the flight reset nothing.
  card->gameObject()->transform().SetLocalScale(engine::Vector3::one());
  card->gameObject()->SetAsLastSibling();
  card->MovingFromCachePosToEndPos();
  EXPECT_TRUE(card->IsLocked());
  // Stops one frame short of 0.2 s, when the card is still locked and almost at x = 300.
  StepFrames(FramesToReach(200'000'000, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_TRUE(card->IsLocked());
  EXPECT_GT(Scale(), 0.0f);
  EXPECT_GT(rect->anchoredPosition.x, 250.0f) << "near the end point";
  // The frame that reaches 0.2 s both unlocks the card and resets its position, scale and sibling
  // index.
  Step();
  EXPECT_FALSE(card->IsLocked());
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{10, 20}));
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_EQ(Index(), 1) << "back at its cached place among its siblings";
}

struct PointerCase {
  const char* name;
  bool flying;
  // 3 is the top of the four siblings; 1 is the card's own place, unchanged because a flying card
  // ignores the pointer.
  int indexAfterEnter;
};
QV_PRINT_CASE(PointerCase, c.name)

class BattleCardPointer : public BattleCardInfoTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(BattleCardPointer, EnterRaisesItOnTopAndExitPutsItBackUnlessItFlies) {
  // No frame is stepped in this test, so a flight started here is still running when the pointer
  // leaves.
  if (GetParam().flying) card->MovingFromCachePosToEndPos();
  card->OnPointerEnter();
  EXPECT_EQ(Index(), GetParam().indexAfterEnter);
  // Index 2 is neither the cached place (1) nor the top (3), so the last check tells a restored
  // card (1) from one left alone (2).
  card->gameObject()->SetSiblingIndex(2);
  card->OnPointerExit();
  EXPECT_EQ(Index(), GetParam().flying ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, BattleCardPointer,
                         ::testing::Values(PointerCase{"Resting", false, 3}, PointerCase{"Flying", true, 1}),
                         testing_support::CaseName());

}  // namespace
