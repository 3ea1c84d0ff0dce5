/*
 * Connects coroutines to the scheduler record that the frame loop works from. The wait functions
 * pack a WaitState, and its await_suspend turns delays into due times and stores it in the
 * promise. Awaiting a nested routine shares the parent's entry and chain with the child and makes
 * the child current; the child's final suspend makes the parent current again and hands control
 * back. The entry finishes when the outermost routine ends.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/RoutineEntry.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // A nested routine's error is not logged here, because NestedAwaiter::await_resume rethrows it
  // in the parent.
  if (p.parent) {
    if (p.entry) p.entry->current = p.parent;
    // When the chain refuses, the parent stays suspended but is already recorded as current.
    if (p.chain && !p.chain->MayResume()) return std::noop_coroutine();
    return p.parent;
  }
  if (p.entry) {
    p.entry->Finish();
    if (p.error) {
      auto* owner = p.entry->owner().GetObject();
      Log::Error("Error in routine on " + (owner ? owner->name() : std::string("a destroyed object")) + ": " +
                 detail::DescribeError(p.error));
    }
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& child_promise = child.promise();
  auto& parent_promise = parent.promise();
  child_promise.parent = parent;
  child_promise.entry = parent_promise.entry;
  child_promise.chain = parent_promise.chain;
  parent_promise.wait.kind = WaitKind::External;
  if (parent_promise.entry) parent_promise.entry->current = child;
  // Returning the handle resumes the child at once, by transfer rather than a nested resume call.
  return child;
}

bool RoutineHandle::IsRunning() const {
  return id_ != 0 && EngineAccess::IsRoutineRunning(id_);
}

namespace detail {
void RoutineWait::await_suspend(Routine::Handle h) {
  Engine& engine = Engine::Current();
  WaitState w = std::move(state);
  w.setAtFrame = engine.frameCount();
  // dueNs arrives as a length and becomes a point in time: a 2 second wait begun at 10 seconds is
  // due at 12. The clock is read on suspending, not when the wait object was made.
  if (w.kind == WaitKind::ScaledSeconds) w.dueNs += engine.timeNs();
  if (w.kind == WaitKind::UnscaledSeconds) w.dueNs += engine.unscaledTimeNs();
  if (w.kind == WaitKind::EndOfFrame && h.promise().entry) h.promise().entry->signals->endOfFrameWaits = true;
  h.promise().wait = std::move(w);
}
}  // namespace detail

detail::RoutineWait NextFrame() { return {WaitState{WaitKind::NextFrame, 0, 0, {}}}; }
detail::RoutineWait WaitForSeconds(double seconds) {
  return {WaitState{WaitKind::ScaledSeconds, 0, SecondsToNs(seconds), {}}};
}
detail::RoutineWait WaitForSecondsRealtime(double seconds) {
  return {WaitState{WaitKind::UnscaledSeconds, 0, SecondsToNs(seconds), {}}};
}
detail::RoutineWait WaitForEndOfFrame() { return {WaitState{WaitKind::EndOfFrame, 0, 0, {}}}; }
detail::RoutineWait WaitUntil(std::function<bool()> condition) {
  return {WaitState{WaitKind::Until, 0, 0, std::make_unique<std::function<bool()>>(std::move(condition))}};
}
detail::RoutineWait WaitWhile(std::function<bool()> condition) {
  // Negating the condition lets WaitWhile share the Until kind.
  return {WaitState{WaitKind::Until, 0, 0,
                    std::make_unique<std::function<bool()>>([c = std::move(condition)] { return !c(); })}};
}

}  // namespace engine
