#pragma once
// The scheduler's record of one started routine. Its frames point back at it, so a nested
// routine that ends hands the entry back to its parent, and the outermost one marks it finished.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/AwaitChain.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/detail/BlockPool.h"

namespace engine::detail {

// What the scheduler learns from the routines' frames between its passes, so that a frame in
// which nothing ended and nothing waits for the end of the frame costs no walk for either.
struct RoutineEntry;
struct RoutineSignals {
  bool sweepDue = false;         // a routine finished or was stopped since the last sweep
  bool endOfFrameWaits = false;  // a routine began waiting for the end of the frame
  // A routine ended where the scheduler could not mark its slot (it was resumed by a task it
  // awaited, or stopped through its entry), so the next sweep reads every entry.
  bool endedUnmarked = false;
  const RoutineEntry* resuming = nullptr;  // the routine the scheduler is resuming, if any
};

// Made by std::allocate_shared from the block pool (BlockPool.h): the routine's await chain
// lives inside it, so a started routine costs one block beside its frame. Frames and resume
// tokens hold the chain through the entry, which therefore stays until the last of them goes;
// after the sweep only its chain is still read.
struct RoutineEntry {
  std::uint64_t id = 0;
  Routine::Handle root;
  Routine::Handle current;  // the innermost running frame when routines nest
  AwaitChain chain;         // its owner is the component the routine runs on
  RoutineSignals* signals = nullptr;  // the owning scheduler's
  bool finished = false;

  const RefBase& owner() const { return chain.owner; }
  // The scheduler marks the slot of the routine it resumed as that step returns.
  void Finish() {
    finished = true;
    signals->sweepDue = true;
    if (signals->resuming != this) signals->endedUnmarked = true;
  }
  void Cancel() {
    chain.cancelled = true;
    signals->sweepDue = true;
    signals->endedUnmarked = true;
  }
  bool Ended() const { return finished || chain.cancelled; }
};

}  // namespace engine::detail
