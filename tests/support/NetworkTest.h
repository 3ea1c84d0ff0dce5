#pragma once
// NetworkTest: EngineTest for tests whose answers come over real loopback sockets. Those
// arrive in real time, not virtual time, so PumpUntil steps frames until the predicate holds,
// between frames blocking for a post or an answer (a millisecond at most) while a task awaits
// one, and gives up only after a generous real-time limit that a passing test never reaches.
#include <chrono>
#include <functional>
#include <string>

#include "platform/engine/Task.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class NetworkTest : public EngineTest {
 protected:
  bool PumpUntil(const std::function<bool()>& predicate,
                 std::chrono::milliseconds limit = std::chrono::seconds(20));

  // Starts the task (if it is not yet) and pumps until it ends.
  template <class T>
  bool Finish(engine::Task<T>& task) {
    task.Start();
    return PumpUntil([&] { return task.IsDone(); });
  }
};

// The kind and text of the error a finished task ended with, "ApiError 404/5 User account
// not found." or "NetworkError time-out", or "no error".
template <class T>
std::string ErrorOf(engine::Task<T>& task);

std::string DescribeError(const std::exception_ptr& error);

template <class T>
std::string ErrorOf(engine::Task<T>& task) {
  if (!task.IsDone()) return "not done";
  try {
    task.Result();
    return "no error";
  } catch (...) {
    return DescribeError(std::current_exception());
  }
}

}  // namespace testing_support
