#pragma once
// A bare Beast client for the dev server's tests, so they pin the wire protocol itself and
// not whatever the game's client makes of it. Every wait has a generous time-out and ends
// in a test failure, never in a hang.
#include <boost/json.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace devserver_test {

inline constexpr auto kPatience = std::chrono::seconds(20);

struct HttpResult {
  bool answered = false;  // false: the connection ended without an answer
  unsigned status = 0;
  std::string body;
  // The body as JSON (null when it is not JSON).
  boost::json::value json() const;
  // The refusal's {"code", "message"}, or -1 and "" when the body is no such record.
  int code() const;
  std::string message() const;
};

struct Endpoint {
  unsigned short port = 0;
  std::string caPem;  // set: https/wss, verifying the server against this CA as "localhost"
};

// One request on a fresh connection. `authorization` is the whole header value, "" for none.
HttpResult Request(const Endpoint& endpoint, const std::string& method, const std::string& target,
                   const std::string& body = "", const std::string& authorization = "");

std::string BasicServerKey(const std::string& serverKey);
std::string Bearer(const std::string& token);

// One WebSocket to /v1/socket with its own I/O thread; frames received are queued.
class TestSocket {
 public:
  // nullopt with `status` set when the upgrade was refused (or 0 when nothing answered).
  static std::unique_ptr<TestSocket> Open(const Endpoint& endpoint, const std::string& authorization,
                                          const std::string& query = "?status=true&lang=en",
                                          unsigned* refusedStatus = nullptr);
  ~TestSocket();

  void Send(const boost::json::object& frame);
  // The next frame received, or nullopt after kPatience.
  std::optional<boost::json::object> Next();
  // Frames until one has `key` (at most `limit` frames); the others are dropped.
  std::optional<boost::json::object> NextWith(const std::string& key, int limit = 20);
  // Whether the server closed the socket within kPatience.
  bool WaitClosed();

  struct Impl;

 private:
  explicit TestSocket(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver_test
