/*
 * Runs the server's life cycle and gives tests direct access to its state. What one start needs
 * (io_context, TLS context, listener, threads) lives in a Running, made by Start and torn down by
 * Stop, while ServerState belongs to the DevServer and outlasts both. Two locks are used:
 * lifecycle_ guards running_, and the state's mutex guards what the handlers share. Where both are
 * held, lifecycle_ is taken first.
 */
#include "tools/devserver/DevServer.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "tools/devserver/AccountFunctions.h"
#include "tools/devserver/Listener.h"
#include "tools/devserver/NotificationDelivery.h"
#include "tools/devserver/ServerState.h"
#include "tools/devserver/game/GameFunctions.h"

namespace devserver {
namespace {

namespace net = boost::asio;

// Two threads, so requests of one connection can wait on another's (a delayed reply, a
// slow handler) and the strands are really exercised.
constexpr int kIoThreads = 2;

// The options switch off everything older than TLS 1.2. Asio throws on a certificate or key it
// cannot use, so a bad identity makes Start fail before anything listens.
std::shared_ptr<net::ssl::context> MakeTlsContext(const TlsIdentity& identity) {
  auto context = std::make_shared<net::ssl::context>(net::ssl::context::tls_server);
  context->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                       net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
  context->use_certificate_chain(net::buffer(identity.certificateChainPem));
  context->use_private_key(net::buffer(identity.privateKeyPem), net::ssl::context::pem);
  return context;
}

// A handler that throws must not end the thread, nor the process.
void RunIoLoop(net::io_context& io) {
  // run() returns normally once the context is stopped or has no work left, which ends the thread.
  // After a handler's exception it may be called again without a restart, so the loop simply goes
  // on.
  for (;;) {
    try {
      io.run();
      return;
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("devserver: an I/O handler failed: ") + error.what());
    } catch (...) {
      engine::Log::Error("devserver: an I/O handler failed");
    }
  }
}

}  // namespace

// Everything that belongs to one start. A restart builds a new one, so no stopped io_context has
// to be revived.
struct DevServer::Running {
  std::unique_ptr<net::io_context> io;
  std::unique_ptr<net::executor_work_guard<net::io_context::executor_type>> work;
  std::shared_ptr<net::ssl::context> tls;
  std::shared_ptr<Listener> listener;
  std::vector<std::thread> threads;
  unsigned short port = 0;

  // Order matters: nothing is sent into the io_context once it winds down, the threads are
  // joined before it goes, and its destruction drops the connections still pending.
  void Close(ServerState& state) {
    {
      // The lock is released before the join below: a handler waiting for it on an I/O thread
      // could otherwise never finish, and join would wait for ever.
      std::lock_guard lock(state.mutex);
      state.hub.Shutdown();
    }
    work.reset();
    // stop() makes run() return without working through the handlers still queued, so closing does
    // not wait for a delayed reply.
    io->stop();
    // This must not run on one of these threads, since a thread cannot join itself.
    for (std::thread& thread : threads)
      if (thread.joinable()) thread.join();
    threads.clear();
    listener.reset();
    io.reset();
    tls.reset();
  }
};

// options_ is declared before state_ and so is initialised first; the state is built from the
// member because the parameter has been moved from by then. Both registrations need state_ to
// exist.
DevServer::DevServer(Options options)
    : options_(std::move(options)), state_(std::make_shared<ServerState>(options_)) {
  RegisterAccountFunctions(*state_);
  RegisterGameFunctions(*this);
}

DevServer::~DevServer() { Stop(); }

