#pragma once
// Tween: something that plays over time — a value moving to an end value, a delayed call,
// or a sequence of tweens. The creation functions (To, the DO* shortcuts, DelayedCall,
// Sequence) hand every tween to the engine's TweenManager; keep the returned pointer only
// to configure or control it.
//
// Timeline: [delay][loop 1][loop 2]... The start value is read when the delay is over.
// Each update shows the value, then raises OnUpdate, OnStepComplete once per loop finished,
// and at the end OnComplete followed by OnKill.
//
// A tween with a target (a weak reference) is dropped silently once the target is destroyed:
// from then on it never calls a callback, getter or setter again. A tween without one runs.
// A callback that throws is logged and its tween is dropped the same way.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType {
  Restart,      // every loop plays from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the previous one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr int kInfiniteLoops = -1;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- configuration: before the tween starts (delay, loops) or any time (the rest) ----
  Tween& SetDelay(double seconds);  // negative counts as 0; ignored once the tween has started
  Tween& SetEase(Ease ease);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // negative: forever; 0 counts as 1
  Tween& SetUpdate(bool unscaledTime);                            // true: ignores the time scale
  Tween& SetId(std::string id);
  Tween& SetTarget(engine::Object* target);
  Tween& OnStart(Callback callback);         // once, when the delay is over
  Tween& OnUpdate(Callback callback);        // after every update that showed a new value
  Tween& OnStepComplete(Callback callback);  // at the end of every loop
  Tween& OnComplete(Callback callback);      // at the end of the last loop
  Tween& OnKill(Callback callback);          // when the tween stops, completed or killed

  // ---- control ----
  // Stops the tween. complete == true first runs it straight to its end (the end of the current
  // loop when it loops forever), raising what that passes (OnStart if it never started, one
  // OnUpdate, the OnStepCompletes) and OnComplete. Either way OnKill is the last callback.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  // ---- state ----
  bool IsActive() const;  // not yet finished, killed or dropped
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsComplete() const { return complete_; }
  bool IsInfinite() const { return loops_ < 0; }
  double Elapsed() const;   // seconds played after the delay, over all loops
  double Duration() const;  // seconds of one loop
  double Delay() const;
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  bool isUnscaled() const { return unscaled_; }
  bool isNested() const { return nested_; }
  const std::string& id() const { return id_; }
  engine::Object* target() const { return target_.GetObject(); }
  bool IsTargetOf(const engine::Object* object) const { return object != nullptr && target_.Identity() == object; }

 protected:
  Tween(std::int64_t durationNs, Ease ease);

  // Reads what the tween needs when its delay is over (a value tween's start value).
  virtual void Begin() {}
  // Shows the tween at `eased` progress (yoyo's backward loops already mirrored) of `loop`.
  virtual void Render(float eased, int loop) = 0;
  // Shows the tween `positionNs` into loop `loop`, played backwards on a yoyo's return.
  // By default eases the position and calls Render; a sequence needs the exact time instead.
  virtual void RenderAt(std::int64_t positionNs, bool backwards, int loop);
  // Lets go of user code once the tween is out of play, so captures cannot keep cycles alive.
  virtual void Release();

  void SetDurationNs(std::int64_t ns) { durationNs_ = ns; }
  std::int64_t durationNs() const { return durationNs_; }
  bool hasBegun() const { return begun_; }
  // Runs user code (a callback, or `run`); false when the tween must stop: it threw, or it
  // killed or dropped the tween. Callers check Stopped() first.
  bool Call(const Callback& callback, const char* what);
  template <class F>
  bool Guard(F&& run, const char* what);
  // True once killed or dropped; drops the tween when its target has gone meanwhile.
  bool Stopped();
  // Code every completion runs before OnComplete (a delayed call's action).
  Callback finishAction_;

 private:
  friend class TweenManager;
  friend class SequenceTween;

  void Goto(std::int64_t totalNs);  // totalNs counts from the start of the delay
  bool BeginNow();
  void Finish();
  // Back to the start value, silently: a sequence replays its children on every loop.
  virtual void Rewind();
  void Drop(const char* what);
  int EffectiveLoops() const;
  std::int64_t SpanNs() const;  // delay and every loop; one loop when infinite
  std::int64_t EndOfCurrentLoopNs() const;

  std::int64_t durationNs_;
  std::int64_t delayNs_ = 0;
  std::int64_t totalNs_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  int addedFrame_ = -1;  // the frame the manager received it in, when that was inside a frame
  LoopType loopType_ = LoopType::Restart;
  Ease ease_;
  bool unscaled_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool dropped_ = false;
  bool nested_ = false;
  std::string id_;
  engine::RefBase target_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

template <class F>
bool Tween::Guard(F&& run, const char* what) {
  try {
    run();
  } catch (...) {
    Drop(what);
    return false;
  }
  return !Stopped();
}

}  // namespace tween
