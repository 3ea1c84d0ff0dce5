#pragma once
// ScrollRect: a scrolled view over its content, kept as normalized positions:
// x from 0 (left edge shown) to 1 (right), y from 0 (bottom) to 1 (top).
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace ui {

class ScrollRect : public engine::Behaviour {
 public:
  engine::Ref<RectTransform> content;
  bool horizontal = true;  // whether the player may drag along each axis
  bool vertical = true;
  engine::Event<engine::Vector2> onValueChanged;  // raised only when the position changes

  // Each axis clamped to 0..1; NaN reads as 0. Starts at the top-left corner.
  engine::Vector2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(engine::Vector2 position);
  float horizontalNormalizedPosition() const { return position_.x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  // Nothing keeps moving on its own here (no inertia), so there is nothing to stop.
  void StopMovement() {}

 private:
  engine::Vector2 position_{0, 1};
};

}  // namespace ui
