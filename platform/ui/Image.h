#pragma once
// Image: a sprite drawn in a rectangle, optionally only partly filled (a cooldown, a bar).
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  // The sprite shown (by name, with its native size in pixels); empty for none.
  engine::Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN reads as 0.
  void SetFillAmount(float amount);

  // Sizes this object's RectTransform to the sprite's native size (anchors collapsed to
  // anchorMin so the size is not stretched by the parent). Answers whether it resized:
  // nothing happens without a sprite or a RectTransform.
  bool SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace ui
