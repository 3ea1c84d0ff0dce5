#pragma once
// SpriteRenderer: draws one sprite, tinted and optionally mirrored. Its size is the sprite's
// size in world units, so its bounds follow the sprite.
#include <utility>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Mirroring changes how the sprite is drawn, never its bounds.
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  Vector2 localSize() const override { return sprite_.worldSize(); }

 private:
  Sprite sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
