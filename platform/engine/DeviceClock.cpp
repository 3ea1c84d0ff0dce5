/*
 * Holds one replaceable time source for the whole process, shared by all threads behind a mutex.
 */
#include "platform/engine/DeviceClock.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {

std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const std::function<DeviceTimePoint()>>& Source() {
  static std::shared_ptr<const std::function<DeviceTimePoint()>> source;
  return source;
}

}  // namespace

DeviceTimePoint DeviceNow() {
  std::shared_ptr<const std::function<DeviceTimePoint()>> source;
  {
    // Only the pointer is copied under the lock; the call runs outside it, so a source may itself
    // call SetDeviceClock without deadlock, and one replaced meanwhile lives until its call
    // returns.
    std::lock_guard lock(SourceMutex());
    source = Source();
  }
  return source ? (*source)() : std::chrono::system_clock::now();
}

void SetDeviceClock(std::function<DeviceTimePoint()> source) {
  auto held = source ? std::make_shared<const std::function<DeviceTimePoint()>>(std::move(source)) : nullptr;
  std::lock_guard lock(SourceMutex());
  Source() = std::move(held);
}

}  // namespace engine
