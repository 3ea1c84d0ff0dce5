#pragma once
// Touch: one finger on the screen during one frame. Positions are screen pixels, bottom-left origin.
#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the finger's previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace engine
