#pragma once
// UI_ProgressBarElemental: the bar of the elemental popups. Its value fill is a rectangle
// sized across its parent (never narrower than 8 units, so an empty bar still shows a
// sliver), and its preview is filled to the value plus the gain, drawn a little short of its
// end while below full so that the two fills' edges do not meet. It writes no text.
#include "city/UI_ProgressBar.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace QV::Building {

class UI_ProgressBarElemental : public UI_ProgressBar {
 public:
  static constexpr float kMinimumWidth = 8.0f;
  static constexpr float kPreviewShortfall = 0.0209205f;

  void SetFill(float crrValue, float totalValue) override;
  // Here upComingValue is the gain, not the next value.
  void SetUpgradeFill(float crrValue, float upComingValue, float totalValue) override;

  // Found on first use and kept.
  engine::Ref<ui::RectTransform> fillImageRectTransform;
  engine::Ref<ui::RectTransform> fillUpgradeRectTransform;  // not used
  engine::Ref<ui::RectTransform> parentRectTransform;

 private:
  void FindRectangles();
};

}  // namespace QV::Building
