#pragma once
// The general JSON serializer: requests of every server function and the replies of most.
//
// Writes compact text: members in declaration order under their wire keys, an empty
// optional or shared record as null, lists as bare arrays, maps as objects, doubles in their
// shortest exact form (1.0 as "1.0").
//
// Reads "" and "null" as no record (nullopt) and fails on an absent text (a reply without a
// payload). Keys match exactly first, then ignoring ASCII case; unknown keys are ignored; a
// missing key keeps the value the record was made with. null into an optional empties it,
// into a text gives "", into a list gives an empty list, into a plain record gives a
// default-made one, and into a number, boolean or enum is an error. Bare arrays are read
// (Deserialize<std::vector<T>>). Every failure is a ReadError naming the path of the value.
//
// Records are described with Boost.Describe; see FieldOptions.h for per-field options.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/EnumWireNames.h"
#include "platform/json/FieldOptions.h"
#include "platform/json/RawJson.h"
#include "platform/json/ReadError.h"
#include "platform/json/detail/Document.h"

namespace json {

template <class T>
std::string Serialize(const T& value) {
  return detail::WriteText<detail::Codec::Serializer>(value, false);
}

template <class T>
std::optional<T> Deserialize(std::string_view text) {
  return detail::ReadText<detail::Codec::Serializer, T>(text);
}

template <class T>
std::optional<T> Deserialize(const std::string& text) {
  return Deserialize<T>(std::string_view(text));
}

// A null pointer is an absent text.
template <class T>
std::optional<T> Deserialize(const char* text) {
  if (text == nullptr) throw ReadError("no text to read (an absent text)");
  return Deserialize<T>(std::string_view(text));
}

// nullopt is an absent text, which this codec refuses.
template <class T>
std::optional<T> Deserialize(const std::optional<std::string>& text) {
  if (!text) throw ReadError("no text to read (an absent text)");
  return Deserialize<T>(std::string_view(*text));
}

}  // namespace json
