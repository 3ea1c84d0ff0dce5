/*
 * Writes a reward's icon, claimed mark and amount into one cell.
 */
#include "frame/ui/widgets/UI_RewardCell.h"

#include <string>

#include "frame/ui/PanelAccess.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UI_RewardCell::Install(RewardType rewardType, int amount, bool isClaimed) {
  switch (rewardType) {
    case RewardType::Stamina: SetSprite(icon, staminaIcon); break;
    case RewardType::DRAW: SetSprite(icon, tokenIcon); break;
    case RewardType::Exp: SetSprite(icon, expIcon); break;
  }
  // Set for false as well, so a reused cell loses the mark of an earlier reward.
  SetActive(claimCheck, isClaimed);
  SetText(textValue, std::to_string(amount));
}
