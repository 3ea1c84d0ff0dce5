#pragma once
// ScriptedHttpServer: a loopback HTTP server for client tests that need exact control of
// the answers. Each connection gets the next scripted reply (or is closed unanswered), and
// every request is recorded. It serves on a thread of its own until the script runs out
// or it is destroyed.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

class ScriptedHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool hangUp = false;  // close the connection without an answer
  };
  struct Request {
    std::string method;
    std::string target;
    std::string authorization;
    std::string contentType;
    std::string body;
  };

  explicit ScriptedHttpServer(std::vector<Reply> replies);
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  int port() const { return port_; }
  std::vector<Request> requests() const;

 private:
  void Serve(std::vector<Reply> replies);

  struct Listening;
  std::unique_ptr<Listening> listening_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace net_test
