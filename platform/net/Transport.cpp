/*
 * Moves work to the I/O thread and brings the result back through a Completion that both sides
 * hold. A refused post throws at once, because no handler would ever settle that Completion. A
 * failed exchange travels as an HttpOutcome without a reply and becomes an exception only in
 * ReplyOf.
 */
#include "platform/net/Transport.h"

#include <boost/asio/steady_timer.hpp>

#include "platform/engine/Completion.h"
#include "platform/net/Errors.h"

namespace net {
namespace {

std::exception_ptr ClientClosed() {
  return std::make_exception_ptr(NetworkError("client is closed"));
}

}  // namespace

engine::Completion<HttpOutcome> StartRequest(const Transport& transport, HttpRequest request) {
  engine::Completion<HttpOutcome> outcome;
  const bool started =
      StartHttpExchange(*transport.io, transport.connections, transport.mainThreadReads.get(),
                        transport.endpoint, transport.tls, std::move(request), transport.requestTimeout,
                        [outcome](HttpOutcome result) mutable { outcome.SetValue(std::move(result)); });
  if (!started) std::rethrow_exception(ClientClosed());
  return outcome;
}

HttpReply ReplyOf(HttpOutcome outcome) {
  if (!outcome.reply) throw NetworkError(outcome.failure);
  return std::move(*outcome.reply);
}

// Taking the transport by value lets the coroutine frame keep it alive while suspended.
engine::Task<HttpReply> SendRequest(std::shared_ptr<const Transport> transport, HttpRequest request) {
  engine::Completion<HttpOutcome> outcome = StartRequest(*transport, std::move(request));
  co_return ReplyOf(co_await outcome);
}

engine::Task<void> WaitOnIoThread(std::shared_ptr<const Transport> transport,
                                  std::chrono::milliseconds delay) {
  engine::Completion<void> elapsed;
  IoThread* io = transport->io.get();
  const bool posted = io->Post([io, delay, elapsed]() mutable {
    auto timer = std::make_shared<boost::asio::steady_timer>(io->context(), delay);
    // Cancelling the timer makes its handler run early with an error, which the waiting caller
    // receives as "client is closed".
    const IoThread::AbortId abortId = io->AddAbort([timer] { timer->cancel(); });
    if (abortId == 0) return elapsed.SetError(ClientClosed());
    // The handler holds the timer because destroying it would cancel the wait.
    timer->async_wait([io, timer, abortId, elapsed](boost::system::error_code error) mutable {
      io->RemoveAbort(abortId);
      if (error) {
        elapsed.SetError(ClientClosed());
      } else {
        elapsed.SetDone();
      }
    });
  });
  if (!posted) std::rethrow_exception(ClientClosed());
  co_await elapsed;
}

}  // namespace net
