/*
 * Builds tweens that read and write one transform property of a GameObject through a matching
 * getter and setter. The public functions pick the pair and the name used in the log, then go
 * through TweenTransform for a whole vector or TweenAxis for one component; the punch calls its
 * own factory. The lambdas hold the object as a raw pointer, which relies on it also being the
 * tween's target: a tween whose target is gone stops before calling them.
 */
#include "platform/tween/Shortcuts.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/ValueTween.h"

namespace tween {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Returns a real tween rather than null, so callers can go on chaining configuration calls. The
// missing getter and setter are never called, because Kill without completing skips Goto and only
// marks the tween as stopped. A sequence refuses such a tween, since it is no longer active.
std::shared_ptr<Tween> Stopped(const char* what) {
  engine::Log::Error(std::string(what) + ": no target object, nothing to tween");
  auto inert = To<float>(nullptr, nullptr, nullptr, 0.0f, 0.0);
  inert->Kill();
  return inert;
}

// Tweens one Vector3 property of the transform, read and written through member functions.
std::shared_ptr<Tween> TweenTransform(const char* what, GameObject* go, Vector3 (Transform::*get)() const,
                                      void (Transform::*set)(Vector3), Vector3 endValue, double duration) {
  if (go == nullptr) return Stopped(what);
  // The getter runs when the delay is over, not here, so the tween starts from wherever the object
  // is by then.
  return To<Vector3>(
      go, [go, get] { return (go->transform().*get)(); }, [go, set](Vector3 v) { (go->transform().*set)(v); },
      endValue, duration);
}

// Tweens one axis of a Vector3 property, leaving the other axes free for other tweens.
std::shared_ptr<Tween> TweenAxis(const char* what, GameObject* go, Vector3 (Transform::*get)() const,
                                 void (Transform::*set)(Vector3), float Vector3::*axis, float endValue,
                                 double duration) {
  if (go == nullptr) return Stopped(what);
  return To<float>(
      go, [go, get, axis] { return (go->transform().*get)().*axis; },
      [go, get, set, axis](float v) {
        // Read again on every write, because another tween may have moved the other axes since.
        // With the position at (1, 2, 3), an x value of 5 writes (5, 2, 3); a vector captured at
        // the start would undo a y tween's progress.
        Vector3 value = (go->transform().*get)();
        value.*axis = v;
        (go->transform().*set)(value);
      },
      endValue, duration);
}

}  // namespace

// Getter and setter have to use the same space, here and in the functions below, or the object
// would jump on the first frame.
std::shared_ptr<Tween> DOMove(GameObject* target, Vector3 endValue, double duration) {
  return TweenTransform("DOMove", target, &Transform::position, &Transform::SetPosition, endValue, duration);
}
std::shared_ptr<Tween> DOMoveX(GameObject* target, float endValue, double duration) {
  return TweenAxis("DOMoveX", target, &Transform::position, &Transform::SetPosition, &Vector3::x, endValue, duration);
}
std::shared_ptr<Tween> DOMoveY(GameObject* target, float endValue, double duration) {
  return TweenAxis("DOMoveY", target, &Transform::position, &Transform::SetPosition, &Vector3::y, endValue, duration);
}

std::shared_ptr<Tween> DOLocalMove(GameObject* target, Vector3 endValue, double duration) {
  return TweenTransform("DOLocalMove", target, &Transform::localPosition, &Transform::SetLocalPosition, endValue,
                        duration);
}
std::shared_ptr<Tween> DOLocalMoveX(GameObject* target, float endValue, double duration) {
  return TweenAxis("DOLocalMoveX", target, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x,
                   endValue, duration);
}
std::shared_ptr<Tween> DOLocalMoveY(GameObject* target, float endValue, double duration) {
  return TweenAxis("DOLocalMoveY", target, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y,
                   endValue, duration);
}

std::shared_ptr<Tween> DOScale(GameObject* target, Vector3 endValue, double duration) {
  return TweenTransform("DOScale", target, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}
// All three axes end at the same value, each from its own start: (1, 2, 1) tweened to 3 ends at
// (3, 3, 3).
std::shared_ptr<Tween> DOScale(GameObject* target, float endValue, double duration) {
  return DOScale(target, Vector3(endValue, endValue, endValue), duration);
}

std::shared_ptr<Tween> DOPunchScale(GameObject* target, Vector3 punch, double duration, int vibrato, float elasticity) {
  // Checked here because Punch is called directly, without the null check in TweenTransform.
  if (target == nullptr) return Stopped("DOPunchScale");
  return Punch(
      target, [target] { return target->transform().localScale(); },
      [target](Vector3 v) { target->transform().SetLocalScale(v); }, punch, duration, vibrato, elasticity);
}

// Each angle takes the numeric path, not the shortest turn: from 350 to 10 degrees it goes down
// through 180.
std::shared_ptr<Tween> DORotate(GameObject* target, Vector3 endEuler, double duration) {
  return TweenTransform("DORotate", target, &Transform::eulerAngles, &Transform::SetEulerAngles, endEuler, duration);
}
std::shared_ptr<Tween> DOLocalRotate(GameObject* target, Vector3 endEuler, double duration) {
  return TweenTransform("DOLocalRotate", target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                        endEuler, duration);
}

}  // namespace tween
