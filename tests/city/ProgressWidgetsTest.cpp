// The progress row, its two bars and the cost line: fills and texts, the one-second count-up,
// and totals of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backend/records/CityEnums.h"
#include "city/UI_ProgressBar.h"
#include "city/UI_ProgressBarElemental.h"
#include "city/UI_ProgressItem.h"
#include "city/UI_ResourceCostItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace QV::Building;

// Bars are built by hand from engine objects, driven through their fill calls, and checked by fill
// amount, width and text; the progress row counts on top of such a bar as frames run. The fill's
// parent is 200 units wide by default, which is what the width checks are measured against. The
// preview starts inactive, so a test can tell that a preview call switched it on. A bar needs its
// fill, preview and text assigned before use, as done here.
template <class Bar>
Bar* MakeBar(float parentWidth = 200) {
  auto* parent = engine::GameObject::Create("Bar");
  parent->AddComponent<ui::RectTransform>()->sizeDelta = {parentWidth, 20};
  auto* bar = parent->AddComponent<Bar>();
  auto* fill = engine::GameObject::Create("Fill", parent);
  fill->AddComponent<ui::RectTransform>();
  bar->fillImage = fill->AddComponent<ui::Image>();
  auto* preview = engine::GameObject::Create("Preview", parent);
  preview->SetActive(false);
  bar->fillImageUpgrade = preview->AddComponent<ui::Image>();
  bar->progressText = engine::GameObject::Create("Text", parent)->AddComponent<ui::Text>();
  return bar;
}

// The elemental bar shows its fill through the rectangle's width, not the image's fill amount, so
// its tests measure this.
float Width(const engine::Ref<ui::Image>& image) {
  return image->gameObject()->GetComponent<ui::RectTransform>()->rect().width;
}

class ProgressBars : public testing_support::EngineTest {};

struct BarCase {
  const char* name;
  float crr, upcoming, total;  // upcoming < 0: SetFill, else SetUpgradeFill
  float fill;
  // Compared for SetUpgradeFill cases alone; the plain fill cases leave it at 0.
  float preview;
  const char* text;
};
QV_PRINT_CASE(BarCase, c.name)

class ProgressBarTexts : public ProgressBars, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTexts, FillAndText) {
  const BarCase& c = GetParam();
  auto* bar = MakeBar<UI_ProgressBar>();
  // A negative upcoming value picks the plain fill, which leaves 0 free to be a real preview
  // value.
  if (c.upcoming < 0) {
    bar->SetFill(c.crr, c.total);
  } else {
    bar->SetUpgradeFill(c.crr, c.upcoming, c.total);
    EXPECT_TRUE(bar->fillImageUpgrade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillImageUpgrade->fillAmount(), c.preview);
  }
  EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
  // The image's amount is capped at 1, while the bar's own value is compared uncapped.
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), std::fmin(c.fill, 1.0f));
  EXPECT_EQ(bar->progressText->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgressBarTexts,
    ::testing::Values(BarCase{"Fill", 40, -1, 100, 0.4f, 0, "40/100"},
                      BarCase{"FractionsInTheGeneralForm", 2.5f, -1, 10, 0.25f, 0, "2.5/10"},
                      BarCase{"EmptyOfNothingIsFull", 0, -1, 0, 1.0f, 0, "0/0"},
                      BarCase{"SomethingOfNothingIsFull", 5, -1, 0, 1.0f, 0, "5/0"},
                      BarCase{"PreviewWithTheGain", 100, 120, 200, 0.5f, 0.6f, "100(+20)"},
                      BarCase{"PreviewOfNoValue", 100, 0, 100, 1.0f, 0, "100"},
                      BarCase{"PreviewOfNothing", 0, 10, 0, 1.0f, 1.0f, "0(+10)"}),
    testing_support::CaseName());

TEST_F(ProgressBars, TitledFill) {
  auto* bar = MakeBar<UI_ProgressBar>();
  bar->SetFill("Exp: ", 40, 100);
  EXPECT_EQ(bar->progressText->text, "Exp: 40/100");
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.4f);
}

// On the 200-unit track, 0 of 100 still shows 8 units, 50 of 100 gives 100, and 150 of 100 stops
// at 200 instead of running past the track.
TEST_F(ProgressBars, ElementalFillIsAWidthOfAtLeastEightUnits) {
  auto* bar = MakeBar<UI_ProgressBarElemental>();
  // Written first, so that any text written by the fill calls would show up.
  bar->progressText->text = "kept";
  bar->SetFill(0, 100);
  EXPECT_FLOAT_EQ(Width(bar->fillImage), 8);
  bar->SetFill(50, 100);
  EXPECT_FLOAT_EQ(Width(bar->fillImage), 100);
  bar->SetFill(150, 100);
  EXPECT_FLOAT_EQ(Width(bar->fillImage), 200);
  bar->SetFill(0, 0);
  EXPECT_FLOAT_EQ(Width(bar->fillImage), 200) << "nothing of nothing is full, never NaN";
  EXPECT_EQ(bar->progressText->text, "kept") << "the elemental bar writes no text";
  EXPECT_FALSE(bar->fillImageUpgrade->gameObject()->activeSelf());
}

// Unlike the plain bar, the second argument is the gain. 30 plus 10 of 100 would end at 0.4 and
// the preview stops slightly below it; 90 plus 10 reaches the total and is exactly 1.
TEST_F(ProgressBars, ElementalPreviewStopsShortOfItsEndBelowFull) {
  auto* bar = MakeBar<UI_ProgressBarElemental>();
  bar->SetUpgradeFill(30, 10, 100);
  EXPECT_TRUE(bar->fillImageUpgrade->gameObject()->activeSelf());
  EXPECT_NEAR(bar->fillImageUpgrade->fillAmount(), 0.37908f, 1e-6f);
  EXPECT_FLOAT_EQ(Width(bar->fillImage), 60);
  bar->SetUpgradeFill(90, 10, 100);
  EXPECT_FLOAT_EQ(bar->fillImageUpgrade->fillAmount(), 1.0f);
}

