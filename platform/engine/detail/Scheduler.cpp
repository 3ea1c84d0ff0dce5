#include "platform/engine/detail/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine::detail {

// ---- routines ----

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner == nullptr || owner->IsDestroyed() || owner->gameObject() == nullptr ||
      !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because " +
                 (owner ? "the object " + owner->name() + " is inactive" : std::string("it has no owner")));
    h.destroy();
    return {};
  }
  auto entry = std::allocate_shared<RoutineEntry>(PoolAllocator<RoutineEntry>());
  entry->id = nextRoutineId_++;
  entry->root = h;
  entry->current = h;
  entry->chain.owner.Reset(owner);
  entry->chain.hasOwner = true;
  entry->signals = &signals_;
  h.promise().chain = std::shared_ptr<AwaitChain>(entry, &entry->chain);
  h.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  const std::size_t index = routines_.size();
  routines_.push_back({std::move(entry), 0, ownersEpoch_, 0, WaitKind::None, false});
  Resume(ref);
  CopyWait(routines_[index]);  // the first step may have started more routines: the list may have moved
  return ref.finished ? RoutineHandle() : RoutineHandle(ref.id);
}

void Scheduler::Resume(RoutineEntry& entry) {
  if (entry.finished) return;
  if (!entry.chain.MayResume()) {  // its owner went since the last pass
    signals_.sweepDue = true;
    return;
  }
  Routine::Handle h = entry.current;
  h.promise().wait = WaitState{};
  // A step may start routines, which run their first step inside this one.
  const RoutineEntry* outer = std::exchange(signals_.resuming, &entry);
  h.resume();
  signals_.resuming = outer;
}

// After a step of the routine, or its start: the entry is in cache, so its end is noted here.
void Scheduler::CopyWait(RoutineSlot& slot) {
  const RoutineEntry& entry = *slot.entry;
  if (entry.Ended()) {
    slot.kind = WaitKind::None;
    slot.ended = true;
    return;
  }
  const WaitState& w = entry.current.promise().wait;
  slot.kind = w.kind;
  slot.dueNs = w.dueNs;
  slot.setAtFrame = w.setAtFrame;
}

bool Scheduler::SurelyNotReady(const RoutineSlot& slot, bool endOfFrame, std::int64_t now,
                               std::int64_t unscaledNow) const {
  if (slot.ownerSeenAt != ownersEpoch_) return false;  // its owner must be looked at
  const bool later = clock_.frameCount() > slot.setAtFrame;
  switch (slot.kind) {
    case WaitKind::NextFrame: return endOfFrame || !later;
    case WaitKind::ScaledSeconds: return endOfFrame || !later || now < slot.dueNs;
    case WaitKind::UnscaledSeconds: return endOfFrame || !later || unscaledNow < slot.dueNs;
    case WaitKind::EndOfFrame: return !endOfFrame;
    case WaitKind::None:
    case WaitKind::Until:
    case WaitKind::External: return false;
  }
  return false;
}

void Scheduler::End(RoutineSlot& slot) {
  slot.entry->chain.cancelled = true;
  slot.ended = true;
  signals_.sweepDue = true;
}

const Scheduler::RoutineSlot* Scheduler::Find(std::uint64_t id) const {
  // Entries stay in start order, and ids are handed out in that order.
  auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                             [](const RoutineSlot& slot, std::uint64_t wanted) { return slot.entry->id < wanted; });
  return it != routines_.end() && it->entry->id == id ? &*it : nullptr;
}

Scheduler::RoutineSlot* Scheduler::Find(std::uint64_t id) {
  return const_cast<RoutineSlot*>(std::as_const(*this).Find(id));
}

void Scheduler::Stop(std::uint64_t id) {
  if (RoutineSlot* slot = Find(id)) End(*slot);
}

void Scheduler::StopOwnedBy(const Component* owner) {
  for (auto& slot : routines_) {
    if (slot.entry->owner().Identity() == owner) End(slot);
  }
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  const RoutineSlot* slot = Find(id);
  return slot != nullptr && !slot->entry->Ended();
}

int Scheduler::pendingRoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineSlot& slot) {
    return !slot.entry->finished && !slot.entry->chain.cancelled;
  }));
}

