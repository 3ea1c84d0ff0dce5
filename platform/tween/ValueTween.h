#pragma once
// ValueTween<T> and To(): tween any float, Vector2, Vector3 or Color reached through a
// getter and a setter. The start value is read when the delay is over, so a tween queued
// behind another continues from wherever the first one left the value.
//
//   tween::To<float>(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 0.3);
//
// With a target, the getter and setter are only ever called while the target lives, so
// they may capture it as a raw pointer.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace tween {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, engine::Vector2> || std::same_as<T, engine::Vector3> ||
                    std::same_as<T, engine::Color>;

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(engine::Object* target, Getter getter, Setter setter, T endValue, double durationSeconds);

  T startValue() const { return start_; }
  T endValue() const { return end_; }
  // Retargets a tween in play; it keeps its start value and timing.
  void ChangeEndValue(T endValue) { end_ = endValue; }

 protected:
  void Begin() override;
  void Render(float eased, int loop) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

extern template class ValueTween<float>;
extern template class ValueTween<engine::Vector2>;
extern template class ValueTween<engine::Vector3>;
extern template class ValueTween<engine::Color>;

// Tweens a value from what `getter` reads at the start to `endValue` in `durationSeconds`.
template <Tweenable T>
std::shared_ptr<Tween> To(engine::Object* target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, double durationSeconds) {
  return detail::Play(
      std::make_shared<ValueTween<T>>(target, std::move(getter), std::move(setter), endValue, durationSeconds));
}

template <Tweenable T>
std::shared_ptr<Tween> To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, double durationSeconds) {
  return To<T>(nullptr, std::move(getter), std::move(setter), endValue, durationSeconds);
}

}  // namespace tween
