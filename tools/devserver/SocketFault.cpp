/*
 * Names the socket's faults and takes them from the table that also holds the endpoints' faults.
 */
#include "tools/devserver/SocketFault.h"

#include <mutex>

#include "tools/devserver/ServerState.h"

namespace devserver {

std::string SocketRequestFaultName(std::string_view operation) {
  return "socket/" + std::string(operation);
}

bool ActsOnTheConnection(FaultMode mode) {
  return mode == FaultMode::Refuse || mode == FaultMode::Delay || mode == FaultMode::Drop;
}

std::optional<Fault> TakeSocketFault(ServerState& state, std::string_view name) {
  // The caller must not already hold this mutex, as it is not recursive.
  std::lock_guard lock(state.mutex);
  return state.faults.TakeForCall(std::string(name));
}

}  // namespace devserver
