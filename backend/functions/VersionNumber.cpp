/*
 * Turns dotted text into up to four integers and back. Parse fills components from the left and
 * returns none on failure, Require turns that into an exception, and ToString stops at the first
 * absent component.
 */
#include "backend/functions/VersionNumber.h"

#include <charconv>
#include <stdexcept>

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
  VersionNumber version;
  std::size_t count = 0;
  std::size_t begin = 0;
  while (true) {
    const std::size_t dot = text.find('.', begin);
    const std::string_view part =
        text.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
    // Refuses a fifth part before it could be stored past the array, and empty parts as in "1..2"
    // or "1.2.".
    if (count == version.components_.size() || part.empty()) return std::nullopt;
    // Digits only: no sign, no blanks, nothing after the number.
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars takes a minus sign, so without the first-character test "-0" would pass as 0.
    if (error != std::errc() || end != part.data() + part.size() || part.front() < '0' || part.front() > '9')
      return std::nullopt;
    version.components_[count++] = value;
    if (dot == std::string_view::npos) break;
    begin = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return version;
}

VersionNumber VersionNumber::Require(std::string_view text, std::string_view what) {
  std::optional<VersionNumber> version = Parse(text);
  if (!version) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\" is not a version number");
  }
  return *version;
}

std::string VersionNumber::ToString() const {
  std::string text;
  for (int component : components_) {
    if (component == kAbsent) break;
    if (!text.empty()) text += '.';
    text += std::to_string(component);
  }
  return text;
}
