/*
 * Holds at most one fault per id. Set lets in only faults that can be carried out, so TakeForCall
 * hands them out unchecked.
 */
#include "tools/devserver/FaultTable.h"

#include "tools/devserver/Refusal.h"
#include "tools/devserver/SocketFault.h"

namespace devserver {

// The checks all come before the assignment, so a refused fault leaves the earlier one in force.
void FaultTable::Set(const std::string& functionId, Fault fault) {
  if (functionId.empty()) throw Refusal::InvalidArgument("A fault needs a function id.");
  if (fault.count && *fault.count < 1) throw Refusal::InvalidArgument("A fault's count must be at least 1.");
  if (fault.mode == FaultMode::Refuse && (fault.status < 400 || fault.status > 599))
    throw Refusal::InvalidArgument("A refusal's status must be from 400 to 599.");
  if (fault.mode == FaultMode::Delay && fault.delayMs < 0)
    throw Refusal::InvalidArgument("A delay must not be negative.");
  if (functionId == kSocketConnectFault && !ActsOnTheConnection(fault.mode))
    throw Refusal::InvalidArgument("A fault of the socket's connection refuses, delays or drops it.");
  faults_[functionId] = std::move(fault);
}

void FaultTable::Clear() { faults_.clear(); }

std::optional<Fault> FaultTable::TakeForCall(const std::string& functionId) {
  auto it = faults_.find(functionId);
  if (it == faults_.end()) return std::nullopt;
  // Copied first, as the erase below destroys the entry. With a count of 2, the first call leaves
  // 1, the second reaches 0 and erases the fault, and the third finds none.
  Fault fault = it->second;
  if (it->second.count) {
    if (--*it->second.count <= 0) faults_.erase(it);
  }
  return fault;
}

}  // namespace devserver
