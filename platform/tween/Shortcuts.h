#pragma once
// Shortcuts that tween a GameObject's transform. Each tween targets the object, so it stops
// silently when the object is destroyed. A null object gets an already-stopped tween and an
// error in the log. Rotations are Euler degrees, tweened component by component.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace tween {

std::shared_ptr<Tween> DOMove(engine::GameObject* target, engine::Vector3 endValue, double duration);
std::shared_ptr<Tween> DOMoveX(engine::GameObject* target, float endValue, double duration);
std::shared_ptr<Tween> DOMoveY(engine::GameObject* target, float endValue, double duration);

std::shared_ptr<Tween> DOLocalMove(engine::GameObject* target, engine::Vector3 endValue, double duration);
std::shared_ptr<Tween> DOLocalMoveX(engine::GameObject* target, float endValue, double duration);
std::shared_ptr<Tween> DOLocalMoveY(engine::GameObject* target, float endValue, double duration);

// Local scale.
std::shared_ptr<Tween> DOScale(engine::GameObject* target, engine::Vector3 endValue, double duration);
std::shared_ptr<Tween> DOScale(engine::GameObject* target, float endValue, double duration);
// Kicks the local scale by `punch` and lets it swing back to where it was (see PunchTween.h).
std::shared_ptr<Tween> DOPunchScale(engine::GameObject* target, engine::Vector3 punch, double duration,
                                    int vibrato = 10, float elasticity = 1);

std::shared_ptr<Tween> DORotate(engine::GameObject* target, engine::Vector3 endEuler, double duration);
std::shared_ptr<Tween> DOLocalRotate(engine::GameObject* target, engine::Vector3 endEuler, double duration);

}  // namespace tween
