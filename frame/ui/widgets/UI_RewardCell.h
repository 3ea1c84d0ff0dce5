#pragma once
// UI_RewardCell: one reward in a list of rewards (a mail's, a chest's): its kind's icon, the
// amount, and a mark once it has been claimed. A cell is reused from one mail to the next, so
// Install sets all three every time.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

enum class RewardType { Exp = 0, DRAW = 1, Stamina = 2 };

class UI_RewardCell : public engine::Behaviour {
 public:
  // The icon of the kind (a value outside RewardType leaves the icon as it was), the claimed
  // mark exactly when isClaimed, the amount in decimal.
  void Install(RewardType rewardType, int amount, bool isClaimed);

  engine::Ref<ui::Text> textValue;
  engine::Ref<ui::Image> icon;
  engine::Ref<engine::GameObject> claimCheck;
  engine::Sprite staminaIcon;
  engine::Sprite tokenIcon;
  engine::Sprite expIcon;
};
