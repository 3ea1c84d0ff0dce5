/*
 * Measures the time since the last send on the engine clock once this run has stored one, and from
 * the saved local time before that.
 */
#include "account/chat/ChatSendWait.h"

#include <chrono>
#include <limits>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

namespace QV::Chat {
namespace {

// Counts seconds from 1970-01-01 without any zone conversion, so 1970-01-02 00:01:05 gives 86465;
// only the difference of two results is used.
long long SecondsOf(const engine::LocalDateTime& t) {
  using namespace std::chrono;
  const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
  return day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace

double ChatSendWait::ElapsedSeconds() {
  if (lastSendNs_) return static_cast<double>(engine::Time::unscaledTimeNs() - *lastSendNs_) / 1e9;
  const std::string stored = engine::PlayerPrefs::GetString(key_, "");
  const std::optional<engine::LocalDateTime> last = engine::Culture::FromStoredText(stored);
  // Infinity is above any delay, so a caller's "elapsed < delay" test lets the send through.
  if (!last) return std::numeric_limits<double>::infinity();
  const long long elapsed = SecondsOf(localNow()) - SecondsOf(*last);
  if (elapsed < 0) {
    StoreSendNow();
    return 0;
  }
  return static_cast<double>(elapsed);
}

void ChatSendWait::StoreSendNow() {
  lastSendNs_ = engine::Time::unscaledTimeNs();
  engine::PlayerPrefs::SetString(key_, engine::Culture::ToStoredText(localNow()));
  engine::PlayerPrefs::Save();
}

}  // namespace QV::Chat
