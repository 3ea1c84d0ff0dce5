/*
 * Works out a rectangle from anchors, pivot and sizeDelta. rect() and ParentSize() call each other
 * up the hierarchy until a parent has no RectTransform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace ui {

engine::Vector2 RectTransform::ParentSize() const {
  const engine::GameObject* parent = gameObject() != nullptr ? gameObject()->parent() : nullptr;
  const auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect == nullptr) return {};
  const engine::Rect r = parentRect->rect();
  return {r.width, r.height};
}

engine::Rect RectTransform::rect() const {
  const engine::Vector2 parent = ParentSize();
  // With a parent 800 wide, anchors 0.25 to 0.75 and sizeDelta.x 20, the width is 420.
  const float width = sizeDelta.x + parent.x * (anchorMax.x - anchorMin.x);
  const float height = sizeDelta.y + parent.y * (anchorMax.y - anchorMin.y);
  return {-pivot.x * width, -pivot.y * height, width, height};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const engine::Vector2 parent = ParentSize();
  if (axis == Axis::Horizontal) {
    // The inverse of rect(): a width of 500 over that 400 span stores 100.
    sizeDelta.x = size - parent.x * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta.y = size - parent.y * (anchorMax.y - anchorMin.y);
  }
}

}  // namespace ui
