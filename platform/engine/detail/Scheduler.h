#pragma once
// Scheduler: the routines, spawned tasks and task timers of one engine. The engine owns it
// and calls its Run and Sweep steps at their places in the frame (Engine::StepNs); it reads
// time from the engine's clock and nothing else of the engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/AwaitChain.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/detail/RoutineEntry.h"

namespace engine {
class Component;
}

namespace engine::detail {

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // ---- routines ----
  // Runs the routine at once up to its first wait; an owner that is gone or inactive starts none.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(std::uint64_t id);
  void StopOwnedBy(const Component* owner);
  bool IsRunning(std::uint64_t id) const;
  int pendingRoutineCount() const;
  // Resumes the routines whose wait is over: any wait but end-of-frame, or only end-of-frame.
  void RunRoutines(bool endOfFrame);
  // Destroys the frames of finished and stopped routines; called only where no routine runs.
  // Costs nothing in a frame where no routine ended.
  void SweepRoutines();
  // An object's own active flag or its parent changed: the owners of waiting routines are
  // looked at again in the next pass. (A destroyed owner's routines are stopped as it goes.)
  void NoteOwnersChanged() { ++ownersEpoch_; }

  // ---- tasks ----
  void KeepSpawned(std::unique_ptr<SpawnedTask> task);
  void AddTimer(std::int64_t delayNs, bool unscaled, ResumeToken token);
  int pendingTaskCount() const { return static_cast<int>(spawned_.size() + timers_.size()); }
  void RunTimers();
  // Lets go of spawned tasks that ended (logging an uncaught error) or whose owner went.
  void SweepSpawned();

  // At engine teardown, once every object is gone: stops every routine, drops every task and timer.
  void DropAll();

 private:
  // A started routine as a pass sees it: its entry, and a copy of what it waits for, so that a
  // routine whose wait is not over costs a look at this slot and nothing else. The copy is taken
  // whenever the scheduler resumed it; a routine that waits for the time, the next frame or the
  // end of the frame can be resumed by nothing but the scheduler, so for those the copy holds.
  // Other waits (a task, a condition) are read from the routine's frame each pass.
  // `ended` is set wherever the scheduler sees a routine end (after a step, when it stops one),
  // so a sweep finds the ended routines from the slots alone and reads only their entries.
  struct RoutineSlot {
    std::shared_ptr<RoutineEntry> entry;
    std::int64_t dueNs = 0;
    std::uint64_t ownerSeenAt = 0;  // ownersEpoch_ when its owner was last found alive and active
    int setAtFrame = 0;
    WaitKind kind = WaitKind::None;
    bool ended = false;
  };

  void Resume(RoutineEntry& entry);
  void CopyWait(RoutineSlot& slot);
  void End(RoutineSlot& slot);
  bool SurelyNotReady(const RoutineSlot& slot, bool endOfFrame, std::int64_t now, std::int64_t unscaledNow) const;
  RoutineSlot* Find(std::uint64_t id);
  const RoutineSlot* Find(std::uint64_t id) const;

  struct Timer {
    std::int64_t dueNs;
    bool unscaled;
    int setAtFrame;  // a timer fires in a later frame, never in the one that set it
    ResumeToken token;
  };

  const FrameClock& clock_;
  std::vector<RoutineSlot> routines_;  // start order, which is id order
  std::vector<std::shared_ptr<RoutineEntry>> endedSpare_;  // a sweep's list of ended routines, kept for the next
  RoutineSignals signals_;
  std::uint64_t ownersEpoch_ = 1;
  std::uint64_t epochAtLastPass_ = 0;  // ownersEpoch_ as the last pass began
  std::uint64_t nextRoutineId_ = 1;
  std::vector<std::unique_ptr<SpawnedTask>> spawned_;
  std::vector<Timer> timers_;
};

}  // namespace engine::detail
