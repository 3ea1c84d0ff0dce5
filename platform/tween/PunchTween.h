#pragma once
// PunchTween and Punch(): kicks a Vector3 towards start + punch and lets it swing back and forth
// around the start, each swing smaller than the one before, until it rests on the start again.
//
//   tween::Punch(go, getter, setter, {0.1f, 0.1f, 0.1f}, 0.25, 5, 1.0f);
//
// `vibrato` is how many swings the punch makes, alternately towards the punch and away from it
// (at least one). Swing k of n reaches (1 - k / n) of the punch; a swing away from it goes that
// far times `elasticity`, clamped to 0..1 (0: never past the start, 1: as far as it came). The
// swings are the shape, so the ease is Linear unless set otherwise. The start value is read
// when the delay is over, and every loop punches around it again.
#include <functional>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tween {

class PunchTween final : public Tween {
 public:
  using Getter = std::function<engine::Vector3()>;
  using Setter = std::function<void(engine::Vector3)>;

  PunchTween(engine::Object* target, Getter getter, Setter setter, engine::Vector3 punch, double durationSeconds,
             int vibrato, float elasticity);

  engine::Vector3 startValue() const { return start_; }
  int swings() const { return swings_; }
  float elasticity() const { return elasticity_; }

 protected:
  void Begin() override;
  void Render(float eased, int loop) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  engine::Vector3 start_;
  engine::Vector3 punch_;
  int swings_;
  float elasticity_;
};

// The offset from the start, as a fraction of the punch, at progress t (0..1) of a punch of
// `swings` swings: 0 at both ends, 1 at the top of the first swing.
float PunchOffset(float t, int swings, float elasticity);

// Plays a punch of `value` (read by `getter`, written by `setter`) by `punch`.
std::shared_ptr<Tween> Punch(engine::Object* target, PunchTween::Getter getter, PunchTween::Setter setter,
                             engine::Vector3 punch, double durationSeconds, int vibrato, float elasticity);

}  // namespace tween
