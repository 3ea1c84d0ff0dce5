#pragma once
// UI_ClaimReward: the rewards of a claimed chest, one cell for experience and one for draw
// tokens, each shown only when its amount is above 0. The cells keep the icons their template
// gave them; only the amounts are written.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

struct RewardData;
class UI_RewardCell;

class UI_ClaimReward : public engine::Behaviour {
 public:
  void Install(const RewardData& rewardData);

  engine::Ref<UI_RewardCell> expRewardObject;
  engine::Ref<UI_RewardCell> tokenRewardObject;
};
