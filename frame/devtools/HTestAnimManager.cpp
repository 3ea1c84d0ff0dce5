/*
 * Logs the screen, canvas and world measures each frame and moves a world object to match a canvas
 * rectangle. The steps run in order and stop at the first missing piece, so without a main camera
 * the screen line is still logged.
 */
#include "frame/devtools/HTestAnimManager.h"

#include <fmt/format.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace {

// Vectors read "(x.x, y.y)", one decimal, as the engine's vectors print.
std::string VectorText(float x, float y) {
  return fmt::format("({:.1f}, {:.1f})", x, y);
}

}  // namespace

void HTestAnimManager::Update() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  if (width == 0 || height == 0) return;

  const engine::Rect canvas = m_canvasRect ? m_canvasRect->rect() : engine::Rect{};
  engine::Log::Info(
      fmt::format("screen {} y: {} canvas: {}", width, height, VectorText(canvas.width, canvas.height)));

  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const engine::Vector3 world =
      camera->ScreenToWorldPoint({static_cast<float>(width), static_cast<float>(height), 0});
  engine::Log::Info(fmt::format("myWorld {} y: {}", world.x, world.y));

  const ui::RectTransform* rect = building.Get();
  if (rect == nullptr) return;
  const engine::Vector3 local = rect->gameObject()->transform().localPosition();
  // A local position of half the screen's width maps to world.x. With a 1920 by 1080 screen and a
  // world corner of (9.6, 5.4), the local point (480, 270) becomes (4.8, 2.7).
  const float x = local.x * world.x / (static_cast<float>(width) / 2);
  const float y = local.y * world.y / (static_cast<float>(height) / 2);
  engine::Log::Info(VectorText(x, y));
  if (engine::GameObject* moved = anim.Get()) moved->transform().SetLocalPosition({x, y, 0});
}
