#pragma once
// Completion<T>: a one-shot result that any thread may deliver and a task awaits.
// The awaiting frame always resumes on the main thread, through the dispatch queue,
// in a later drain, and not at all if it was dropped meanwhile.
//
// While a task awaits it and it is not delivered, it counts as awaited work on the queue
// (DispatchQueue::awaitedCount): a fast clock holds its next frame for the answer. The count
// drops once the answer is posted, or when the last copy goes without ever delivering.
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/AwaitChain.h"
#include "platform/engine/MainThread.h"

namespace engine {

std::shared_ptr<DispatchQueue> CurrentDispatchQueue();

template <class T>
class Completion {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  struct State {
    std::mutex mutex;
    bool done = false;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::optional<ResumeToken> waiter;
    std::weak_ptr<DispatchQueue> queue;
    bool counted = false;  // on the queue's awaited count
    ~State() {
      if (!counted) return;
      if (std::shared_ptr<DispatchQueue> alive = queue.lock()) alive->RemoveAwaited();
    }
  };

 public:
  // Made on the main thread (it remembers the current engine's queue).
  Completion() : state_(std::make_shared<State>()) { state_->queue = CurrentDispatchQueue(); }

  template <class U = T>
  void SetValue(U&& value) requires(!std::is_void_v<T>) {
    Finish([&](State& s) { s.value.emplace(std::forward<U>(value)); });
  }
  void SetDone() requires(std::is_void_v<T>) {
    Finish([](State& s) { s.value.emplace(true); });
  }
  void SetError(std::exception_ptr error) {
    Finish([&](State& s) { s.error = std::move(error); });
  }
  bool IsDone() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const {
      std::lock_guard lock(state->mutex);
      return state->done;
    }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      std::lock_guard lock(state->mutex);
      if (state->done) return false;
      h.promise().wait.kind = WaitKind::External;
      state->waiter = ResumeToken::For(h);
      if (std::shared_ptr<DispatchQueue> queue = state->queue.lock(); queue && !state->counted) {
        queue->AddAwaited();
        state->counted = true;
      }
      return true;
    }
    T await_resume() const {
      std::lock_guard lock(state->mutex);
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  template <class F>
  void Finish(F&& store) {
    std::optional<ResumeToken> waiter;
    std::shared_ptr<DispatchQueue> queue;
    bool counted = false;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done) return;
      store(*state_);
      state_->done = true;
      waiter = std::exchange(state_->waiter, std::nullopt);
      counted = std::exchange(state_->counted, false);
      queue = state_->queue.lock();
    }
    if (!queue) return;
    if (waiter) queue->Post([token = *waiter] { token.Resume(); });
    // After the post, so a clock holding for it finds the answer pending when the count drops.
    if (counted) queue->RemoveAwaited();
  }
  std::shared_ptr<State> state_;
};

}  // namespace engine
