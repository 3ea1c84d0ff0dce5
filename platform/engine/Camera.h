#pragma once
// Camera: the view the world is seen through. The world is 2D, so cameras are orthographic
// unless told otherwise; conversions ignore the camera's rotation.
//   world     units around the camera's position; z is depth
//   viewport  0..1 across the view, (0,0) bottom-left; z is the distance in front of the camera
//   screen    pixels of Screen, (0,0) bottom-left; z as in viewport
// When the view has no area (a zero size, a zero screen, a point behind a perspective camera)
// conversions answer the camera's position for world points and zero for the others,
// never NaN or infinity.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  Camera() = default;

  // The first active, enabled camera on an object tagged "MainCamera", or nullptr. Kept from
  // call to call while it still qualifies and no camera was enabled nor any tag set since.
  static Camera* main();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  // Half the view's height in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // The view's full vertical angle in degrees (perspective).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // Width over height: the screen's, unless set to a positive value.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspect_ = 0; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  // Cameras draw in increasing depth.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

 protected:
  // Another camera may now come first for main().
  void OnEnable() override;

 private:
  Vector3 position() const;
  // Half the view's width and height at a distance in front of the camera; false when the view has no area there.
  bool HalfExtentsAt(float distance, float& halfWidth, float& halfHeight) const;

  bool orthographic_ = true;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float aspect_ = 0;  // 0 follows the screen
  Color backgroundColor_ = Color::black();
  float depth_ = 0;
};

}  // namespace engine
