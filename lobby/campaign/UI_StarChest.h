#pragma once
// UI_StarChest: one of a map's two star chests on the mini map: the stars collected over the
// stars the chest needs, the chest shut or opened, and the glow that says it can be opened.
// The mini map decides whether a press claims it; the chest only draws.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UI_StarChest : public engine::Behaviour {
 public:
  // Makes the claim button usable again; stars outside [0, maxStar] are drawn clamped. The
  // glow shows once the stars reach maxStar, claimed or not.
  void Install(int currentStar, int maxStar, bool isClaimed);

  // Scene-set.
  engine::Ref<ui::Button> claimButton;
  engine::Ref<ui::Text> currentStarChestText;
  engine::Ref<ui::Image> imageChest;
  engine::Sprite openedSprite;
  engine::Sprite closeSprite;
  engine::Ref<engine::GameObject> effectCanOpen;
};
