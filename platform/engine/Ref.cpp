/*
 * Keeps a per-thread chain of clone contexts through previous_; each unlinks itself once, so
 * nested contexts must stop in reverse order of creation.
 */
#include "platform/engine/Ref.h"

namespace engine {
namespace {
thread_local CloneContext* current_clone = nullptr;
}

CloneContext::CloneContext() : previous_(current_clone) { current_clone = this; }
CloneContext::~CloneContext() { Stop(); }
void CloneContext::Stop() {
  if (!active_) return;
  active_ = false;
  current_clone = previous_;
}
CloneContext* CloneContext::Current() { return current_clone; }

}  // namespace engine