// ---- the count-up row ----

class ProgressRow : public testing_support::EngineTest {
 protected:
  // The bar has its own object and is linked to the row by reference, not placed under it.
  ProgressRow() {
    auto* object = engine::GameObject::Create("Row");
    item = object->AddComponent<UI_ProgressItem>();
    item->nameItem = engine::GameObject::Create("Name", object)->AddComponent<ui::Text>();
    item->timeText = engine::GameObject::Create("Time", object)->AddComponent<ui::Text>();
    bar = MakeBar<UI_ProgressBar>();
    item->uiProgressBar = bar;
  }
  UI_ProgressItem* item = nullptr;
  UI_ProgressBar* bar = nullptr;
};

struct CountCase {
  const char* name;
  double frameSeconds;
};
QV_PRINT_CASE(CountCase, c.name)

class ProgressRowFrames : public ProgressRow, public ::testing::WithParamInterface<CountCase> {};

// The count starts at 3590 and shows whole seconds: after 9.5 s it reads 3599, after 10 s the
// total of 3600. The total stays for one more second before the time turns into 60:00, and the bar
// keeps its last text.
TEST_P(ProgressRowFrames, CountsUpToTheTotalThenReadsSixtyMinutes) {
  const double dt = GetParam().frameSeconds;
  item->SetCooldownInfoWithText("Production", 3590, 3600);
  EXPECT_EQ(item->nameItem->text, "Production");
  EXPECT_EQ(item->timeText->text, "00:59:50");
  RunFor(9.5, dt);
  EXPECT_EQ(item->timeText->text, "00:59:59");
  RunFor(0.5, dt);
  EXPECT_EQ(item->timeText->text, "01:00:00");
  EXPECT_EQ(bar->progressText->text, "3600/3600");
  RunFor(1.0, dt);
  EXPECT_EQ(item->timeText->text, "60:00");
  // Running on shows that the count has ended and does not go past the total.
  RunFor(5.0, dt);
  EXPECT_EQ(item->timeText->text, "60:00");
  EXPECT_EQ(bar->progressText->text, "3600/3600") << "stopped";
}

// The same readings must come out at each frame length. Sixty frames of 0.016666666 s fall just
// short of a second, so a count that loses the remainder at each tick would drift behind.
INSTANTIATE_TEST_SUITE_P(Table, ProgressRowFrames,
                         ::testing::Values(CountCase{"SixtyFramesASecond", 1.0 / 60.0},
                                           CountCase{"WallClockFrames", 0.016666666},
                                           CountCase{"QuarterSeconds", 0.25}),
                         testing_support::CaseName());

// A start of 10 over a total of 5 goes straight to the closing text; the bar is not written at all
// and stays empty.
TEST_F(ProgressRow, StartAboveTheTotalEndsAtOnce) {
  item->SetCooldownInfoWithText("Production", 10, 5);
  EXPECT_EQ(item->timeText->text, "60:00");
  EXPECT_EQ(bar->progressText->text, "");
}

TEST_F(ProgressRow, NewCountReplacesTheOldAndDisablingStopsIt) {
  item->SetCooldownInfoWithText("A", 0, 100);
  // Starts while the first count is still running. After 2 s the new one reads 50 + 2 = 52; a
  // surviving first count would be writing values near 2. This variant also hides the time text.
  item->SetCooldownInfo("B", 50, 100);
  EXPECT_FALSE(item->timeText->gameObject()->activeSelf());
  RunFor(2.0);
  EXPECT_EQ(bar->progressText->text, "52/100") << "one count only";
  // Disabling the row ends its count, and the bar keeps the last value.
  item->SetEnabled(false);
  RunFor(2.0);
  EXPECT_EQ(bar->progressText->text, "52/100");
}

TEST_F(ProgressRow, ValueAndUpgradeRowsHideTheTime) {
  item->SetItemInfo("Level", 3, 10);
  EXPECT_FALSE(item->timeText->gameObject()->activeSelf());
  EXPECT_EQ(bar->progressText->text, "3/10");
  // The third argument is the new value, so 1000 to 1500 reads as a gain of 500.
  item->SetUpgradeInfo("Cap", 1000, 1500, 2000);
  EXPECT_EQ(item->nameItem->text, "Cap");
  EXPECT_EQ(bar->progressText->text, "1000(+500)");
}

// ---- the cost line ----

TEST_F(ProgressBars, CostLineWritesOnlyItsOwnResource) {
  auto* line = engine::GameObject::Create("Cost")->AddComponent<UI_ResourceCostItem>();
  line->ResourceType = ResourceType::Wood;
  line->textAmount = engine::GameObject::Create("Amount", line->gameObject())->AddComponent<ui::Text>();
  // A marker text: it must survive the Gold call, because the line ignores amounts for a resource
  // other than its own.
  line->textAmount->text = "-";
  line->SetData(ResourceType::Gold, 250);
  EXPECT_EQ(line->textAmount->text, "-");
  line->SetData(ResourceType::Wood, 250);
  EXPECT_EQ(line->textAmount->text, "250");
  // Whole amounts are written without decimals, fractions with just the digits they need.
  line->SetData(ResourceType::Wood, 2.5f);
  EXPECT_EQ(line->textAmount->text, "2.5");
}

}  // namespace
