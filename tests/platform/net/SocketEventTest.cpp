/*
 * Pins down how SocketEvent behaves when its handler list changes or a handler fails while an
 * event is raised. Two tests run on one thread and check the exact order of calls; the two
 * Threaded tests raise, add and remove from different threads and check counts kept in atomics.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/net/SocketEvent.h"
#include "tests/support/LogCapture.h"

namespace {

using net::SocketEvent;

TEST(SocketEvent, HandlersAddedOrRemovedDuringARaiseTakeEffectOnTheNextOne) {
  SocketEvent<int> event;
  std::vector<std::string> calls;
  net::HandlerId second = 0;
  event.Add([&](int n) {
    calls.push_back("first " + std::to_string(n));
    // Captured by reference because the id is assigned only after this handler has been added.
    // Raise(1) still calls "second", although it was removed just before its turn, and skips the
    // handler added here. Raise(2) calls that added handler but not the one added during Raise(2)
    // itself.
    event.Remove(second);
    event.Add([&](int m) { calls.push_back("added " + std::to_string(m)); });
  });
  second = event.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
}

TEST(SocketEvent, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture log;
  SocketEvent<std::string> event;
  std::vector<std::string> heard;
  // Added first, so the second handler is heard only if the exception does not end the raise.
  event.Add([](const std::string&) { throw std::runtime_error("handler broke"); });
  event.Add([&](const std::string& text) { heard.push_back(text); });
  event.Raise("hello");
  EXPECT_EQ(heard, (std::vector<std::string>{"hello"}));
  EXPECT_TRUE(log.Contains("Error in socket event handler: handler broke"));
}

TEST(SocketEvent, ThreadedAddAndRemoveWhileAnotherThreadRaises) {
  constexpr int kRaises = 2000;
  SocketEvent<int> event;
  std::atomic<int> steady{0};
  std::atomic<int> transient{0};
  event.Add([&](int) { steady.fetch_add(1); });

  std::thread raiser([&] {
    for (int i = 0; i < kRaises; ++i) event.Raise(i);
  });
  std::thread churner([&] {
    for (int i = 0; i < kRaises; ++i) {
      // Whether a raise falls between Add and Remove is up to the scheduler, so the number of
      // transient calls is not checked, only that no such handler is left at the end.
      const net::HandlerId id = event.Add([&](int) { transient.fetch_add(1); });
      event.Remove(id);
    }
  });
  raiser.join();
  churner.join();

  EXPECT_EQ(steady.load(), kRaises) << "a handler present all along hears every raise";
  EXPECT_EQ(event.count(), 1);
}

TEST(SocketEvent, ThreadedHandlerRemovedOnAnotherThreadIsNotCalledAfterwards) {
  SocketEvent<> event;
  std::atomic<int> calls{0};
  const net::HandlerId id = event.Add([&] { calls.fetch_add(1); });
  // Each thread is joined before the next starts, so raise, remove and raise happen in that order;
  // only the first raise may reach the handler.
  std::thread([&] { event.Raise(); }).join();
  std::thread([&] { event.Remove(id); }).join();
  std::thread([&] { event.Raise(); }).join();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(event.count(), 0);
}

}  // namespace
