#pragma once
// UTF-8 for every part of the platform that reads text from outside: a typed line, a pasted
// address, a payload. One rule for broken input everywhere, so text cleaned twice (by the
// input field, then by the JSON writer) comes out the same as text cleaned once: each
// maximal subpart of an ill-formed sequence becomes one U+FFFD (the replacement practice of
// the Unicode standard and of WHATWG decoders). "E2 82" is one broken character, "C0 80"
// two, the encoded surrogate "ED A0 80" three.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The code points of `utf8`, with U+FFFD for each maximal ill-formed subpart.
std::u32string Utf8ToCodePoints(std::string_view utf8);
// Code points UTF-8 cannot carry (surrogates, beyond U+10FFFF) are written as U+FFFD.
std::string CodePointsToUtf8(std::u32string_view codePoints);
// The number of code points Utf8ToCodePoints would give, without making them.
std::size_t CountCodePoints(std::string_view utf8);
// The text with every ill-formed sequence replaced as above; well-formed text is unchanged.
std::string ReplaceIllFormedUtf8(std::string_view utf8);

}  // namespace text
