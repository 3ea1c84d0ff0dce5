#pragma once
// WorldToCanvas: where a world point, seen through a camera, sits on a canvas, as an anchored
// position on that canvas (so a marker can be put over a world object).
#include "frame/Singleton.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
}
namespace ui {
class RectTransform;
}

class WorldToCanvas : public Singleton<WorldToCanvas> {
 public:
  // The point's place in the camera's view (0..1 each way) across the canvas rectangle,
  // offset by the canvas pivot. Without a canvas or a camera, (0, 0).
  engine::Vector2 WorldToCanvasPosition(const ui::RectTransform* canvas, const engine::Camera* camera,
                                        engine::Vector3 position) const;
};
