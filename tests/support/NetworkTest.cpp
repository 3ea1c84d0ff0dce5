#include "tests/support/NetworkTest.h"

#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/net/Errors.h"

namespace testing_support {

bool NetworkTest::PumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Step();
    // While a task awaits an answer, blocks as the fast clock does: the answer the main
    // thread reads itself, or a post, ends the wait. The predicate runs once a frame (some
    // predicates count frames).
    engine::DispatchQueue& queue = *engine().dispatchQueue();
    if (queue.awaitedCount() > 0) {
      queue.WaitForPost(std::chrono::milliseconds(1));
    } else {
      std::this_thread::yield();
    }
  }
  return true;
}

std::string DescribeError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const net::ApiError& e) {
    return "ApiError " + std::to_string(e.statusCode()) + "/" + std::to_string(e.code()) + " " + e.what();
  } catch (const net::NetworkError& e) {
    return std::string("NetworkError ") + e.what();
  } catch (const net::SocketError& e) {
    return std::string("SocketError ") + e.what();
  } catch (const std::exception& e) {
    return std::string("other error ") + e.what();
  }
}

}  // namespace testing_support
