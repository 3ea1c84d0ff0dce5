#include "platform/engine/Engine.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Scheduler.h"

namespace engine {
namespace {
Engine* current_engine = nullptr;
}  // namespace

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("")),
      scheduler_(std::make_unique<detail::Scheduler>(clock_)),
      previous_(current_engine) {
  current_engine = this;
  detail::PublishDispatchQueue(dispatch_);
}

Engine::~Engine() {
  // Objects and the graveyard first, while every service their OnDestroy or destructor may
  // call still exists; the services last.
  auto destroyAll = [this](Scene& scene) {
    const auto roots = scene.roots_;
    for (const auto& root : roots) DestroyTree(root.get());
    scene.roots_.clear();
  };
  destroyAll(*activeScene_);
  destroyAll(surviving_);
  destroyAll(templates_);
  scheduler_->DropAll();
  FreeGraveyard();
  services_.clear();
  detail::PublishDispatchQueue(previous_ ? previous_->dispatch_ : nullptr);
  current_engine = previous_;
}

Engine& Engine::Current() {
  if (current_engine == nullptr) throw std::logic_error("no engine is running");
  return *current_engine;
}
Engine* Engine::TryCurrent() { return current_engine; }

// ---- the frame ----

void Engine::Step(double dtSeconds) { StepNs(SecondsToNs(dtSeconds)); }

// The whole frame, in order. The routine sweeps destroy the frames of routines that ended or
// were stopped, at points where no routine is running.
void Engine::StepNs(std::int64_t dtNs) {
  clock_.Advance(dtNs);
  inFrame_ = true;

  dispatch_->Drain();               // 1. network completions, socket hand-offs
  scheduler_->SweepRoutines();
  ActivatePendingScene();           // 2. sync loads, async loads' progress
  RunStarts();                      // 3. Start
  RunUpdates(false);                // 4. Update
  scheduler_->RunTimers();          // 5. task timers, then routines
  scheduler_->RunRoutines(false);
  scheduler_->SweepRoutines();
  RunLateSystems();                 // 6. tweens and the other late systems
  RunUpdates(true);                 // 7. LateUpdate
  scheduler_->RunRoutines(true);    // 8. end-of-frame routines
  RunDeferredDestruction();         // 9. Destroy calls that are due, then the sweeps
  scheduler_->SweepRoutines();
  scheduler_->SweepSpawned();
  RunFrameEndHooks();               //    input clears its this-frame state
  CompactUpdateLists();
  FreeGraveyard();                  //    the memory of what was destroyed this frame

  inFrame_ = false;
}

void Engine::RunGuarded(const char* what, std::function<void()> work) {
  // A copy: the system may register another one while it runs.
  try {
    work();
  } catch (...) {
    Log::Error(std::string("Error in ") + what + ": " + detail::DescribeError(std::current_exception()));
  }
}

// ---- pending work ----

int Engine::pendingRoutineCount() const { return scheduler_->pendingRoutineCount(); }
int Engine::pendingTaskCount() const { return scheduler_->pendingTaskCount(); }

}  // namespace engine
