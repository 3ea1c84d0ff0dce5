/*
 * Fills the two reward cells of a claimed chest, hiding both first so that a cell shown by an
 * earlier Install does not stay up when its amount is now 0.
 */
#include "frame/ui/widgets/UI_ClaimReward.h"

#include <string>

#include "backend/records/RewardData.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_RewardCell.h"

namespace {

void ShowAmount(const engine::Ref<UI_RewardCell>& cell, int amount) {
  // The cell stays hidden and keeps its old text.
  if (amount <= 0 || !cell) return;
  SetText(cell->textValue, std::to_string(amount));
  SetActive(cell, true);
}

}  // namespace

void UI_ClaimReward::Install(const RewardData& rewardData) {
  SetActive(expRewardObject, false);
  SetActive(tokenRewardObject, false);
  ShowAmount(expRewardObject, rewardData.EXPReward);
  ShowAmount(tokenRewardObject, rewardData.DrawTokenReward);
}