void Scheduler::RunRoutines(bool endOfFrame) {
  // Routines started during this pass ran up to their first wait as they started; the next pass
  // looks at them. Those that wait for the end of the frame have said so as they began waiting;
  // when none does and no object changed since the last pass, this pass has nothing to do.
  if (endOfFrame) {
    if (!signals_.endOfFrameWaits && ownersEpoch_ == epochAtLastPass_) return;
    signals_.endOfFrameWaits = false;
  }
  epochAtLastPass_ = ownersEpoch_;
  const std::int64_t now = clock_.timeNs();
  const std::int64_t unscaledNow = clock_.unscaledTimeNs();
  const std::size_t count = routines_.size();
  // A step may start routines, so the list may move under the pass: slots are read by index.
  for (std::size_t i = 0; i < count; ++i) {
    if (SurelyNotReady(routines_[i], endOfFrame, now, unscaledNow) || routines_[i].ended) continue;
    RoutineEntry& entry = *routines_[i].entry;
    if (entry.Ended()) continue;
    if (routines_[i].ownerSeenAt != ownersEpoch_) {
      auto* owner = static_cast<Component*>(entry.owner().GetObject());
      if (owner == nullptr || !owner->gameObject()->activeInHierarchy()) {
        End(routines_[i]);
        continue;
      }
      routines_[i].ownerSeenAt = ownersEpoch_;
    }
    WaitState& w = entry.current.promise().wait;
    const bool later = clock_.frameCount() > w.setAtFrame;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::NextFrame: ready = !endOfFrame && later; break;
      case WaitKind::ScaledSeconds: ready = !endOfFrame && later && now >= w.dueNs; break;
      case WaitKind::UnscaledSeconds: ready = !endOfFrame && later && unscaledNow >= w.dueNs; break;
      case WaitKind::EndOfFrame: ready = endOfFrame; break;
      case WaitKind::Until:
        if (!endOfFrame && later) {
          try {
            ready = (*w.until)();
          } catch (...) {
            // The condition may have destroyed the owner; its memory stays until the frame ends.
            Log::Error("Error in routine condition on " + entry.owner().Identity()->name() + ": " +
                       DescribeError(std::current_exception()));
            End(routines_[i]);
          }
        }
        break;
      case WaitKind::None:
      case WaitKind::External: break;
    }
    if (ready && !entry.chain.cancelled) Resume(entry);
    CopyWait(routines_[i]);
  }
}

void Scheduler::SweepRoutines() {
  if (!signals_.sweepDue) return;
  signals_.sweepDue = false;
  // One pass keeps the live entries in start order and takes out the ended ones; their frames
  // are destroyed afterwards, since a frame's locals may stop or start routines as they go.
  // The slots tell which routines ended, unless one ended where its slot could not be marked.
  const bool readEntries = std::exchange(signals_.endedUnmarked, false);
  std::vector<std::shared_ptr<RoutineEntry>> ended = std::move(endedSpare_);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].ended || (readEntries && routines_[i].entry->Ended())) {
      ended.push_back(std::move(routines_[i].entry));
    } else {
      if (kept != i) routines_[kept] = std::move(routines_[i]);
      ++kept;
    }
  }
  routines_.resize(kept);
  for (auto& entry : ended) {
    entry->chain.cancelled = true;
    entry->root.promise().entry = nullptr;
    entry->root.destroy();
    entry.reset();  // while it is still in cache
  }
  ended.clear();
  endedSpare_ = std::move(ended);
}

// ---- tasks ----

void Scheduler::KeepSpawned(std::unique_ptr<SpawnedTask> task) {
  if (task->IsDone()) {
    if (auto error = task->ErrorText(); !error.empty()) Log::Error("Uncaught error in task: " + error);
    return;
  }
  spawned_.push_back(std::move(task));
}

void Scheduler::SweepSpawned() {
  // One pass, as for routines: the tasks that go on keep their order.
  std::vector<std::unique_ptr<SpawnedTask>> finished;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < spawned_.size(); ++i) {
    auto& task = spawned_[i];
    const auto chain = task->chain();
    const bool dropped = chain && !chain->MayResume();
    if (task->IsDone() || dropped) {
      if (task->IsDone()) {
        if (auto error = task->ErrorText(); !error.empty()) Log::Error("Uncaught error in task: " + error);
      }
      finished.push_back(std::move(task));
    } else {
      if (kept != i) spawned_[kept] = std::move(task);
      ++kept;
    }
  }
  spawned_.resize(kept);
  // Destroying a frame runs destructors; keep that out of the list walk.
  finished.clear();
}

void Scheduler::AddTimer(std::int64_t delayNs, bool unscaled, ResumeToken token) {
  const std::int64_t base = unscaled ? clock_.unscaledTimeNs() : clock_.timeNs();
  timers_.push_back(
      {base + std::max<std::int64_t>(0, delayNs), unscaled, clock_.frameCount(), std::move(token)});
}

void Scheduler::RunTimers() {
  std::vector<ResumeToken> due;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    const std::int64_t now = t.unscaled ? clock_.unscaledTimeNs() : clock_.timeNs();
    if (now >= t.dueNs && clock_.frameCount() > t.setAtFrame) {
      due.push_back(std::move(t.token));
    } else {
      if (kept != i) timers_[kept] = std::move(t);
      ++kept;
    }
  }
  timers_.resize(kept);
  for (const ResumeToken& token : due) token.Resume();
}

// ---- teardown ----

void Scheduler::DropAll() {
  for (auto& slot : routines_) End(slot);
  SweepRoutines();
  spawned_.clear();
  timers_.clear();
}

}  // namespace engine::detail
