#pragma once
// Transport: what a client and its sockets share (the I/O thread, the endpoint, the TLS
// settings, the time-out of one request, the pool of kept-alive HTTP connections), and the
// two awaitable ways into the I/O thread.
// Call these on the main thread: they make the Completions the caller resumes through.
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <memory>

#include "platform/engine/Completion.h"
#include "platform/engine/Task.h"
#include "platform/net/ConnectionPool.h"
#include "platform/net/Endpoint.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/IoThread.h"
#include "platform/net/MainThreadReads.h"

namespace net {

struct Transport {
  std::shared_ptr<IoThread> io;
  Endpoint endpoint;
  std::shared_ptr<boost::asio::ssl::context> tls;  // null for plain http
  std::chrono::milliseconds requestTimeout{15000};
  // Parked into on the I/O thread, taken from by either thread; declared after `io`, so it
  // goes before the thread object.
  std::shared_ptr<ConnectionPool> connections;
  // Answers the main thread reads itself; main thread only, handed over before `io` stops.
  std::shared_ptr<MainThreadReads> mainThreadReads = std::make_shared<MainThreadReads>();
};

// One request and its answer, whatever the status; a transport failure throws NetworkError.
engine::Task<HttpReply> SendRequest(std::shared_ptr<const Transport> transport, HttpRequest request);
// The same in two steps, for a caller that awaits the outcome in its own frame: StartRequest
// sends (NetworkError when the client closed), ReplyOf turns the outcome into the reply or
// throws the NetworkError of the failure.
engine::Completion<HttpOutcome> StartRequest(const Transport& transport, HttpRequest request);
HttpReply ReplyOf(HttpOutcome outcome);
// Waits on an I/O-thread timer, never blocking the main thread; NetworkError once the client closed.
engine::Task<void> WaitOnIoThread(std::shared_ptr<const Transport> transport,
                                  std::chrono::milliseconds delay);

}  // namespace net
