#pragma once
// The scheduler's record of one started routine. Its frames point back at it, so a nested
// routine that ends hands the entry back to its parent, and the outermost one marks it finished.
#include <cstdint>
#include <memory>

#include "platform/engine/AwaitChain.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine::detail {

struct RoutineEntry {
  std::uint64_t id = 0;
  Routine::Handle root;
  Routine::Handle current;  // the innermost running frame when routines nest
  RefBase owner;
  std::shared_ptr<AwaitChain> chain;
  bool finished = false;
};

}  // namespace engine::detail
