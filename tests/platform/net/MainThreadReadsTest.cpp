#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/FastClock.h"
#include "platform/net/Transport.h"
#include "tests/platform/net/KeepAliveServer.h"
#include "tests/support/NetworkTest.h"

namespace {

using namespace std::chrono_literals;
using net_test::KeepAliveServer;

// Requests on a kept-alive connection, whose answer the main thread reads itself at each
// drain or as it lands while the main thread blocks, and what it hands to the I/O thread: an
// answer slower than the grace, everything when the client stops. Every answer's payload is
// the number of the connection it came on.
class ThreadedMainThreadReads : public testing_support::NetworkTest {
 protected:
  ThreadedMainThreadReads() {
    transport->endpoint = net::Endpoint::Parse("http", "127.0.0.1", server.port());
    transport->requestTimeout = 10s;
    transport->io = std::make_shared<net::IoThread>();
    transport->connections = std::make_shared<net::ConnectionPool>(*transport->io, net::PoolLimits{});
  }
  ~ThreadedMainThreadReads() override { StopClient(); }

  // What HttpClient's destructor does.
  void StopClient() {
    transport->mainThreadReads->HandOverAll();
    transport->io->Stop();
  }

  engine::Task<net::HttpReply> Send(const std::string& id) {
    return net::SendRequest(transport, net::HttpRequest{boost::beast::http::verb::post, "/v1/rpc/" + id, "", "{}"});
  }

  static std::string Outcome(engine::Task<net::HttpReply>& task) {
    if (!task.IsDone()) return "not done";
    try {
      return boost::json::value_to<std::string>(boost::json::parse(task.Result().body).at("payload"));
    } catch (...) {
      return testing_support::DescribeError(std::current_exception());
    }
  }

  // One call, pumped until it ends, leaving its connection idle in the pool.
  std::string Call(const std::string& id) {
    auto task = Send(id);
    Finish(task);
    return Outcome(task);
  }

  // Keeps the I/O thread busy until the returned promise is kept.
  std::shared_ptr<std::promise<void>> HoldIoThread() {
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    transport->io->Post([released] { released.wait(); });
    return release;
  }

  engine::DispatchQueue& queue() { return *engine().dispatchQueue(); }

  KeepAliveServer server;
  std::shared_ptr<net::Transport> transport = std::make_shared<net::Transport>();
};

TEST_F(ThreadedMainThreadReads, AnswerOnAKeptAliveConnectionComesInWhileTheIoThreadIsBusy) {
  // A grace far beyond any round trip, so that a slow machine (a sanitizer build under load)
  // still reads the answer on the main thread and the held I/O thread is never needed.
  transport->mainThreadReads->grace = 5s;
  ASSERT_EQ(Call("echo"), "1");
  auto release = HoldIoThread();
  auto task = Send("echo");
  task.Start();
  EXPECT_TRUE(PumpUntil([&] { return task.IsDone(); }, 5s));
  release->set_value();
  EXPECT_EQ(Outcome(task), "1");
  EXPECT_EQ(Call("echo"), "1");  // parked again by the main thread
  EXPECT_EQ(server.ConnectionsAccepted(), 1);
}

TEST_F(ThreadedMainThreadReads, AnswerSlowerThanTheGraceIsReadOnTheIoThread) {
  ASSERT_EQ(Call("echo"), "1");
  auto task = Send("slow");
  task.Start();
  // Frames for longer than the grace, while the answer is still on its way: then the main
  // thread lets go, and the answer comes in as a post without another drain.
  const auto graceOver = std::chrono::steady_clock::now() + 4 * net::MainThreadReads::kGrace;
  while (std::chrono::steady_clock::now() < graceOver) Step();
  ASSERT_FALSE(task.IsDone());
  const auto giveUp = std::chrono::steady_clock::now() + 5s;
  while (queue().empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(queue().empty());
  EXPECT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "1");
}

TEST_F(ThreadedMainThreadReads, AnswerSlowerThanTheGraceEndsABlockedWaitThroughTheIoThread) {
  ASSERT_EQ(Call("echo"), "1");
  auto task = Send("slow");
  task.Start();
  // As the fast clock holds a frame: the grace ends during the wait, the read goes to the
  // I/O thread, and its post ends the wait.
  EXPECT_TRUE(queue().WaitForPost(5s));
  EXPECT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "1");
}

