/*
 * Clamps the fill amount and fits the object's rectangle to its sprite.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UnitRange.h"

namespace ui {

void Image::SetFillAmount(float amount) {
  fillAmount_ = ClampUnit(amount);
}

bool Image::SetNativeSize() {
  auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr || sprite.empty()) return false;
  // Equal anchors span none of the parent, so rect() reports exactly sizeDelta.
  rect->anchorMax = rect->anchorMin;
  rect->sizeDelta = sprite.size;
  return true;
}

}  // namespace ui
