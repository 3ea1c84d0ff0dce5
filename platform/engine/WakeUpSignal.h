#pragma once
// WakeUpSignal: a file descriptor that another thread makes readable to wake the main thread
// out of a poll() that also waits on sockets (an eventfd). Signal from any thread; Clear on
// the thread that polls.
namespace engine {

class WakeUpSignal {
 public:
  // Throws std::system_error when the kernel gives no descriptor.
  WakeUpSignal();
  ~WakeUpSignal();
  WakeUpSignal(const WakeUpSignal&) = delete;
  WakeUpSignal& operator=(const WakeUpSignal&) = delete;

  void Signal() const;
  // Takes back every signal given so far, so the descriptor polls as unreadable again.
  void Clear() const;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace engine
