/*
 * Counts an upgrade down by polling. RunTask starts Poll on a component; Poll works out the time
 * left at each tick and, at zero or below, completes the task, which raises OnCompleted.
 */
#include "city/TaskInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Component.h"

namespace QV::Building {

TaskInfo::TaskInfo() : _crrDuration(Duration) {}

TaskInfo::TaskInfo(std::int32_t duration, engine::LocalDateTime dateTime)
    : TaskGUID(engine::Guid::NewGuid()),
      Duration(duration),
      InitialDateTime(dateTime),
      _crrDuration(duration) {}

// Duration 60 with 75 seconds elapsed gives -15. The 64-bit subtraction and the lower clamp keep a
// very long overdue time from wrapping.
std::int32_t TaskInfo::CrrDuration() {
  const std::int64_t left = static_cast<std::int64_t>(Duration) - m_elapsed.Elapsed();
  _crrDuration =
      static_cast<std::int32_t>(std::max<std::int64_t>(left, std::numeric_limits<std::int32_t>::min()));
  return _crrDuration;
}

void TaskInfo::IsTaskCompleted(bool completed) {
  _isTaskCompleted = completed;
  if (!completed) return;
  _crrDuration = 0;
  OnCompleted.Invoke(TaskGUID);
}

engine::ListenerId TaskInfo::Listen(std::function<void(const engine::Guid&)> callback) {
  return OnCompleted.AddListener(std::move(callback));
}

void TaskInfo::Remove(engine::ListenerId callback) {
  OnCompleted.RemoveListener(callback);
}

// shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the task.
void TaskInfo::RunTask(engine::Component& caller) {
  caller.StartRoutine(Poll(shared_from_this()));
}

engine::Routine TaskInfo::Poll(std::shared_ptr<TaskInfo> task) {
  for (;;) {
    // A task completed from elsewhere ends here, without a second OnCompleted.
    if (task->IsTaskCompleted()) co_return;
    if (task->CrrDuration() <= 0) {
      task->IsTaskCompleted(true);
      co_return;
    }
    co_await task->m_elapsed.NextTick();
  }
}

}  // namespace QV::Building
