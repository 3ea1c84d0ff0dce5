/*
 * Parses an answer, changes one member's value in the parsed tree and writes the tree out again,
 * so the spacing of the original text is not kept.
 */
#include "tools/devserver/WrongType.h"

#include <boost/json.hpp>

namespace devserver {
namespace {

namespace json = boost::json;

// The result's kind differs from the input's in each case, which is why a number becomes {} and
// not 1.
json::value OfAnotherType(const json::value& value) {
  switch (value.kind()) {
    case json::kind::string:
      return json::value(1);
    case json::kind::int64:
    case json::kind::uint64:
    case json::kind::double_:
      return json::object{};
    case json::kind::bool_:
      return json::string(value.get_bool() ? "true" : "false");
    case json::kind::object:
    case json::kind::array:
    case json::kind::null:
      return json::value(1);
  }
  return json::value(1);
}

// Changes the first member that matches (any member when field is empty); true once done.
bool ChangeFirst(json::value& value, std::string_view field) {
  if (json::object* object = value.if_object()) {
    for (json::key_value_pair& member : *object) {
      // The name is tested before going deeper, yet a nested match can precede an outer one: for
      // "id", {"a":{"id":1},"id":2} has its inner id changed.
      if (field.empty() || member.key() == field) {
        member.value() = OfAnotherType(member.value());
        return true;
      }
      if (ChangeFirst(member.value(), field)) return true;
    }
  } else if (json::array* array = value.if_array()) {
    // Elements have no names, so [1,2] holds nothing to change even when field is empty.
    for (json::value& element : *array) {
      if (ChangeFirst(element, field)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> WithWrongType(std::string_view text, std::string_view field) {
  boost::system::error_code error;
  json::value value = json::parse(text, error);
  // The error code overload reports bad syntax without throwing.
  if (error || !ChangeFirst(value, field)) return std::nullopt;
  return json::serialize(value);
}

std::string NoWrongTypeFieldMessage(std::string_view field) {
  return field.empty() ? std::string("The wrong_type fault found no field in the answer.")
                       : "The wrong_type fault found no field \"" + std::string(field) + "\" in the answer.";
}

}  // namespace devserver
