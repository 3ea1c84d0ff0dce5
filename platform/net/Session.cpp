#include "platform/net/Session.h"

#include <chrono>

namespace net {

std::string Session::ToString() const {
  // The tokens stay out on purpose: this text goes into log lines.
  return "user id: " + UserId + ", username: " + Username + ", created: " + (Created ? "true" : "false") +
         ", create time: " + std::to_string(CreateTime) + ", expire time: " + std::to_string(ExpireTime) +
         ", refresh expire time: " + std::to_string(RefreshExpireTime);
}

std::int64_t UnixNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace net
