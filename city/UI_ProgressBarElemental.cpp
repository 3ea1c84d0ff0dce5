/*
 * Draws the value by resizing a rectangle instead of setting an image's fill amount, and the
 * preview by fill amount. Both fills look up the rectangles on first use.
 */
#include "city/UI_ProgressBarElemental.h"

#include <algorithm>

#include "city/ProgressFraction.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace QV::Building {

void UI_ProgressBarElemental::FindRectangles() {
  ui::Image* fill = fillImage.Get();
  if (fill == nullptr) return;
  if (!fillImageRectTransform) fillImageRectTransform = fill->gameObject()->GetComponent<ui::RectTransform>();
  if (!fillUpgradeRectTransform) {
    if (ui::Image* upgrade = fillImageUpgrade.Get()) {
      fillUpgradeRectTransform = upgrade->gameObject()->GetComponent<ui::RectTransform>();
    }
  }
  if (!parentRectTransform) {
    if (engine::GameObject* parent = fill->gameObject()->parent()) {
      parentRectTransform = parent->GetComponent<ui::RectTransform>();
    }
  }
}

void UI_ProgressBarElemental::SetFill(float crrValue, float totalValue) {
  FindRectangles();
  ui::RectTransform* bar = fillImageRectTransform.Get();
  const ui::RectTransform* parent = parentRectTransform.Get();
  if (bar != nullptr && parent != nullptr) {
    const float width = parent->rect().width;
    const float size = ProgressFraction(crrValue, totalValue) * width;
    // The parent's width is applied last and wins over the minimum. In a parent 200 wide, 40 of
    // 100 gives 80 and 0 of 100 gives 8.
    bar->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal,
                                   std::min(std::max(size, kMinimumWidth), width));
  }
  SetActive(fillImageUpgrade, false);
}

void UI_ProgressBarElemental::SetUpgradeFill(float crrValue, float upComingValue, float totalValue) {
  SetFill(crrValue, totalValue);
  // SetFill hides the preview, so it is switched on only afterwards.
  SetActive(fillImageUpgrade, true);
  // The gain is added here: 40 with a gain of 20 of 100 gives 0.6, drawn as about 0.579. A full 1
  // is drawn without the shortfall.
  const float f = ProgressFraction(crrValue + upComingValue, totalValue);
  ::SetFill(fillImageUpgrade, f < 1 ? f - kPreviewShortfall : f);
}

}  // namespace QV::Building
