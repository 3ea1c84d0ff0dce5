/*
 * Finds the main camera and converts points between world, viewport and screen. World conversions
 * all rest on HalfExtentsAt, which gives half the visible width and height at a distance and
 * reports when there is no usable view. The viewport is the middle step: world to screen and back
 * are chained through it. main() keeps its last answer per thread and searches the scene again
 * once that answer can no longer be relied on.
 */
#include "platform/engine/Camera.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/detail/CameraEpoch.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Finite(float v) { return std::isfinite(v) ? v : 0; }

}  // namespace

namespace detail {

std::uint64_t& CameraEpoch() noexcept {
  // One counter per thread, like the kept camera it is compared with.
  thread_local std::uint64_t epoch = 0;
  return epoch;
}

}  // namespace detail

namespace {

bool IsMainCamera(const Camera& camera) {
  // The first test also proves that gameObject() is not null, so it has to come before the tag is
  // read.
  return camera.isActiveAndEnabled() && camera.gameObject()->tag() == "MainCamera";
}

// The camera main() found last. Widgets that follow the world (health bars, damage texts) ask
// for it every frame, each of them, and the search walks the whole scene; the answer is kept
// while that camera is alive, active, enabled and tagged and nothing that could put another
// camera first has changed (detail::CameraEpoch).
struct FoundMainCamera {
  const Engine* engine = nullptr;
  std::uint64_t epoch = 0;
  std::weak_ptr<Object> alive;
  Camera* camera = nullptr;
};
thread_local FoundMainCamera found;

}  // namespace

Camera* Camera::main() {
  const Engine* engine = &Engine::Current();
  const std::uint64_t epoch = detail::CameraEpoch();
  // The order matters: the weak pointer must show the object is still alive before the raw camera
  // pointer is followed. Comparing the engine keeps one engine's camera from being returned under
  // another.
  if (found.camera != nullptr && found.engine == engine && found.epoch == epoch && !found.alive.expired() &&
      !found.camera->IsDestroyed() && IsMainCamera(*found.camera)) {
    return found.camera;
  }
  // Cleared before the search, so a failed search leaves nothing behind. A miss is not remembered,
  // and the next call searches again.
  found = {};
  for (Camera* camera : FindObjectsOfType<Camera>()) {
    if (IsMainCamera(*camera)) {
      found = {engine, epoch, camera->weak_from_this(), camera};
      return camera;
    }
  }
  return nullptr;
}

void Camera::OnEnable() {
  detail::NoteCameraCandidateChange();
}

float Camera::aspect() const {
  if (aspect_ > 0 && std::isfinite(aspect_)) return aspect_;
  const int h = Screen::height();
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 0;
}

// Zero, negative, NaN and infinite values are stored as 0, which means following the screen again.
void Camera::SetAspect(float aspect) { aspect_ = aspect > 0 && std::isfinite(aspect) ? aspect : 0; }

Vector3 Camera::position() const {
  const GameObject* go = gameObject();
  return go != nullptr ? go->transform().position() : Vector3{};
}

bool Camera::HalfExtentsAt(float distance, float& halfWidth, float& halfHeight) const {
  if (orthographic_) {
    halfHeight = orthographicSize_;
  } else {
    // Negated comparisons, so a NaN distance or angle is refused too.
    if (!(distance > 0) || !(fieldOfView_ > 0 && fieldOfView_ < 180)) return false;
    // Dividing by 360 halves the angle and turns it into radians at once: 60 degrees at distance
    // 10 gives 10 * tan(30°), about 5.77.
    halfHeight = distance * static_cast<float>(std::tan(static_cast<double>(fieldOfView_) * std::numbers::pi / 360.0));
  }
  halfWidth = halfHeight * aspect();
  // Written to be false for NaN as well.
  return halfHeight > 0 && halfWidth > 0 && std::isfinite(halfHeight) && std::isfinite(halfWidth);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = position();
  const float distance = Finite(world.z - eye.z);
  float hw = 0, hh = 0;
  if (!HalfExtentsAt(distance, hw, hh)) return {0, 0, distance};
  // With an orthographic size of 5 and an aspect of 2, hw is 10, so a point 5 units right of the
  // eye lands at 0.5 + 5 / 20 = 0.75.
  const Vector3 out{0.5f + (world.x - eye.x) / (2 * hw), 0.5f + (world.y - eye.y) / (2 * hh), distance};
  return Finite(out) ? out : Vector3{0, 0, distance};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = position();
  const float distance = Finite(viewport.z);
  const Vector3 centre{eye.x, eye.y, eye.z + distance};
  float hw = 0, hh = 0;
  if (!HalfExtentsAt(distance, hw, hh)) return centre;
  const Vector3 out{eye.x + (viewport.x - 0.5f) * 2 * hw, eye.y + (viewport.y - 0.5f) * 2 * hh, centre.z};
  // Finite extents can still overflow when multiplied by a huge viewport value, so the result is
  // tested as well.
  return Finite(out) ? out : centre;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Vector3 out{viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
                    viewport.z};
  return Finite(out) ? out : Vector3{};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const int w = Screen::width();
  const int h = Screen::height();
  if (w <= 0 || h <= 0) return {0, 0, Finite(screen.z)};
  const Vector3 out{screen.x / static_cast<float>(w), screen.y / static_cast<float>(h), screen.z};
  return Finite(out) ? out : Vector3{};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  // Without a screen, every pixel is the view's centre.
  if (Screen::width() <= 0 || Screen::height() <= 0) {
    // Handled here because ScreenToViewportPoint answers x and y of 0 without a screen, which
    // ViewportToWorldPoint would read as the bottom-left corner when the camera has its own
    // aspect.
    const Vector3 eye = position();
    return {eye.x, eye.y, eye.z + Finite(screen.z)};
  }
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
