/*
 * Places a tween at an absolute time on its timeline and raises the callbacks passed on the way.
 * Goto is the centre: it begins the tween once the delay is over, finds the loop and the position
 * in it, renders, then reports loops and completion. The manager, a parent sequence and Kill all
 * drive a tween through it. User code runs inside Call or Guard, which turn an exception into a
 * drop and return false when the caller must return at once.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tween {
namespace {

// Rethrows the exception being handled, so it may only run inside a catch block; a bare throw with
// nothing to rethrow ends the program.
std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

Tween::Tween(std::int64_t durationNs, Ease ease) : durationNs_(std::max<std::int64_t>(0, durationNs)), ease_(ease) {}

// ---- configuration ----

Tween& Tween::SetDelay(double seconds) {
  // Positions are computed as total minus delay, so changing the delay after the start would make
  // the tween jump.
  if (!begun_) delayNs_ = std::max<std::int64_t>(0, engine::SecondsToNs(seconds));
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count < 0 ? kInfiniteLoops : std::max(1, count);
  // A sequence needs an end for every child, so nested tweens never loop forever.
  if (nested_ && loops_ < 0) loops_ = 1;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
  target_.Reset(target);
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

// ---- state ----

bool Tween::IsActive() const {
  if (killed_ || dropped_) return false;
  // An identity without an object means there was a target and it has been destroyed; no identity
  // means none was set.
  return target_.Identity() == nullptr || target_.GetObject() != nullptr;
}

double Tween::Elapsed() const { return engine::NsToSeconds(std::max<std::int64_t>(0, totalNs_ - delayNs_)); }
double Tween::Duration() const { return engine::NsToSeconds(durationNs_); }
double Tween::Delay() const { return engine::NsToSeconds(delayNs_); }

int Tween::EffectiveLoops() const {
  // A zero-length tween has nothing to repeat; looping it forever would never end a frame.
  if (durationNs_ == 0) return 1;
  return loops_;
}

std::int64_t Tween::SpanNs() const {
  const int loops = std::max(1, EffectiveLoops());
  return delayNs_ + durationNs_ * loops;
}

std::int64_t Tween::EndOfCurrentLoopNs() const {
  if (durationNs_ == 0) return delayNs_;
  const std::int64_t position = std::max<std::int64_t>(0, totalNs_ - delayNs_);
  // Rounds up to whole loops. With 1 s loops, position 2.3 s gives 3, exactly 2 s gives 2, and a
  // tween still in its delay gives 1.
  const std::int64_t loopsReached = std::max<std::int64_t>(1, (position + durationNs_ - 1) / durationNs_);
  return delayNs_ + loopsReached * durationNs_;
}

// ---- playing ----

bool Tween::Stopped() {
  if (killed_ || dropped_) return true;
  if (target_.Identity() != nullptr && target_.GetObject() == nullptr) {
    // Remembered, so the tween stays stopped even if it is given a new target later. OnKill is not
    // raised for a drop.
    dropped_ = true;
    return true;
  }
  return false;
}

bool Tween::Call(const Callback& callback, const char* what) {
  if (callback) {
    try {
      callback();
    } catch (...) {
      Drop(what);
      return false;
    }
  }
  // Checked even when the callback is empty or returned normally, since it may have killed this
  // very tween.
  return !Stopped();
}

void Tween::Drop(const char* what) {
  dropped_ = true;
  engine::Log::Error("Tween" + (id_.empty() ? std::string() : " '" + id_ + "'") + ": " + what +
                     " threw, the tween is stopped: " + DescribeCurrentException());
}

void Tween::Goto(std::int64_t totalNs) {
  if (Stopped()) return;
  const int loops = EffectiveLoops();
  const bool finite = loops > 0;
  std::int64_t total = std::max<std::int64_t>(0, totalNs);
  // A long last frame is cut to the end, so the final value is shown exactly.
  if (finite) total = std::min(total, SpanNs());
  totalNs_ = total;
  if (!begun_) {
    if (total < delayNs_) return;
    if (!BeginNow()) return;
  }

  // Where in which loop: a position on a loop boundary shows the end of the loop before it.
  const std::int64_t position = std::max<std::int64_t>(0, total - delayNs_);
  // These defaults serve a zero-length tween: one loop, already done, so it completes as soon as
  // its delay is over.
  std::int64_t loop = 0;
  std::int64_t done = 1;
  std::int64_t inLoop = durationNs_;
  if (durationNs_ > 0) {
    // With 1 s loops, position 2.25 s gives loop 2 at 0.25 s. Position 2 s gives done 2 and
    // remainder 0, which becomes loop 1 at its full 1 s, so the end value is shown before the next
    // loop begins.
    done = position / durationNs_;
    inLoop = position % durationNs_;
    loop = done;
    if (inLoop == 0 && done > 0) {
      loop = done - 1;
      inLoop = durationNs_;
    }
  }
  constexpr std::int64_t kMaxLoop = std::numeric_limits<int>::max();
  const int loopIndex = static_cast<int>(std::min(loop, kMaxLoop));
  const int loopsDone = static_cast<int>(std::min(done, kMaxLoop));
  const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
  if (!Guard([&] { RenderAt(inLoop, backwards, loopIndex); }, "the value setter")) return;
  if (!Call(onUpdate_, "OnUpdate")) return;

  const int before = completedLoops_;
  // Stored before the callbacks so they read the new count. Going from 1 to 3 in one long frame
  // raises OnStepComplete twice; moving backwards raises none.
  completedLoops_ = loopsDone;
  for (int i = before; i < loopsDone; ++i) {
    if (!Call(onStepComplete_, "OnStepComplete")) return;
  }
  if (finite && loopsDone >= loops) {
    if (!complete_) Finish();
  } else {
    complete_ = false;  // a sequence moved its child back before the end
  }
}

void Tween::RenderAt(std::int64_t positionNs, bool backwards, int loop) {
  const double fraction =
      durationNs_ > 0 ? static_cast<double>(positionNs) / static_cast<double>(durationNs_) : 1.0;
  // Mirrored before easing, so a yoyo's return retraces the values of the way out.
  Render(Evaluate(ease_, static_cast<float>(backwards ? 1.0 - fraction : fraction)), loop);
}

bool Tween::BeginNow() {
  // Set before any user code runs, so OnStart can no longer change the delay or add to a sequence.
  begun_ = true;
  if (!Guard([this] { Begin(); }, "the start value getter")) return false;
  return Call(onStart_, "OnStart");
}

void Tween::Finish() {
  // Set first so that Kill(true) from OnComplete does not complete again. That Kill raises OnKill
  // itself, and the Call below then returns false, so OnKill runs once.
  complete_ = true;
  if (!Call(finishAction_, "the delayed call")) return;
  if (!Call(onComplete_, "OnComplete")) return;
  // A sequence's child stays in play: the sequence may loop and replay it.
  if (!nested_) {
    killed_ = true;
    Call(onKill_, "OnKill");
  }
}

void Tween::Kill(bool complete) {
  if (Stopped()) return;
  if (complete && !complete_) {
    // Goto normally finishes a finite tween, which ends this call at the next check. A nested
    // child is completed but not killed there, so it goes on to the lines below.
    Goto(IsInfinite() ? EndOfCurrentLoopNs() : SpanNs());
    if (Stopped()) return;
    if (!complete_) Finish();  // an infinite loop never finishes on its own
    if (Stopped()) return;
  }
  killed_ = true;
  Call(onKill_, "OnKill");
}

void Tween::Rewind() {
  totalNs_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  // begun_ stays set, so a replay neither reads the start value nor raises OnStart again. A tween
  // that has not begun has no start value to show.
  if (!begun_ || Stopped()) return;
  Guard([this] { Render(Evaluate(ease_, 0.0f), 0); }, "the value setter");
}

void Tween::Release() {
  // Emptying the functions destroys their captures, so a callback holding its own tween's shared
  // pointer no longer keeps it alive.
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  finishAction_ = nullptr;
}

}  // namespace tween
