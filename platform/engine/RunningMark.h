#pragma once
// RunningMark: sets one of a component's flags while a request of its runs and clears it
// however the request ends (a return, an exception, a destroyed coroutine), unless the
// component itself is gone by then. The flag is what makes a second press while the request
// runs do nothing.
//
//   if (saving_) return;
//   engine::RunningMark<Panel> running(*this, &Panel::saving_);
#include "platform/engine/Ref.h"

namespace engine {

template <class T>
class RunningMark {
 public:
  RunningMark(T& owner, bool T::*flag) : owner_(&owner), flag_(flag) { owner.*flag_ = true; }
  ~RunningMark() {
    if (T* live = owner_.Get()) live->*flag_ = false;
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  Ref<T> owner_;
  bool T::*flag_;
};

}  // namespace engine
