#pragma once
// MainThreadReads: the HTTP exchanges of one client whose request the main thread wrote and
// whose answer it reads itself, at the start of each drain of the dispatch queue, so a reply
// that has come in resumes its waiter in that drain without the I/O thread waking for it.
//
// When the main thread blocks (DispatchQueue::WaitForPost, the frame loop's wait), it blocks
// on these exchanges' sockets too, so an answer wakes it and is read at once. The main thread
// keeps an exchange only for a short grace after the request went out: one whose answer has
// not come by then, or when the client stops, goes to the I/O thread, which reads, times out
// and aborts it as any other exchange. Main thread only.
#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/MainThread.h"

namespace net {

class MainThreadReads final : public engine::MainThreadPoller,
                              public std::enable_shared_from_this<MainThreadReads> {
 public:
  using Clock = std::chrono::steady_clock;
  // How long an answer may take and still be read on the main thread: long enough for a
  // server on a fast network, short against the request time-out.
  static constexpr std::chrono::milliseconds kGrace{2};
  // The grace this client uses (tests that must not depend on the machine's speed lengthen it).
  Clock::duration grace = kGrace;

  class Read {
   public:
    virtual ~Read() = default;
    enum class Step { Waiting, Ended, HandOver };
    // Reads what has come in without blocking; Ended once `done` ran.
    virtual Step ReadNow() = 0;
    // Gives the rest of the exchange to the I/O thread.
    virtual void HandOver() = 0;
    // The socket the answer comes on.
    virtual int Socket() const = 0;
  };

  // Keeps the read when a dispatch queue polls on this thread; answers false otherwise.
  bool Add(std::shared_ptr<Read> read);
  void HandOverAll();

  void Poll() override;
  void AddWakeUps(std::vector<int>& readable, Clock::time_point& pollBy) override;

 private:
  struct Held {
    std::shared_ptr<Read> read;
    Clock::time_point since;
  };

  std::vector<Held> held_;
  std::vector<Held> spare_;  // an emptied list kept for its capacity (Poll)
  std::weak_ptr<engine::DispatchQueue> polledBy_;
};

}  // namespace net
