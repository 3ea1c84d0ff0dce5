#pragma once
// DeliverLater: how the fakes answer. The answer is worked out when the dispatch queue is
// next drained and handed over through an engine::Completion, so the caller resumes through
// the queue one drain later (the second frame after the call), never synchronously, and not
// at all once its owner is gone. `produce` may throw: the caller then gets that error.
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/Completion.h"
#include "platform/engine/Task.h"

namespace testing_support {

template <class T>
engine::Task<T> DeliverLater(std::function<T()> produce) {
  engine::Completion<T> reply;
  auto queue = engine::CurrentDispatchQueue();
  if (!queue) throw std::logic_error("DeliverLater needs a current engine");
  queue->Post([reply, produce = std::move(produce)]() mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        produce();
        reply.SetDone();
      } else {
        reply.SetValue(produce());
      }
    } catch (...) {
      reply.SetError(std::current_exception());
    }
  });
  co_return co_await reply;
}

}  // namespace testing_support
