#pragma once
// The engine's JSON utility, the second codec, which some of the backend's replies are read
// with.
//
// Public fields of described records only, always an object at the top: it cannot read a
// bare array (a list travels wrapped in a record) and refuses one with "JSON must represent
// an object type.". Keys match exactly; unknown keys are ignored; a missing key keeps the
// value the record was made with. It knows no null: a null reads as the member type's
// default, an optional is written as its value or the default, and nested records always
// exist after a read (made when absent or null). "", "null" and an absent text read as no
// record (nullopt). Pretty text is indented by four spaces. Every failure is a ReadError.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/EnumWireNames.h"
#include "platform/json/FieldOptions.h"
#include "platform/json/RawJson.h"
#include "platform/json/ReadError.h"
#include "platform/json/detail/Document.h"

namespace json {

// What the utility can read and write: a described record.
template <class T>
concept UtilityRecord = detail::Record<T>;

class JsonUtility {
 public:
  template <UtilityRecord T>
  static std::string ToJson(const T& value, bool prettyPrint = false) {
    return detail::WriteText<detail::Codec::Utility>(value, prettyPrint);
  }

  template <UtilityRecord T>
  static std::optional<T> FromJson(std::string_view text) {
    return detail::ReadText<detail::Codec::Utility, T>(text);
  }

  template <UtilityRecord T>
  static std::optional<T> FromJson(const std::string& text) {
    return FromJson<T>(std::string_view(text));
  }

  // A null pointer is an absent text, which is no record.
  template <UtilityRecord T>
  static std::optional<T> FromJson(const char* text) {
    if (text == nullptr) return std::nullopt;
    return FromJson<T>(std::string_view(text));
  }

  // nullopt is an absent text, which is no record.
  template <UtilityRecord T>
  static std::optional<T> FromJson(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return FromJson<T>(std::string_view(*text));
  }
};

}  // namespace json
