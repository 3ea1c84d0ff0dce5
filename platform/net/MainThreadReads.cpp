#include "platform/net/MainThreadReads.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Completion.h"

namespace net {

bool MainThreadReads::Add(std::shared_ptr<Read> read) {
  std::shared_ptr<engine::DispatchQueue> queue = engine::CurrentDispatchQueue();
  if (!queue) return false;
  if (polledBy_.lock() != queue) {
    queue->AddPoller(weak_from_this());
    polledBy_ = queue;
  }
  held_.push_back(Held{std::move(read), Clock::now()});
  return true;
}

void MainThreadReads::HandOverAll() {
  for (Held& held : std::exchange(held_, {})) held.read->HandOver();
}

void MainThreadReads::Poll() {
  if (held_.empty()) return;
  const Clock::time_point now = Clock::now();
  // Taken out first: a read that ends resumes nothing yet, but its `done` may make another.
  // The list swaps with the spare one, so a call after call allocates nothing.
  std::vector<Held> visiting = std::exchange(held_, std::move(spare_));
  held_.clear();
  for (Held& held : visiting) {
    switch (held.read->ReadNow()) {
      case Read::Step::Ended:
        break;
      case Read::Step::Waiting:
        if (now - held.since < grace) {
          held_.push_back(std::move(held));
          break;
        }
        [[fallthrough]];
      case Read::Step::HandOver:
        held.read->HandOver();
        break;
    }
  }
  visiting.clear();
  spare_ = std::move(visiting);
}

void MainThreadReads::AddWakeUps(std::vector<int>& readable, Clock::time_point& pollBy) {
  for (const Held& held : held_) {
    readable.push_back(held.read->Socket());
    pollBy = std::min(pollBy, held.since + grace);
  }
}

}  // namespace net
