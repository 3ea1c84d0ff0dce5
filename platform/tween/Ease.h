#pragma once
// Easing curves: each maps linear progress 0..1 to eased progress, with Evaluate(e, 0) == 0
// and Evaluate(e, 1) == 1. Back and Elastic overshoot in between.
#include <string_view>

namespace tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InCirc, OutCirc, InOutCirc,
};

// Progress outside 0..1 is clamped first.
float Evaluate(Ease ease, float t);

std::string_view ToString(Ease ease);

}  // namespace tween
