/*
 * Doubles one coordinate of the viewport's top-right corner: a corner at x = 8 gives a width of
 * 16.
 */
#include "city/ScreenSize.h"

#include "platform/engine/Camera.h"

namespace QV::Building {

float ScreenSize::GetScreenWorldToWidth(const engine::Camera& camera) {
  return camera.ViewportToWorldPoint({1, 1, 0}).x * 2;
}

float ScreenSize::GetScreenWorldToHeight(const engine::Camera& camera) {
  return camera.ViewportToWorldPoint({1, 1, 0}).y * 2;
}

}  // namespace QV::Building
