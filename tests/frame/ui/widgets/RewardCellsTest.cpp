// The reward cells of the mail popup (UI_RewardCell) and the chest popup (UI_ClaimReward).
#include <gtest/gtest.h>

#include <string>

#include "backend/records/RewardData.h"
#include "frame/ui/widgets/UI_ClaimReward.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Sprite;
using testing_support::EngineTest;

// Its name differs from the three kind icons set in MakeCell, so a test can tell an icon left
// alone from one that was replaced.
const Sprite kTemplateIcon{"TemplateIcon", {64, 64}};

// A cell as its template makes it: a label reading "0", an icon, a claimed mark that is shown.
UI_RewardCell* MakeCell(const char* name, GameObject* parent = nullptr) {
  auto* root = GameObject::Create(name, parent);
  auto* cell = root->AddComponent<UI_RewardCell>();
  cell->textValue = GameObject::Create("Value", root)->AddComponent<ui::Text>();
  cell->textValue->text = "0";
  cell->icon = GameObject::Create("Icon", root)->AddComponent<ui::Image>();
  cell->icon->sprite = kTemplateIcon;
  cell->claimCheck = GameObject::Create("Check", root);
  // Each icon has its own name and all share one size, so the name is what tells the tests which
  // one a cell took.
  cell->staminaIcon = {"StaminaIcon", {64, 64}};
  cell->tokenIcon = {"TokenIcon", {64, 64}};
  cell->expIcon = {"ExpIcon", {64, 64}};
  return cell;
}

// One call of Install on a fresh cell and what the cell must show after it, with icon being the
// name of the sprite.
struct CellCase {
  const char* name;
  RewardType type;
  int amount;
  bool claimed;
  const char* icon;
  const char* label;
};
QV_PRINT_CASE(CellCase, c.name)

class RewardCellInstall : public EngineTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(RewardCellInstall, ShowsTheKindsIconTheAmountAndTheMarkExactlyWhenClaimed) {
  const CellCase& c = GetParam();
  UI_RewardCell* cell = MakeCell("Cell");
  // MakeCell leaves the mark active, so the rows with claimed false pass only if Install hides it.
  cell->Install(c.type, c.amount, c.claimed);
  EXPECT_EQ(cell->icon->sprite.name, c.icon);
  EXPECT_EQ(cell->textValue->text, c.label);
  EXPECT_EQ(cell->claimCheck->activeSelf(), c.claimed);
}

// The last two rows cast 3 and -1, which have no icon of their own. The icon then stays while the
// amount and the mark still follow the call: kind 3 with amount 7 and claimed true gives
// "TemplateIcon", "7" and a shown mark.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardCellInstall,
    ::testing::Values(
        CellCase{"Exp", RewardType::Exp, 150, false, "ExpIcon", "150"},
        CellCase{"DrawTokens", RewardType::DRAW, 3, true, "TokenIcon", "3"},
        CellCase{"Stamina", RewardType::Stamina, 20, false, "StaminaIcon", "20"},
        CellCase{"LargeAmountHasNoSeparators", RewardType::Exp, 1234567, true, "ExpIcon", "1234567"},
        CellCase{"NegativeAmount", RewardType::DRAW, -5, false, "TokenIcon", "-5"},
        CellCase{"UnknownKindKeepsTheIcon", static_cast<RewardType>(3), 7, true, "TemplateIcon", "7"},
        CellCase{"NegativeKindKeepsTheIcon", static_cast<RewardType>(-1), 0, false, "TemplateIcon", "0"}),
    testing_support::CaseName());

using RewardCell = EngineTest;

// The second reward differs from the first in kind, amount and mark, so anything left over from
// the claimed 20 stamina fails one of the checks.
TEST_F(RewardCell, ReusedCellTakesTheNewRewardWhole) {
  UI_RewardCell* cell = MakeCell("Cell");
  cell->Install(RewardType::Stamina, 20, true);
  cell->Install(RewardType::Exp, 5, false);
  EXPECT_EQ(cell->icon->sprite.name, "ExpIcon");
  EXPECT_EQ(cell->textValue->text, "5");
  EXPECT_FALSE(cell->claimCheck->activeSelf()) << "the mark of the earlier reward is gone";
}

// ---- the chest popup ----

struct ClaimCase {
  const char* name;
  // The amounts handed over in RewardData, in this order.
  int exp, tokens;
  bool expShown, tokensShown;
  // A cell that stays hidden has no label written, so its expected text is the template's "0".
  const char* expLabel;
  const char* tokensLabel;
};
QV_PRINT_CASE(ClaimCase, c.name)

class ClaimRewardInstall : public EngineTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimRewardInstall, ShowsEachCellWhoseAmountIsAboveZeroAndWritesOnlyItsLabel) {
  const ClaimCase& c = GetParam();
  auto* popup = GameObject::Create("ClaimReward")->AddComponent<UI_ClaimReward>();
  // The two cells start in opposite states, exp shown and tokens hidden. NothingShowsNoCell
  // therefore needs the exp cell switched off, and TokensOnly needs the token cell switched on as
  // well.
  popup->expRewardObject = MakeCell("Exp", popup->gameObject());
  popup->tokenRewardObject = MakeCell("Token", popup->gameObject());
  popup->tokenRewardObject->gameObject()->SetActive(false);  // left hidden by an earlier chest

  popup->Install(RewardData{c.exp, c.tokens});
  // Pairs each cell with its expectations so that both go through the same checks, and the trace
  // names the one that failed.
  const struct {
    const char* name;
    UI_RewardCell* cell;
    bool shown;
    const char* label;
  } cells[] = {{"exp", popup->expRewardObject.Get(), c.expShown, c.expLabel},
               {"tokens", popup->tokenRewardObject.Get(), c.tokensShown, c.tokensLabel}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.name);
    EXPECT_EQ(cell.cell->gameObject()->activeSelf(), cell.shown);
    EXPECT_EQ(cell.cell->textValue->text, cell.label);
    // Unlike the mail popup's cell, a cell here is not told its kind, so both icon and mark must
    // come through untouched.
    EXPECT_EQ(cell.cell->icon->sprite, kTemplateIcon) << "the template's icon stays";
    EXPECT_TRUE(cell.cell->claimCheck->activeSelf()) << "the mark is the template's business";
  }
}

// In the last row -10 exp hides its cell and leaves the label at "0", not "-10", while the one
// token beside it is shown as usual.
INSTANTIATE_TEST_SUITE_P(Table, ClaimRewardInstall,
                         ::testing::Values(ClaimCase{"NothingShowsNoCell", 0, 0, false, false, "0", "0"},
                                           ClaimCase{"ExpOnly", 150, 0, true, false, "150", "0"},
                                           ClaimCase{"TokensOnly", 0, 2, false, true, "0", "2"},
                                           ClaimCase{"Both", 150, 2, true, true, "150", "2"},
                                           ClaimCase{"NegativeCountsAsNothing", -10, 1, false, true, "0",
                                                     "1"}),
                         testing_support::CaseName());

}  // namespace
