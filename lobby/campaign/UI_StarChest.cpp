/*
 * Draws a star chest from the counts it is given: the glow follows the stars alone, the picture
 * the claimed flag.
 */
#include "lobby/campaign/UI_StarChest.h"

#include <algorithm>
#include <string>

#include "frame/ui/PanelAccess.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void UI_StarChest::Install(int currentStar, int maxStar, bool isClaimed) {
  if (ui::Button* button = claimButton.Get()) button->interactable = true;
  // The inner max keeps the bounds in order for std::clamp; 12 stars of 10 read "10/10".
  const int stars = std::clamp(currentStar, 0, std::max(maxStar, 0));
  SetText(currentStarChestText, std::to_string(stars) + "/" + std::to_string(maxStar));
  SetActive(effectCanOpen, stars >= maxStar);
  if (ui::Image* chest = imageChest.Get()) {
    chest->sprite = isClaimed ? openedSprite : closeSprite;
    chest->SetNativeSize();
  }
}
