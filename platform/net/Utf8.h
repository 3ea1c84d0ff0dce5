#pragma once
// Text from outside (a player's chat line, a payload) goes into JSON only as valid UTF-8:
// the JSON writer copies bytes as they are, and a server's parser refuses a broken sequence.
#include <string>
#include <string_view>

namespace net {

// The text with every ill-formed UTF-8 sequence replaced by U+FFFD; valid text is unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace net
