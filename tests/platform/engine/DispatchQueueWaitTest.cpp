// The main thread's blocking waits: in poll() on a signal that posts give and on the sockets
// the pollers read, so either wakes it at once; what a poller wants handed on by a moment
// wakes it then too.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A poller reading one end of a socket pair; the test writes "answers" into the other end.
class SocketPoller final : public engine::MainThreadPoller {
 public:
  explicit SocketPoller(engine::DispatchQueue& queue) : queue_(queue) {
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends_), 0);
  }
  ~SocketPoller() override {
    close(ends_[0]);
    close(ends_[1]);
  }

  void Answer(const std::string& text) const {
    ASSERT_EQ(write(ends_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // As the HTTP client's reads: what comes in resumes its waiter through a post.
  void Poll() override {
    pollTimes.push_back(Clock::now());
    char buffer[64];
    const ssize_t got = read(ends_[0], buffer, sizeof buffer);
    if (got > 0) {
      std::string text(buffer, static_cast<std::size_t>(got));
      taken += text;
      queue_.Post([this, text] { delivered += text; });
    }
  }
  void AddWakeUps(std::vector<int>& readable, Clock::time_point& pollBy) override {
    readable.push_back(ends_[0]);
    if (pollAt && *pollAt < pollBy) pollBy = *pollAt;
  }

  std::optional<Clock::time_point> pollAt;
  std::vector<Clock::time_point> pollTimes;
  std::string taken;      // read from the socket
  std::string delivered;  // run by a drain

 private:
  engine::DispatchQueue& queue_;
  int ends_[2] = {-1, -1};
};

class ThreadedDispatchQueueWait : public ::testing::Test {
 protected:
  ThreadedDispatchQueueWait() { queue().AddPoller(poller); }
  ~ThreadedDispatchQueueWait() override {
    if (other.joinable()) other.join();
  }

  engine::DispatchQueue& queue() { return *world.dispatchQueue(); }
  // Runs `act` on another thread after a pause long enough that the main thread is blocked.
  void Later(std::function<void()> act, Clock::duration pause = 20ms) {
    other = std::thread([act = std::move(act), pause] {
      std::this_thread::sleep_for(pause);
      act();
    });
  }

  engine::Engine world;
  std::shared_ptr<SocketPoller> poller = std::make_shared<SocketPoller>(queue());
  std::thread other;
};

TEST_F(ThreadedDispatchQueueWait, AnAnswerOrAPostOrBothEndABlockedWaitAtOnce) {
  struct Case {
    const char* name;
    bool answer;
    bool post;
    std::string delivered;  // after the drain
  };
  const Case cases[] = {
      {"answer", true, false, "answer"},
      {"post", false, true, "post"},
      {"both", true, true, "answerpost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    poller->delivered.clear();
    Later([&] {
      if (c.answer) poller->Answer("answer");
      if (c.post) {
        std::this_thread::sleep_for(2ms);  // after the answer, so the order is known
        queue().Post([this] { poller->delivered += "post"; });
      }
    });
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(queue().WaitForPost(10s));
    // Woken, not timed out: well within the ten seconds even on a loaded machine.
    EXPECT_LT(Clock::now() - start, 5s);
    other.join();
    queue().Drain();
    EXPECT_EQ(poller->delivered, c.delivered);
  }
}

TEST_F(ThreadedDispatchQueueWait, AnAnswerThatCameWhileNoOneWaitedEndsTheWaitAtOnce) {
  poller->Answer("early");
  EXPECT_TRUE(queue().WaitForPost(0ns));
  queue().Drain();
  EXPECT_EQ(poller->delivered, "early");
}

TEST_F(ThreadedDispatchQueueWait, NothingComingWaitsOutTheTimeOut) {
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(queue().WaitForPost(30ms));
  EXPECT_GE(Clock::now() - start, 30ms);
}

TEST_F(ThreadedDispatchQueueWait, APollerIsPolledAgainByTheMomentItAsksFor) {
  // The HTTP client's grace: by then a read it holds must go to the I/O thread, though
  // nothing came in to wake the wait.
  const Clock::time_point start = Clock::now();
  poller->pollAt = start + 10ms;
  Clock::time_point posted;
  Later(
      [&] {
        posted = Clock::now();
        queue().Post([] {});
      },
      300ms);
  EXPECT_TRUE(queue().WaitForPost(10s));
  other.join();
  int pollsBetween = 0;
  for (Clock::time_point at : poller->pollTimes) pollsBetween += at >= *poller->pollAt && at < posted;
  EXPECT_GE(pollsBetween, 1);
}

TEST_F(ThreadedDispatchQueueWait, TheFrameWaitTakesAnswersButLeavesPostsForTheFrame) {
  Later([this] {
    queue().Post([this] { poller->delivered += "post"; });
    poller->Answer("answer");
  });
  const Clock::time_point until = Clock::now() + 60ms;
  queue().ServePollersUntil(until);
  EXPECT_GE(Clock::now(), until) << "a post does not end the frame's wait";
  EXPECT_EQ(poller->taken, "answer") << "read as it came";
  EXPECT_EQ(poller->delivered, "") << "nothing posted runs before the drain";
  queue().Drain();
  EXPECT_EQ(poller->delivered, "postanswer");
}

}  // namespace
