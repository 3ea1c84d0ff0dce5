/*
 * Hands out instance ids from one process-wide counter starting at 1; a copy draws a fresh id and
 * starts out undestroyed.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::uint64_t NextInstanceId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : id_(NextInstanceId()) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), id_(NextInstanceId()) {}

}  // namespace engine
