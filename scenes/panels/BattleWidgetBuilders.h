#pragma once
// The trees of the battle overlay's widgets: the HP bar and the damage text that float over a
// unit, the unit's avatar on the turn-order bar and the skill banner. The battle screen's
// builder makes its pools from them. Every widget starts hidden: a bar shows once bound to a
// unit, a damage text at its first pop, a turn-order item when the director binds it, the
// banner while a skill is announced.
class DamageText;
class HealthBar;
class SliderSpeedItem;
class SplashImage;
namespace engine {
class GameObject;
}
namespace ui {
class RectTransform;
}

namespace scenes {

// The bar and the text place themselves over their unit on the overlay canvas.
HealthBar* BuildHealthBar(engine::GameObject* parent, ui::RectTransform* overlayCanvas);
DamageText* BuildDamageText(engine::GameObject* parent, ui::RectTransform* overlayCanvas);
SliderSpeedItem* BuildSliderSpeedItem(engine::GameObject* bar);
SplashImage* BuildSplashImage(engine::GameObject* parent);

}  // namespace scenes
