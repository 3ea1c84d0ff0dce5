#pragma once
// SocketEvent<Args...>: a multicast event that is raised on the socket's own thread while
// handlers are added and removed on others. Raising calls the handlers present when it
// began; a handler that throws is logged and the rest still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace net {

namespace detail {
void LogHandlerError(const std::exception_ptr& error);
}

using HandlerId = std::uint64_t;

template <class... Args>
class SocketEvent {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerId Add(Handler handler) {
    std::lock_guard lock(mutex_);
    const HandlerId id = next_++;
    handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void Remove(HandlerId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  int count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(handlers_.size());
  }
  void Raise(Args... args) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const Entry& e : snapshot) {
      try {
        (*e.fn)(args...);
      } catch (...) {
        detail::LogHandlerError(std::current_exception());
      }
    }
  }

 private:
  struct Entry {
    HandlerId id;
    std::shared_ptr<Handler> fn;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
  HandlerId next_ = 1;
};

}  // namespace net
