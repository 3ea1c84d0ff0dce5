#pragma once
// CameraController: pans the city's orthographic camera as one finger drags the map, so the
// point under the finger stays under it, clamped so the view never leaves the map picture.
// Panning is off while a city popup is open (isOpenPopup, set by the popups as they show and
// hide) and while the pointer is over the UI. The map's edges are measured once, on the first
// frame.
//
// A map smaller than the view, a view of no size or a drag that does not move never divide by
// anything: the clamp only adds and compares, and an aspect that is not a finite number
// counts as 0.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace QV::Building {

class CameraController : public engine::Behaviour {
 public:
  // x within [minX + s*a, maxX - s*a], y within [minY + s, maxY - s] (s the orthographic size,
  // a the aspect); below the lower bound gives the lower bound, else above the upper bound the
  // upper bound, so a map narrower than the view holds the camera at one of its bounds. z stays.
  engine::Vector3 ClampCameraPosition(engine::Vector3 targetPosition) const;

  // Sets isOpenPopup of the controller on that camera's object; nothing without one.
  static void SetOpenPopup(const engine::Camera* camera, bool open);

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::SpriteRenderer> mapRenderer;
  bool isOpenPopup = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 PointerWorld(engine::Vector2 screen) const;

  engine::Vector3 _dragOrigin{};  // zero: no drag
  float _mapMinX = 0, _mapMaxX = 0, _mapMinY = 0, _mapMaxY = 0;
};

}  // namespace QV::Building
