/*
 * Applies one scale to both sides of the sprite: the larger of the two that the view's width and
 * height ask for.
 */
#include "city/Scaling.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"

namespace QV::Building {

void Scaling::ResizeSpriteToScreen() {
  const auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  engine::Transform& transform = gameObject()->transform();
  transform.SetLocalScale({1, 1, 1});
  const engine::Vector2 sprite = renderer->sprite().worldSize();
  const engine::Camera* view = camera.Get();
  if (view == nullptr || engine::Screen::height() <= 0 || !(sprite.x > 0) || !(sprite.y > 0)) return;
  const float h = 2.5f * view->orthographicSize();
  const float sx = h / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width()) / sprite.x;
  const float sy = h / sprite.y;
  // With a view 10 high, a 2000 by 1000 screen and a 10 by 10 sprite, sx is 2 and sy is 1. Taking
  // 2 fills the width and lets the height overflow; taking 1 would leave side gaps.
  const float s = sx > sy ? sx : sy;
  transform.SetLocalScale({s, s, 0});
}

}  // namespace QV::Building
