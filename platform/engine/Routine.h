#pragma once
// Routine: a timed coroutine run on a component by the frame loop.
//
//   engine::Routine Blink(Image* image) {
//     for (;;) { image->SetEnabled(!image->enabled()); co_await engine::WaitForSeconds(0.5f); }
//   }
//   component->StartRoutine(Blink(image));
//
// A routine runs at once up to its first wait. It waits for the next frame, scaled or
// unscaled seconds, the end of the frame, a condition, a Task, or a nested Routine.
// It stops when its component's object is deactivated or destroyed, or when stopped.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/AwaitChain.h"

namespace engine {

class Component;
namespace detail {
struct RoutineEntry;
}

class Routine {
 public:
  struct promise_type : PromiseBase {
    std::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested
    detail::RoutineEntry* entry = nullptr;       // scheduler record of the outermost routine
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine runs it nested; the awaiter goes on when it finishes.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  NestedAwaiter operator co_await() && noexcept { return {handle_}; }
  NestedAwaiter operator co_await() & noexcept { return {handle_}; }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine for StopRoutine; empty when the routine ended at once.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  // True while the routine has not finished or been stopped.
  bool IsRunning() const;

 private:
  std::uint64_t id_ = 0;
};

// ---- waits ----

namespace detail {
struct RoutineWait {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Goes on in the next frame.
detail::RoutineWait NextFrame();
// Goes on once this many seconds of scaled time have passed (never while the time scale is 0).
detail::RoutineWait WaitForSeconds(double seconds);
// Goes on once this many seconds of real time have passed.
detail::RoutineWait WaitForSecondsRealtime(double seconds);
// Goes on at the end of this frame, after LateUpdate and the tweens.
detail::RoutineWait WaitForEndOfFrame();
// Goes on in the first later frame where the condition holds.
detail::RoutineWait WaitUntil(std::function<bool()> condition);
detail::RoutineWait WaitWhile(std::function<bool()> condition);

}  // namespace engine
