#pragma once
// The wrong_type fault's change of an answer: one member keeps its place but gets a value of
// another JSON type, so the client meets a reply that parses and yet does not fit its record.
//
//   text                         -> the number 1
//   a number                     -> an empty object {}
//   true or false                -> the text "true" or "false"
//   an object, a list or null    -> the number 1
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The JSON text with the first member named `field` changed as above. Members are searched
// depth-first in the order of the text (a member before what it holds, list elements in
// order), so in a list of records it is the first record's member. An empty field names the
// first member of all. None when the text is not JSON or holds no such member.
std::optional<std::string> WithWrongType(std::string_view json, std::string_view field);

// The refusal text of a wrong_type fault whose answer has no such member; the fault does not
// pass the usual answer unchanged, so a test cannot take it for the fault it asked for.
std::string NoWrongTypeFieldMessage(std::string_view field);

}  // namespace devserver
