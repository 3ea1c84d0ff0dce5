/*
 * Converts between the client's plain structures and JSON text. The writers build a Boost.JSON
 * value, pass its text through JsonText and leave the escaping to serialize; the reader flattens
 * each member to a string through MemberText. A map of valid UTF-8 written by ToJson reads back
 * equal through FromJsonObject.
 */
#include "platform/net/detail/TinyJson.h"

#include <array>
#include <boost/json.hpp>
#include <charconv>

#include "platform/text/Utf8.h"

namespace net::detail {
namespace {

namespace json = boost::json;

// Shortest text that reads back as the same double ("1.5", not Boost's "1.5E0").
std::string NumberText(double value) {
  // The shortest form of a double takes at most 24 characters, so 32 always suffice and the error
  // code needs no check.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars writes no terminating zero; result.ptr marks the end of the text.
  return std::string(buffer.data(), result.ptr);
}

// nullopt tells FromJsonObject to leave the member out, unlike "", which is a real empty text.
std::optional<std::string> MemberText(const json::value& value) {
  switch (value.kind()) {
    case json::kind::string:
      return std::string(value.get_string());
    case json::kind::bool_:
      return value.get_bool() ? "true" : "false";
    case json::kind::int64:
      return std::to_string(value.get_int64());
    case json::kind::uint64:
      return std::to_string(value.get_uint64());
    case json::kind::double_:
      return NumberText(value.get_double());
    case json::kind::null:
      return std::nullopt;
    case json::kind::object:
    case json::kind::array:
      return json::serialize(value);
  }
  return std::nullopt;
}

}  // namespace

json::string JsonText(std::string_view text) {
  return json::string(text::ReplaceIllFormedUtf8(text));
}

std::string ToJson(const std::map<std::string, std::string>& values) {
  json::object object;
  // Should the replacement make two keys equal, the later one in map order overwrites the earlier.
  for (const auto& [key, value] : values) object[JsonText(key)] = JsonText(value);
  return json::serialize(object);
}

std::string ToJson(const std::vector<UserPresence>& presences) {
  json::array array;
  for (const UserPresence& p : presences) {
    array.push_back(json::object{{"user_id", JsonText(p.UserId)},
                                 {"session_id", JsonText(p.SessionId)},
                                 {"username", JsonText(p.Username)},
                                 {"persistence", p.Persistence},
                                 {"status", JsonText(p.Status)}});
  }
  return json::serialize(array);
}

std::optional<std::map<std::string, std::string>> FromJsonObject(std::string_view text) {
  boost::system::error_code error;
  const json::value parsed = json::parse(text, error);
  if (error || !parsed.is_object()) return std::nullopt;
  std::map<std::string, std::string> values;
  for (const auto& member : parsed.get_object()) {
    // {"a":1.5,"b":null} yields just a = "1.5".
    if (auto value = MemberText(member.value())) values[std::string(member.key())] = std::move(*value);
  }
  return values;
}

}  // namespace net::detail
