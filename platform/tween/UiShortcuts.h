#pragma once
// Shortcuts that tween UI controls and sprite renderers: fades, colours, fill amounts and
// anchored positions. Each tween targets the control, so it stops silently once the control
// (or its object) is destroyed. A null control gets an already-stopped tween and a logged error.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}
namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace ui

namespace tween {

std::shared_ptr<Tween> DOFade(ui::CanvasGroup* target, float endAlpha, double duration);
// Fades the colour's alpha of a Text or an Image.
std::shared_ptr<Tween> DOFade(ui::Graphic* target, float endAlpha, double duration);
std::shared_ptr<Tween> DOFade(engine::SpriteRenderer* target, float endAlpha, double duration);
std::shared_ptr<Tween> DOColor(ui::Graphic* target, engine::Color endColor, double duration);
std::shared_ptr<Tween> DOColor(engine::SpriteRenderer* target, engine::Color endColor, double duration);
std::shared_ptr<Tween> DOFillAmount(ui::Image* target, float endFill, double duration);
std::shared_ptr<Tween> DOAnchorPos(ui::RectTransform* target, engine::Vector2 endPosition, double duration);
std::shared_ptr<Tween> DOAnchorPosX(ui::RectTransform* target, float endX, double duration);
std::shared_ptr<Tween> DOAnchorPosY(ui::RectTransform* target, float endY, double duration);
std::shared_ptr<Tween> DOSizeDelta(ui::RectTransform* target, engine::Vector2 endSize, double duration);

}  // namespace tween
