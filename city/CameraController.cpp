/*
 * Moves the camera by the first touch. Start turns the map picture's bounds into four edges; Began
 * stores the world point under the finger, and each Moved shifts the camera by that point minus
 * the one now under the finger, passing the result through ClampCameraPosition. The stored point
 * stays fixed during a drag, because the camera's own move brings it back under the finger.
 */
#include "city/CameraController.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Touch.h"
#include "platform/ui/EventSystem.h"

namespace QV::Building {
namespace {

// std::clamp requires low <= high, which a map narrower than the view breaks. Here low 3 and high
// -3 are still defined: 0 gives 3, and 5 gives -3.
float ClampLowFirst(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

bool PointerOverUI() {
  const ui::EventSystem* events = ui::EventSystem::current();
  return events != nullptr && events->IsPointerOverGameObject();
}

}  // namespace

void CameraController::Start() {
  const engine::SpriteRenderer* map = mapRenderer.Get();
  if (map == nullptr) return;
  const engine::Vector3 centre = map->gameObject()->transform().position();
  const engine::Bounds box = map->bounds();
  const float width = box.extents.x * 2;
  const float height = box.extents.y * 2;
  _mapMinX = centre.x - width / 2;
  _mapMaxX = centre.x + width / 2;
  _mapMinY = centre.y - height / 2;
  _mapMaxY = centre.y + height / 2;
}

engine::Vector3 CameraController::ClampCameraPosition(engine::Vector3 targetPosition) const {
  const engine::Camera* camera = cam.Get();
  const float size = camera != nullptr && std::isfinite(camera->orthographicSize()) ? camera->orthographicSize() : 0;
  const float aspect = camera != nullptr && std::isfinite(camera->aspect()) ? camera->aspect() : 0;
  // With edges at -10 and 10, size 3 and aspect 2, the half width of the view is 6, so x stays
  // within -4 to 4 and a target of 7 becomes 4.
  targetPosition.x = ClampLowFirst(targetPosition.x, _mapMinX + size * aspect, _mapMaxX - size * aspect);
  targetPosition.y = ClampLowFirst(targetPosition.y, _mapMinY + size, _mapMaxY - size);
  return targetPosition;
}

void CameraController::SetOpenPopup(const engine::Camera* camera, bool open) {
  if (camera == nullptr) return;
  if (auto* controller = camera->gameObject()->GetComponent<CameraController>()) controller->isOpenPopup = open;
}

engine::Vector3 CameraController::PointerWorld(engine::Vector2 screen) const {
  return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void CameraController::Update() {
  if (PointerOverUI() || isOpenPopup || engine::Input::touchCount() == 0 || !cam) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      _dragOrigin = PointerWorld(touch.position);
      break;
    case engine::TouchPhase::Moved: {
      const engine::Vector3 current = PointerWorld(touch.position);
      // A drag whose Began was not taken here, for instance because it started over the UI, begins
      // at this point, so its first move shifts the camera by nothing.
      if (_dragOrigin == engine::Vector3{}) _dragOrigin = current;
      engine::Transform& camera = cam->gameObject()->transform();
      camera.SetPosition(ClampCameraPosition(_dragOrigin - current + camera.position()));
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      _dragOrigin = {};
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

}  // namespace QV::Building
