/*
 * Moves a value from what the getter reads in Begin to end_, passing each step to the setter in
 * Render.
 */
#include "platform/tween/ValueTween.h"

#include "platform/engine/Time.h"

namespace tween {

template <Tweenable T>
ValueTween<T>::ValueTween(engine::Object* target, Getter getter, Setter setter, T endValue, double durationSeconds)
    : Tween(engine::SecondsToNs(durationSeconds), Ease::OutQuad),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue) {
  SetTarget(target);
}

template <Tweenable T>
void ValueTween<T>::Begin() {
  if (getter_) start_ = getter_();
}

template <Tweenable T>
void ValueTween<T>::Render(float eased, int loop) {
  if (!setter_) return;
  // Incremental loop k runs from start + k * (end - start), which is Lerp at k + eased.
  const float t = loopType() == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
  // From 2 to 5, Incremental loop 2 at eased 0.5 gives t = 2.5 and sets 9.5.
  setter_(engine::Lerp(start_, end_, t));
}

template <Tweenable T>
void ValueTween<T>::Release() {
  // Frees whatever the closures captured, even while someone still holds the tween.
  getter_ = nullptr;
  setter_ = nullptr;
  Tween::Release();
}

// The header declares these extern, so a type added to Tweenable needs its line here too.
template class ValueTween<float>;
template class ValueTween<engine::Vector2>;
template class ValueTween<engine::Vector3>;
template class ValueTween<engine::Color>;

}  // namespace tween
