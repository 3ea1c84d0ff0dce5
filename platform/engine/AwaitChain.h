#pragma once
// What the routine and task coroutines share: the chain of frames one await runs through.
// A chain belongs to an owner object (or to nobody). When the owner is destroyed, or the
// chain is stopped, no frame of it resumes again; its root frame is destroyed at the next
// safe point of the frame loop, never while it runs.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/detail/BlockPool.h"

namespace engine {

struct AwaitChain {
  RefBase owner;
  bool hasOwner = false;
  bool cancelled = false;

  bool OwnerGone() const { return hasOwner && owner.GetObject() == nullptr; }
  // Checked before any frame of the chain resumes; marks the chain cancelled when its owner went.
  bool MayResume() {
    if (!cancelled && OwnerGone()) cancelled = true;
    return !cancelled;
  }
  static std::shared_ptr<AwaitChain> For(const RefBase& owner) {
    auto chain = std::allocate_shared<AwaitChain>(detail::PoolAllocator<AwaitChain>());
    chain->owner = owner;
    chain->hasOwner = owner.Identity() != nullptr;
    return chain;
  }
};

// What a suspended routine frame waits for. Tasks use only External.
enum class WaitKind : std::uint8_t { None, NextFrame, ScaledSeconds, UnscaledSeconds, EndOfFrame, Until, External };

// Every routine frame holds one in its promise and one in the awaiter it suspends on, so it is
// kept small: the condition, which only WaitUntil and WaitWhile use, lives in a block of its own.
struct WaitState {
  WaitKind kind = WaitKind::None;
  int setAtFrame = 0;
  std::int64_t dueNs = 0;
  std::unique_ptr<std::function<bool()>> until;
};

struct PromiseBase {
  std::shared_ptr<AwaitChain> chain;
  WaitState wait;

  // Expires with the frame: a completion arriving after the frame is gone finds nothing to
  // resume. Made when something outside the coroutines first waits to resume the frame; a
  // routine the scheduler alone resumes never needs one.
  std::weak_ptr<int> Life() {
    if (!life_) life_ = std::allocate_shared<int>(detail::PoolAllocator<int>(), 0);
    return life_;
  }

  // Frames come from the engine's block pool (detail/BlockPool.h).
  static void* operator new(std::size_t size) { return detail::BlockPool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { detail::BlockPool::Free(frame, size); }

 private:
  std::shared_ptr<int> life_;
};

// A suspended frame waiting for something outside the coroutines (a timer, a network reply).
struct ResumeToken {
  std::coroutine_handle<> handle;
  std::weak_ptr<int> life;
  std::shared_ptr<AwaitChain> chain;

  template <class P>
  static ResumeToken For(std::coroutine_handle<P> h) {
    return ResumeToken{h, h.promise().Life(), h.promise().chain};
  }
  // Resumes the frame unless it is gone, its chain was stopped, or its owner was destroyed.
  void Resume() const {
    if (!handle || life.expired()) return;
    if (chain && !chain->MayResume()) return;
    handle.resume();
  }
};

}  // namespace engine
