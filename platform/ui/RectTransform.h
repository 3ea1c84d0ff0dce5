#pragma once
// RectTransform: the rectangle a UI object occupies, relative to its parent's rectangle.
// It keeps what a layout pass would read; nothing here lays out or draws.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

class RectTransform : public engine::Component {
 public:
  enum class Axis { Horizontal, Vertical };

  engine::Vector2 anchoredPosition;     // the pivot's offset from the anchors' reference point
  engine::Vector2 sizeDelta{100, 100};  // size beyond the span between the anchors
  engine::Vector2 pivot{0.5f, 0.5f};    // the rectangle's own origin, as a fraction of its size
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};

  // The rectangle around the pivot: sizeDelta plus the parent rectangle's extent across the
  // anchor span (no parent RectTransform: sizeDelta alone); lower-left corner at -pivot * size.
  engine::Rect rect() const;
  // Resizes along one axis so rect() reports `size`, keeping the anchors where they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

 private:
  engine::Vector2 ParentSize() const;
};

}  // namespace ui
