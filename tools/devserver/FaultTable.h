#pragma once
// FaultTable: the faults set per server function id. Not synchronised; the server state's
// lock guards it.
#include <map>
#include <optional>
#include <string>

#include "tools/devserver/Fault.h"

namespace devserver {

class FaultTable {
 public:
  // Replaces any fault the function had; throws Refusal (invalid argument) for a fault
  // that cannot be (no id, a count below 1, a refusal status outside 400-599, a negative delay,
  // a fault of the socket's connection that spoils a body it does not have).
  void Set(const std::string& functionId, Fault fault);
  void Clear();
  // The fault that applies to this call of the function, counting it down.
  std::optional<Fault> TakeForCall(const std::string& functionId);

 private:
  std::map<std::string, Fault> faults_;
};

}  // namespace devserver
