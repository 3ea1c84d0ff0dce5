/*
 * Animates a vector by adding a decaying sine offset to a start value. Begin captures the start,
 * Render writes start plus punch times PunchOffset, and Release drops the accessors. Each frame is
 * computed from the start, so offsets never accumulate.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

namespace tween {
namespace {

float ClampElasticity(float elasticity) {
  if (!(elasticity > 0)) return 0;  // NaN too
  return std::min(elasticity, 1.0f);
}

}  // namespace

PunchTween::PunchTween(engine::Object* target, Getter getter, Setter setter, engine::Vector3 punch,
                       double durationSeconds, int vibrato, float elasticity)
    : Tween(engine::SecondsToNs(durationSeconds), Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      swings_(std::max(1, vibrato)),
      elasticity_(ClampElasticity(elasticity)) {
  SetTarget(target);
}

void PunchTween::Begin() {
  if (getter_) start_ = getter_();
}

void PunchTween::Render(float eased, int /*loop*/) {
  if (setter_) setter_(start_ + punch_ * PunchOffset(eased, swings_, elasticity_));
}

void PunchTween::Release() {
  // Frees whatever the two functions captured; Begin and Render check for empty ones.
  getter_ = nullptr;
  setter_ = nullptr;
  Tween::Release();
}

float PunchOffset(float t, int swings, float elasticity) {
  // Both ends are pinned: the last swing's sine only comes near 0 in floating point.
  if (!(t > 0) || t >= 1) return 0;
  // Repeats the constructor's lower bound because this function can be called directly, and it
  // prevents a division by zero below.
  const int n = std::max(1, swings);
  const float along = t * static_cast<float>(n);
  // The cap matters when t just below 1 rounds up to n. With t 0.3 and 5 swings, along is 1.5,
  // swing 1, height 0.8 and arc 1; elasticity 0.5 gives -0.4.
  const int swing = std::min(n - 1, static_cast<int>(along));
  const float height = 1.0f - static_cast<float>(swing) / static_cast<float>(n);
  const float arc = std::sin((along - static_cast<float>(swing)) * std::numbers::pi_v<float>);
  const float side = swing % 2 == 0 ? 1.0f : -ClampElasticity(elasticity);
  return height * side * arc;
}

std::shared_ptr<Tween> Punch(engine::Object* target, PunchTween::Getter getter, PunchTween::Setter setter,
                             engine::Vector3 punch, double durationSeconds, int vibrato, float elasticity) {
  return detail::Play(std::shared_ptr<Tween>(std::make_shared<PunchTween>(
      target, std::move(getter), std::move(setter), punch, durationSeconds, vibrato, elasticity)));
}

}  // namespace tween
