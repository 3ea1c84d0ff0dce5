#pragma once
// CanvasGroup: settings shared by a whole subtree of UI, such as a panel fading out or
// locked while a request is in flight.
#include "platform/engine/Component.h"

namespace ui {

class CanvasGroup : public engine::Component {
 public:
  bool interactable = true;  // false makes every Selectable below non-interactable
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // groups above this one stop counting

  float alpha() const { return alpha_; }
  // Clamped to 0..1; NaN reads as 0.
  void SetAlpha(float alpha);

 private:
  float alpha_ = 1;
};

}  // namespace ui
