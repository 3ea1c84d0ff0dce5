#pragma once
// DevServer: the loopback backend of the tests and the app's embedded default. It serves
// docs/protocol.md over HTTP and one WebSocket (https and wss when given a TLS identity)
// on I/O threads of its own, keeping accounts, sessions, friends, notifications and chat in
// memory, and answering server functions from registered handlers or fixture files.
//
//   devserver::DevServer server({.faults = true});
//   server.Start();                       // throws when it cannot listen
//   server.RegisterFunction("echo", [](const devserver::CallContext& call) { return call.payload; });
//   ... "http://127.0.0.1:" + std::to_string(server.port()) ...
//   server.Stop();                        // also on destruction
//
// Every method may be called from any thread, but not from a handler while Stop runs.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tools/devserver/CallContext.h"
#include "tools/devserver/DevServerOptions.h"
#include "tools/devserver/Fault.h"
#include "tools/devserver/NotificationStore.h"

namespace devserver {

struct ServerState;

class DevServer {
 public:
  using Options = DevServerOptions;

  explicit DevServer(Options options = {});
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Listens and starts the I/O threads; throws when it cannot (or is already running).
  // A stopped server may be started again and keeps what it knew.
  void Start();
  // Closes every connection and joins the I/O threads; does nothing when not running.
  void Stop();
  // The port it listens on; 0 while not running.
  unsigned short port() const;
  // The folder its fixture replies come from (Options::fixtures); the game functions seed
  // each player's data from it.
  const std::filesystem::path& fixtures() const { return options_.fixtures; }
  // Whether players start without a hero (Options::newPlayers).
  bool newPlayers() const { return options_.newPlayers; }
  // The clock of the game's timers (Options::clock, the system clock when none was given).
  std::function<std::chrono::system_clock::time_point()> clock() const;

  // The handler answers the function in place of its fixture file; an empty one removes it.
  void RegisterFunction(const std::string& functionId, ServerFunction handler);

  // Test controls, as POST /dev/... offers them. Faults need Options::faults
  // (std::logic_error otherwise); a fault that cannot be is refused with Refusal.
  void SetFault(const std::string& functionId, Fault fault);
  void ClearFaults();
  // Lifetimes of tokens made from now on, in seconds (0: expired at once).
  void SetSessionLifetime(int sessionSeconds, int refreshSeconds);
  // Pushes the notification to the user's sockets and, when persistent, lists it; answers
  // its id. std::invalid_argument for an unknown user.
  std::string PushNotification(const std::string& userId, Notification notification);
  // Puts two users in each other's friend lists (see FriendGraph::Set for the states);
  // std::invalid_argument for an unknown user or state.
  void SetFriendship(const std::string& userId, const std::string& friendId, int state);
  // The code last "e-mailed" to the address by the password reset or the e-mail
  // verification and not used yet (addresses match ignoring case); none when there is none.
  // Needs no Options::faults: no mail is sent, so this is where the code is read.
  std::optional<std::string> MailCode(const std::string& email) const;

 private:
  struct Running;

  const Options options_;
  std::shared_ptr<ServerState> state_;
  mutable std::mutex lifecycle_;
  std::unique_ptr<Running> running_;
};

}  // namespace devserver
