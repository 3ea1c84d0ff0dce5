#pragma once
// Reading request bodies: a JSON object whose members have the types the protocol gives.
// A body that is not an object, or a member of the wrong type, is refused (400 code 3).
#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// An empty body reads as {}.
boost::json::object ParseObjectBody(std::string_view body);

std::optional<std::string> OptionalString(const boost::json::object& object, std::string_view key);
std::optional<bool> OptionalBool(const boost::json::object& object, std::string_view key);
std::optional<std::int64_t> OptionalInt(const boost::json::object& object, std::string_view key);
std::vector<std::string> StringList(const boost::json::object& object, std::string_view key);
// A member that must be present and non-empty; `message` is the refusal's text.
std::string RequiredString(const boost::json::object& object, std::string_view key, const std::string& message);

std::string ErrorBody(int code, std::string_view message);

}  // namespace devserver
