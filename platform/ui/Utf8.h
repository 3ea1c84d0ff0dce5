#pragma once
// UTF-8 to code points and back, so limits and masks count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf8 {

// Malformed input decodes as U+FFFD, one per byte that cannot start or continue a sequence.
std::u32string Decode(std::string_view text);
// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) encode as U+FFFD.
std::string Encode(std::u32string_view codePoints);
// The number of code points Decode would give.
std::size_t Length(std::string_view text);

}  // namespace ui::utf8
