#pragma once
// ChatSendWait: the wait between two global-room messages sent from one chat panel. Each
// panel keeps its own key in the local settings with the local time of its last send, in the
// stored form (Culture::ToStoredText), so the wait survives a restart. Within a run the
// panel's own last send is timed on the engine's exact unscaled clock, to the nanosecond.
//
// A stored time in the future (the device clock was set back) counts as now: it is written
// again as now, so the wait ends 10 s later instead of hours later. An absent or unreadable
// key allows the send.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Culture.h"

namespace QV::Chat {

class ChatSendWait {
 public:
  static constexpr int kDelaySeconds = 10;

  explicit ChatSendWait(std::string key) : key_(std::move(key)) {}

  // The device's local clock; tests put a fixed one here.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

  // Seconds since this panel's last send (fractional within a run).
  double ElapsedSeconds();
  void StoreSendNow();

 private:
  std::string key_;
  std::optional<std::int64_t> lastSendNs_;  // unscaled engine time of this run's last send
};

}  // namespace QV::Chat
