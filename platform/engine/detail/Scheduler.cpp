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
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->root = h;
  entry->current = h;
  entry->owner.Reset(owner);
  entry->chain = AwaitChain::For(entry->owner);
  h.promise().chain = entry->chain;
  h.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  Resume(ref);
  return ref.finished ? RoutineHandle() : RoutineHandle(ref.id);
}

void Scheduler::Resume(RoutineEntry& entry) {
  if (entry.finished || !entry.chain->MayResume()) return;
  Routine::Handle h = entry.current;
  h.promise().wait = WaitState{};
  h.resume();
}

void Scheduler::Stop(std::uint64_t id) {
  for (auto& entry : routines_) {
    if (entry->id == id) entry->chain->cancelled = true;
  }
}

void Scheduler::StopOwnedBy(const Component* owner) {
  for (auto& entry : routines_) {
    if (entry->owner.Identity() == owner) entry->chain->cancelled = true;
  }
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  for (const auto& entry : routines_) {
    if (entry->id == id) return !entry->finished && !entry->chain->cancelled;
  }
  return false;
}

int Scheduler::pendingRoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& e) {
    return !e->finished && !e->chain->cancelled;
  }));
}

void Scheduler::RunRoutines(bool endOfFrame) {
  // Routines started during this pass ran up to their first wait as they started; the next pass
  // looks at them.
  const std::int64_t now = clock_.timeNs();
  const std::int64_t unscaledNow = clock_.unscaledTimeNs();
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.finished || entry.chain->cancelled) continue;
    auto* owner = static_cast<Component*>(entry.owner.GetObject());
    if (owner == nullptr || !owner->gameObject()->activeInHierarchy()) {
      entry.chain->cancelled = true;
      continue;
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
            ready = w.until();
          } catch (...) {
            Log::Error("Error in routine condition on " + owner->name() + ": " +
                       DescribeError(std::current_exception()));
            entry.chain->cancelled = true;
          }
        }
        break;
      case WaitKind::None:
      case WaitKind::External: break;
    }
    if (ready && !entry.chain->cancelled) Resume(entry);
  }
}

void Scheduler::SweepRoutines() {
  for (std::size_t i = 0; i < routines_.size();) {
    RoutineEntry& entry = *routines_[i];
    if (entry.finished || entry.chain->cancelled) {
      entry.chain->cancelled = true;
      Routine::Handle root = entry.root;
      auto holder = std::move(routines_[i]);
      routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
      root.promise().entry = nullptr;
      root.destroy();
      continue;
    }
    ++i;
  }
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
  std::vector<std::unique_ptr<SpawnedTask>> finished;
  for (std::size_t i = 0; i < spawned_.size();) {
    auto& task = spawned_[i];
    const auto chain = task->chain();
    const bool dropped = chain && !chain->MayResume();
    if (task->IsDone() || dropped) {
      if (task->IsDone()) {
        if (auto error = task->ErrorText(); !error.empty()) Log::Error("Uncaught error in task: " + error);
      }
      finished.push_back(std::move(task));
      spawned_.erase(spawned_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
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
  for (std::size_t i = 0; i < timers_.size();) {
    const Timer& t = timers_[i];
    const std::int64_t now = t.unscaled ? clock_.unscaledTimeNs() : clock_.timeNs();
    if (now >= t.dueNs && clock_.frameCount() > t.setAtFrame) {
      due.push_back(t.token);
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  for (const ResumeToken& token : due) token.Resume();
}

// ---- teardown ----

void Scheduler::DropAll() {
  for (auto& entry : routines_) entry->chain->cancelled = true;
  SweepRoutines();
  spawned_.clear();
  timers_.clear();
}

}  // namespace engine::detail
