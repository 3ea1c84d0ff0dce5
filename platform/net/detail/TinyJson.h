#pragma once
// net's own small JSON writer and reader, for the client's internals only; code outside
// platform/net writes and reads JSON with the codecs of platform/json.
//
// Text from outside (a player's chat line, a payload) goes into JSON only as valid UTF-8: a
// server's parser refuses a broken sequence, so each one is replaced (platform/text/Utf8.h).
// Writing escapes every value properly; reading accepts any JSON and takes what it needs.
#include <boost/json/string.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Types.h"

namespace net::detail {

// A JSON string value of `text`, its ill-formed UTF-8 replaced.
boost::json::string JsonText(std::string_view text);

// Flat objects of text values and a channel's presences, as compact JSON.
std::string ToJson(const std::map<std::string, std::string>& values);
std::string ToJson(const std::vector<UserPresence>& presences);
// The text values of a JSON object's members: numbers in their shortest form ("1.5", "12"),
// booleans as "true"/"false", nested objects and arrays as compact JSON, null members left
// out; nullopt when the text is not a JSON object.
std::optional<std::map<std::string, std::string>> FromJsonObject(std::string_view text);

}  // namespace net::detail