void DevServer::Start() {
  std::lock_guard lifecycle(lifecycle_);
  if (running_) throw std::logic_error("devserver: already running");
  // Built in a local and moved into running_ only at the end, so a throw on the way leaves the
  // server not running, and Start can be tried again.
  auto running = std::make_unique<Running>();
  running->io = std::make_unique<net::io_context>(kIoThreads);
  // Keeps run() from returning while no operation is pending.
  running->work = std::make_unique<net::executor_work_guard<net::io_context::executor_type>>(
      running->io->get_executor());
  if (options_.tls) running->tls = MakeTlsContext(*options_.tls);
  running->listener = std::make_shared<Listener>(*running->io, options_.host, options_.port, running->tls, state_);
  // Asked of the listener, not the options, since port 0 there means a free one was picked.
  running->port = running->listener->port();
  {
    std::lock_guard lock(state_->mutex);
    // The hub is opened before the first connection is accepted; a Stop before this start will
    // have shut it down.
    state_->hub.Open();
  }
  running->listener->Accept();
  try {
    for (int i = 0; i < kIoThreads; ++i) running->threads.emplace_back([io = running->io.get()] { RunIoLoop(*io); });
  } catch (...) {
    // If the second thread cannot be made, the first is already running. It has to be joined
    // before running is destroyed, because destroying a joinable std::thread ends the process.
    running->Close(*state_);
    throw;
  }
  running_ = std::move(running);
}

void DevServer::Stop() {
  std::unique_ptr<Running> running;
  {
    std::lock_guard lifecycle(lifecycle_);
    // Taken out under the lock but closed outside it, so port() answers 0 at once instead of
    // waiting for the join, and a second Stop finds nothing to close.
    running = std::move(running_);
  }
  if (running) running->Close(*state_);
}

unsigned short DevServer::port() const {
  std::lock_guard lifecycle(lifecycle_);
  return running_ ? running_->port : 0;
}

std::function<std::chrono::system_clock::time_point()> DevServer::clock() const {
  if (options_.clock) return options_.clock;
  return [] { return std::chrono::system_clock::now(); };
}

void DevServer::RegisterFunction(const std::string& functionId, ServerFunction handler) {
  std::lock_guard lock(state_->mutex);
  // Replaces an earlier handler of the same id; erasing an id that has none does nothing.
  if (handler)
    state_->functions[functionId] = std::move(handler);
  else
    state_->functions.erase(functionId);
}

void DevServer::SetFault(const std::string& functionId, Fault fault) {
  // Checked here because the table itself does not know whether faults are on; ClearFaults needs
  // no such check.
  if (!state_->faultsEnabled) throw std::logic_error("devserver: faults are off (Options::faults)");
  std::lock_guard lock(state_->mutex);
  state_->faults.Set(functionId, std::move(fault));
}

void DevServer::ClearFaults() {
  std::lock_guard lock(state_->mutex);
  state_->faults.Clear();
}

void DevServer::SetSessionLifetime(int sessionSeconds, int refreshSeconds) {
  if (sessionSeconds < 0 || refreshSeconds < 0) throw std::invalid_argument("devserver: a negative lifetime");
  std::lock_guard lock(state_->mutex);
  state_->sessions.SetLifetime(sessionSeconds, refreshSeconds);
}

std::string DevServer::PushNotification(const std::string& userId, Notification notification) {
  std::lock_guard lock(state_->mutex);
  // The lock is held from this check through the delivery, which works on the same state.
  if (state_->accounts.Find(userId) == nullptr) throw std::invalid_argument("devserver: no user " + userId);
  return DeliverNotification(*state_, userId, std::move(notification));
}

std::optional<std::string> DevServer::MailCode(const std::string& email) const {
  std::lock_guard lock(state_->mutex);
  return state_->mailCodes.Last(email);
}

void DevServer::SetFriendship(const std::string& userId, const std::string& friendId, int state) {
  std::lock_guard lock(state_->mutex);
  if (state_->accounts.Find(userId) == nullptr || state_->accounts.Find(friendId) == nullptr || userId == friendId)
    throw std::invalid_argument("devserver: a friendship needs two known users");
  // The same range as the HTTP control allows, but reported as std::invalid_argument since the
  // caller is C++ code and not a client.
  if (state < kFriendMutual || state > kFriendBlocked) throw std::invalid_argument("devserver: no such friend state");
  state_->friends.Set(userId, friendId, state, ServerState::Now());
}

}  // namespace devserver
