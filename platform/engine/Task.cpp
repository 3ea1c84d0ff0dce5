/*
 * Carries out the parts of tasks that need no template: describing stored errors, and handing
 * spawned tasks and delays to the engine through EngineAccess.
 */
#include "platform/engine/Task.h"

#include <exception>

#include "platform/engine/EngineAccess.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine::detail {

std::string DescribeError(const std::exception_ptr& error) {
  if (!error) return "";
  // Rethrowing lets the catch clauses sort the stored exception by type; the null check comes
  // first because rethrowing null is undefined.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

void LogListenerError(const std::exception_ptr& error) {
  Log::Error("Error in event listener: " + DescribeError(error));
}

void KeepSpawned(std::unique_ptr<SpawnedTask> task) { EngineAccess::KeepSpawned(std::move(task)); }

}  // namespace engine::detail

namespace engine {

void Delay::Schedule(ResumeToken token) const {
  EngineAccess::AddTimer(SecondsToNs(seconds_), unscaled_, std::move(token));
}

}  // namespace engine
