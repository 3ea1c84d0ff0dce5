/*
 * Logs handler exceptions outside the template, so its header needs no logging include.
 */
#include "platform/net/SocketEvent.h"

#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace net::detail {

void LogHandlerError(const std::exception_ptr& error) {
  engine::Log::Error("Error in socket event handler: " + engine::detail::DescribeError(error));
}

}  // namespace net::detail
