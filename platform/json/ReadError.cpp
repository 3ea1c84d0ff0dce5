/*
 * Builds the message of a read failure and lengthens its path from the inside out: UnderKey and
 * UnderIndex return a new error with one more step in front, and path() and reason() are cut back
 * out of what() by the stored path length.
 */
#include "platform/json/ReadError.h"

#include <string>

namespace json {
namespace {

std::string Compose(std::string_view path, std::string_view reason) {
  std::string text;
  text.reserve(path.size() + reason.size() + 2);
  text.append(path);
  if (!path.empty()) text.append(": ");
  text.append(reason);
  return text;
}

}  // namespace

ReadError::ReadError(std::string_view reason) : std::runtime_error(std::string(reason)) {}

ReadError::ReadError(std::string_view path, std::string_view reason)
    : std::runtime_error(Compose(path, reason)), pathLength_(path.size()) {}

std::string_view ReadError::path() const noexcept { return std::string_view(what()).substr(0, pathLength_); }

std::string_view ReadError::reason() const noexcept {
  const std::string_view text(what());
  // The 2 skips the colon and space that Compose puts after a path.
  return pathLength_ == 0 ? text : text.substr(pathLength_ + 2);
}

ReadError ReadError::UnderKey(std::string_view key) const {
  const std::string_view inner = path();
  std::string outer(key);
  // An index joins without a dot: key "a" over "[3].b" gives "a[3].b", over "b" it gives "a.b".
  if (!inner.empty() && inner.front() != '[') outer.push_back('.');
  outer.append(inner);
  return ReadError(outer, reason());
}

ReadError ReadError::UnderIndex(std::size_t index) const {
  std::string outer = "[" + std::to_string(index) + "]";
  const std::string_view inner = path();
  if (!inner.empty() && inner.front() != '[') outer.push_back('.');
  outer.append(inner);
  return ReadError(outer, reason());
}

}  // namespace json
