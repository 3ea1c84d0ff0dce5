#pragma once
// TaskInfo: the timed upgrade task a building runs while it upgrades. It counts its duration
// down and announces its end once, through OnCompleted, with its own id. The server keeps the
// real end of the upgrade; the task only tells the building when to fetch it again.
//
// Elapsed time runs on the engine's unscaled clock from the task's creation (whole seconds,
// truncated), so a long frame or a paused time scale neither lengthens nor shortens it; the
// poll looks once a second, on the whole seconds after the start, so the last look lands in
// the frame that reaches the end. InitialDateTime keeps the local time the caller gave.
//
// Tasks live in a shared_ptr (make them with std::make_shared): the poll holds its task, so
// a building may drop or replace its task while the poll runs.
#include <cstdint>
#include <memory>

#include "platform/engine/Culture.h"
#include "platform/engine/Event.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SecondTicker.h"

namespace engine {
class Component;
}

namespace QV::Building {

class TaskInfo : public std::enable_shared_from_this<TaskInfo> {
 public:
  // An empty task: the all-zero id, no time.
  TaskInfo();
  // A task of `duration` seconds started at `dateTime`, with a new random id.
  TaskInfo(std::int32_t duration, engine::LocalDateTime dateTime);
  ~TaskInfo() { Dispose(); }
  TaskInfo(const TaskInfo&) = delete;
  TaskInfo& operator=(const TaskInfo&) = delete;

  // Duration minus the whole seconds elapsed; negative once the task is overdue.
  std::int32_t CrrDuration();
  bool IsTaskCompleted() const { return _isTaskCompleted; }
  // true completes the task: no time left, and OnCompleted raised (each time it is written).
  // false only stores the flag.
  void IsTaskCompleted(bool completed);

  engine::ListenerId Listen(std::function<void(const engine::Guid&)> callback);
  void Remove(engine::ListenerId callback);
  // Starts the one-second poll on `caller`, so it ends when that component stops its
  // routines or goes away; a task whose host goes away never completes.
  void RunTask(engine::Component& caller);
  // Drops every subscriber.
  void Dispose() { OnCompleted.RemoveAllListeners(); }

  engine::Guid TaskGUID;
  std::int32_t Duration = 0;
  engine::LocalDateTime InitialDateTime;
  engine::Event<const engine::Guid&> OnCompleted;

 private:
  static engine::Routine Poll(std::shared_ptr<TaskInfo> task);

  std::int32_t _crrDuration = 0;
  bool _isTaskCompleted = false;
  engine::SecondTicker m_elapsed;  // from creation
};

}  // namespace QV::Building
