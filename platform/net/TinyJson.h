#pragma once
// The client's small JSON writer and reader: flat objects of text values (a chat message's
// content {"message": "..."}, the find-user payload) and the presences of a channel.
// Writing escapes every value properly; reading accepts any JSON and takes what it needs.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Types.h"

namespace net {

std::string ToJson(const std::map<std::string, std::string>& values);
std::string ToJson(const std::vector<UserPresence>& presences);
// The text values of a JSON object's members: numbers in their shortest form ("1.5", "12"),
// booleans as "true"/"false", nested objects and arrays as compact JSON, null members left
// out; nullopt when the text is not a JSON object.
std::optional<std::map<std::string, std::string>> FromJsonObject(std::string_view text);

}  // namespace net
