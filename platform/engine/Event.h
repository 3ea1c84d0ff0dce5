#pragma once
// Event<Args...>: a multicast callback. Listeners are removed by the id AddListener gave.
// Invoke calls the listeners present when it started; a listener may add or remove
// listeners (itself included) while the event is being raised, and one that throws is
// logged without stopping the rest.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
void LogListenerError(const std::exception_ptr& error);
}  // namespace detail

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // A copy (an instantiated button, say) gets copies of the listeners, not shared ones.
  Event(const Event& other) : nextId_(other.nextId_) {
    for (const Entry& e : other.entries_) entries_.push_back({e.id, std::make_shared<Listener>(*e.fn)});
  }
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  // A listener that throws is logged and the others still run.
  void Invoke(Args... args) const {
    InvokeReporting([](const std::exception_ptr& error) { detail::LogListenerError(error); }, args...);
  }
  // As Invoke, handing each listener's exception to onError; answers whether none threw.
  template <class OnError>
  bool InvokeReporting(OnError&& onError, Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    bool clean = true;
    for (const Entry& e : snapshot) {
      try {
        (*e.fn)(args...);
      } catch (...) {
        clean = false;
        onError(std::current_exception());
      }
    }
    return clean;
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