TEST_F(ThreadedMainThreadReads, AnswerWakesABlockedWaitAndIsReadOnTheMainThread) {
  transport->mainThreadReads->grace = 5s;  // see above: the held I/O thread is never needed
  ASSERT_EQ(Call("echo"), "1");
  auto release = HoldIoThread();
  auto task = Send("echo");
  task.Start();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(queue().WaitForPost(10s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "woken by the answer, before the grace ended";
  Step();
  release->set_value();
  EXPECT_EQ(Outcome(task), "1");
}

TEST_F(ThreadedMainThreadReads, ManyCallsInFlightAreAllReadByTheBlockedMainThread) {
  constexpr int kCalls = 12;
  transport->connections = std::make_shared<net::ConnectionPool>(*transport->io, net::PoolLimits{kCalls, 30s});
  server.HoldUntil(kCalls);  // every call answered only once all are in: one connection each
  auto batch = [&] {
    std::vector<engine::Task<net::HttpReply>> tasks;
    for (int i = 0; i < kCalls; ++i) tasks.push_back(Send("hold"));
    for (auto& task : tasks) task.Start();
    return tasks;
  };
  auto opening = batch();
  ASSERT_TRUE(PumpUntil([&] { return std::ranges::all_of(opening, [](auto& t) { return t.IsDone(); }); }));
  ASSERT_EQ(transport->connections->IdleCount(), static_cast<std::size_t>(kCalls));

  transport->mainThreadReads->grace = 5s;
  auto release = HoldIoThread();
  auto tasks = batch();
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (!std::ranges::all_of(tasks, [](auto& t) { return t.IsDone(); }) &&
         std::chrono::steady_clock::now() < giveUp) {
    queue().WaitForPost(1s);
    Step();
  }
  release->set_value();
  std::set<std::string> connections;
  for (auto& task : tasks) connections.insert(Outcome(task));
  EXPECT_EQ(connections.size(), static_cast<std::size_t>(kCalls)) << "each on a kept-alive connection of its own";
  EXPECT_EQ(server.ConnectionsAccepted(), kCalls);
}

TEST_F(ThreadedMainThreadReads, StoppingTheClientDuringABlockedWaitEndsTheCall) {
  transport->mainThreadReads->grace = 100ms;
  ASSERT_EQ(Call("echo"), "1");
  auto task = Send("silent");
  task.Start();
  std::thread stopper([this] {
    std::this_thread::sleep_for(20ms);
    transport->io->Stop();
  });
  // The grace ends with the client stopped: the read has no I/O thread to go to and ends.
  EXPECT_TRUE(queue().WaitForPost(10s));
  stopper.join();
  Step();
  EXPECT_EQ(Outcome(task), "NetworkError client is closed");
}

TEST_F(ThreadedMainThreadReads, FastClockFrameHeldForACallEndsWithTheAnswerTheMainThreadRead) {
  transport->mainThreadReads->grace = 5s;
  ASSERT_EQ(Call("echo"), "1");
  auto release = HoldIoThread();
  auto task = Send("echo");
  task.Start();
  ASSERT_EQ(queue().awaitedCount(), 1);
  app::FastClock clock(engine());
  clock.Tick();  // holds for the answer, then runs the frame that resumes the call
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(queue().awaitedCount(), 0);
  release->set_value();
  EXPECT_EQ(Outcome(task), "1");
}

TEST_F(ThreadedMainThreadReads, AnswerThatCameWhileNoOneDrainedIsStillTaken) {
  ASSERT_EQ(Call("echo"), "1");
  auto task = Send("echo");
  task.Start();
  std::this_thread::sleep_for(20ms);  // the answer waits in the socket, well past the grace
  EXPECT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "1");
  EXPECT_EQ(Call("echo"), "1");
}

TEST_F(ThreadedMainThreadReads, DroppedCallStillGivesItsConnectionBack) {
  ASSERT_EQ(Call("echo"), "1");
  {
    auto task = Send("echo");
    task.Start();
  }
  EXPECT_TRUE(PumpUntil([&] { return server.RequestsFor("echo") == 2 && transport->connections->IdleCount() == 1; }));
  EXPECT_EQ(Call("echo"), "1");
}

TEST_F(ThreadedMainThreadReads, StoppingTheClientEndsACallTheMainThreadWasReading) {
  ASSERT_EQ(Call("echo"), "1");
  auto task = Send("silent");
  task.Start();  // written, and held by the main thread for its answer
  StopClient();
  // Closed by the stop itself, not at some later drain.
  const auto giveUp = std::chrono::steady_clock::now() + 5s;
  while (server.ConnectionsEndedByTheClient() == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(server.ConnectionsEndedByTheClient(), 1);
  EXPECT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "NetworkError client is closed");
}

}  // namespace
