#include "tests/support/NetworkTest.h"

#include "platform/engine/MainThread.h"
#include "platform/net/Errors.h"

namespace testing_support {

bool NetworkTest::PumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    Step();
    // Blocks as the app's clocks do: a post or an answer the main thread reads itself ends it.
    if (!predicate()) engine().dispatchQueue()->WaitForPost(std::chrono::milliseconds(1));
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
