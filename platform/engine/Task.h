#pragma once
// Task<T>: the awaitable type of server operations and other asynchronous work.
//
// A task is lazy: it starts when awaited, started, or spawned. Its continuations resume on
// the main thread; completions from other threads come back through the dispatch queue
// (see Completion.h). An exception inside a task travels to whoever awaits it.
// A task started for an owner object never resumes after that owner is destroyed.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/AwaitChain.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class Promise>
struct TaskFinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
    // The awaiter's own frame and chain decide: a task started before it was awaited outlives
    // an awaiter that was stopped or dropped meanwhile.
    const ResumeToken& next = h.promise().continuation;
    if (next.handle && !next.life.expired() && (!next.chain || next.chain->MayResume())) return next.handle;
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

struct TaskPromiseCommon : PromiseBase {
  ResumeToken continuation;  // the awaiter
  std::exception_ptr error;
  bool started = false;
  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseCommon {
  std::optional<T> value;
  Task<T> get_return_object();
  TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon {
  Task<void> get_return_object();
  TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  void return_void() {}
  void Take() {
    if (error) std::rethrow_exception(error);
  }
};

std::string DescribeError(const std::exception_ptr& error);

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool IsStarted() const { return handle_ && handle_.promise().started; }
  bool IsDone() const { return handle_ && handle_.done(); }
  bool Failed() const { return IsDone() && handle_.promise().error != nullptr; }
  std::string ErrorText() const { return Failed() ? detail::DescribeError(handle_.promise().error) : ""; }

  // Runs the task up to its first suspension. With an owner, it never resumes after the
  // owner is destroyed.
  void Start(const RefBase& owner = {}) {
    if (!handle_ || handle_.promise().started) return;
    auto& p = handle_.promise();
    p.started = true;
    p.chain = AwaitChain::For(owner);
    if (p.chain->MayResume()) handle_.resume();  // an owner already destroyed: it never runs
  }
  // The value (or the exception) of a finished task; call only when IsDone().
  T Result() { return handle_.promise().Take(); }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      auto& p = child.promise();
      p.continuation = ResumeToken::For(parent);
      parent.promise().wait.kind = WaitKind::External;
      if (p.started) return std::noop_coroutine();
      p.started = true;
      p.chain = parent.promise().chain;
      return child;
    }
    T await_resume() {
      if (!child) throw std::logic_error("awaited an empty task");
      return child.promise().Take();
    }
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }

  // The chain the task runs in (after it started); used by the engine's spawned-task list.
  std::shared_ptr<AwaitChain> chain() const { return handle_ ? handle_.promise().chain : nullptr; }

 private:
  friend promise_type;
  explicit Task(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// The engine keeps spawned tasks until they finish; this erases their value type.
class SpawnedTask {
 public:
  virtual ~SpawnedTask() = default;
  virtual bool IsDone() const = 0;
  virtual std::string ErrorText() const = 0;
  virtual std::shared_ptr<AwaitChain> chain() const = 0;
};
template <class T>
class SpawnedTaskOf final : public SpawnedTask {
 public:
  explicit SpawnedTaskOf(Task<T> task) : task_(std::move(task)) {}
  bool IsDone() const override { return task_.IsDone(); }
  std::string ErrorText() const override { return task_.ErrorText(); }
  std::shared_ptr<AwaitChain> chain() const override { return task_.chain(); }

 private:
  Task<T> task_;
};
void KeepSpawned(std::unique_ptr<SpawnedTask> task);
}  // namespace detail

// Fire and forget: starts the task now and keeps it until it ends. An error it ends with is
// logged, never thrown. With an owner, the task is dropped once the owner is destroyed.
template <class T>
void Spawn(Task<T> task, const RefBase& owner = {}) {
  task.Start(owner);
  detail::KeepSpawned(std::make_unique<detail::SpawnedTaskOf<T>>(std::move(task)));
}

// Inside a task: goes on after this many seconds of scaled (or real) time.
struct Delay {
  explicit Delay(double seconds, bool unscaled = false) : seconds_(seconds), unscaled_(unscaled) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().wait.kind = WaitKind::External;
    Schedule(ResumeToken::For(h));
  }
  void await_resume() const noexcept {}

 private:
  void Schedule(ResumeToken token) const;
  double seconds_;
  bool unscaled_;
};

}  // namespace engine
