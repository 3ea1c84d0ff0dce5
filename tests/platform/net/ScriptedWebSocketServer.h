#pragma once
// ScriptedWebSocketServer: a loopback WebSocket server for socket tests that need frames
// the dev server never sends. It takes one connection, records the upgrade request, and
// runs the test's script against the peer on a thread of its own.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace net_test {

class ScriptedWebSocketServer {
 public:
  // The connected client as the script sees it. Read answers nullopt once the client is gone.
  class Peer {
   public:
    virtual ~Peer() = default;
    virtual std::optional<std::string> Read() = 0;
    // After Read answered nullopt: whether the client ended with a close handshake.
    virtual bool ClosedCleanly() const = 0;
    virtual void Send(const std::string& text) = 0;
    virtual void Close() = 0;  // a clean close handshake
    virtual void Drop() = 0;   // the TCP connection just ends
  };
  using Script = std::function<void(Peer&)>;

  explicit ScriptedWebSocketServer(Script script);
  ~ScriptedWebSocketServer();  // waits for the script to end (end the client first)
  ScriptedWebSocketServer(const ScriptedWebSocketServer&) = delete;
  ScriptedWebSocketServer& operator=(const ScriptedWebSocketServer&) = delete;

  int port() const { return port_; }
  std::string upgradeTarget() const;
  std::string upgradeAuthorization() const;

 private:
  struct Listening;
  std::unique_ptr<Listening> listening_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string target_;
  std::string authorization_;
  std::thread thread_;
};

}  // namespace net_test
