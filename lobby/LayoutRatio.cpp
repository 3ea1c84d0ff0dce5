/*
 * Computes the width-to-height ratio that picks the hub's layout, asking the main camera first and
 * the screen second.
 */
#include "lobby/LayoutRatio.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace lobby {

float MainCameraAspect() {
  if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
  const int height = engine::Screen::height();
  // The casts keep the fraction: 1920 by 1080 gives about 1.78, not 1.
  return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}

}  // namespace lobby
