/*
 * Converts a parsed Boost.JSON value to a bool, text, integer, double or float, or throws a
 * ReadError naming what was expected and what came. The numeric readers switch on the kind the
 * value holds, since one JSON number may arrive as int64, uint64 or double, and check it against
 * the caller's bounds before converting. When `lenient` is set, strings go through the text
 * parsers, which report failure by returning false so that the reader picks the message. No state
 * is kept between calls.
 */
#include "platform/json/detail/Scalars.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/json/ReadError.h"
#include "platform/json/detail/NumberText.h"

namespace json::detail {
namespace {

namespace bj = boost::json;

// 2^63 and 2^64, the first doubles past the int64 and uint64 ranges.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// What came, for the end of a message: numbers and strings show their content, other kinds only
// their name.
std::string Describe(const bj::value& value) {
  std::string text;
  switch (value.kind()) {
    case bj::kind::int64:
      AppendInteger(text, value.get_int64());
      break;
    case bj::kind::uint64:
      AppendInteger(text, value.get_uint64());
      break;
    case bj::kind::double_: {
      const double d = value.get_double();
      if (std::isfinite(d)) {
        AppendDouble(text, d);
      } else {
        text.append(std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity");
      }
      break;
    }
    case bj::kind::string:
      AppendQuoted(text, value.get_string());
      break;
    default:
      text.append(KindName(value));
  }
  return text;
}

// Both bounds share one type N, so the unsigned limit 2^64 - 1 prints as it is. A value of 300
// read with the bounds of an int8 gives "expected an integer from -128 to 127, got 300".
template <class N>
[[noreturn]] void ThrowOutOfRange(N min, N max, const bj::value& got) {
  std::string reason = "expected an integer from ";
  AppendInteger(reason, min);
  reason.append(" to ");
  AppendInteger(reason, max);
  reason.append(", got ");
  reason.append(Describe(got));
  throw ReadError(reason);
}

[[noreturn]] void ThrowNotAnInteger(const bj::value& got) { throw ReadError("expected an integer, got " + Describe(got)); }

// `got` must hold a string, as its text is read without a check of the kind.
[[noreturn]] void ThrowNotANumberText(const bj::value& got) {
  if (got.get_string().empty()) throw ReadError("expected a number, got an empty string");
  throw ReadError("expected a number, got " + Describe(got));
}

// The text of a lenient number: an optional sign, then digits; blanks around it allowed.
template <class N>
bool ParseIntegerText(std::string_view text, N& out, bool& outOfRange) {
  text = TrimSpaces(text);
  // from_chars takes a '-' but no '+', so the plus is dropped here. A minus after it must be
  // refused by hand, or "+-5" would read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Kept apart from other failures so the caller can blame the range rather than the syntax:
  // "99999999999999999999" is a number, only too large.
  outOfRange = error == std::errc::result_out_of_range;
  // The whole text must be used up: from_chars stops at the first character that doesn't fit, so
  // "12a" and "1.0" fail here.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The texts the writers use for values that JSON numbers cannot hold.
bool ParseSpecialDouble(std::string_view text, double& out) {
  // Matched exactly: neither blanks nor another letter case will do.
  if (text == "NaN") {
    out = std::nan("");
  } else if (text == "Infinity") {
    out = HUGE_VAL;
  } else if (text == "-Infinity") {
    out = -HUGE_VAL;
  } else {
    return false;
  }
  return true;
}

bool ParseDoubleText(std::string_view text, double& out) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also accepts words such as "inf" and "nan"; the finite test turns them away. A text
  // like "1e999" already fails with a range error.
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

std::string_view KindName(const bj::value& value) noexcept {
  switch (value.kind()) {
    case bj::kind::null:
      return "null";
    case bj::kind::bool_:
      return "a boolean";
    case bj::kind::int64:
    case bj::kind::uint64:
    case bj::kind::double_:
      return "a number";
    case bj::kind::string:
      return "a string";
    case bj::kind::array:
      return "an array";
    case bj::kind::object:
      return "an object";
  }
  return "an unknown value";
}

void ThrowExpected(std::string_view expected, const bj::value& got) {
  std::string reason = "expected ";
  reason.append(expected);
  reason.append(", got ");
  reason.append(KindName(got));
  throw ReadError(reason);
}

bool ReadBool(const bj::value& value) {
  if (const bool* b = value.if_bool()) return *b;
  ThrowExpected("a boolean", value);
}

void ReadString(const bj::value& value, std::string& out) {
  if (const bj::string* s = value.if_string()) {
    // The size is passed along, so a text with a NUL inside is kept whole.
    out.assign(s->data(), s->size());
  } else if (value.is_null()) {
    out.clear();
  } else {
    ThrowExpected("a string", value);
  }
}

std::int64_t ReadSignedSlow(const bj::value& value, std::int64_t min, std::int64_t max, bool lenient) {
  switch (value.kind()) {
    case bj::kind::int64: {
      const std::int64_t i = value.get_int64();
      if (i < min || i > max) ThrowOutOfRange(min, max, value);
      return i;
    }
    case bj::kind::uint64: {
      const std::uint64_t u = value.get_uint64();
      // Compared as unsigned: cast to signed first, 2^63 would turn negative and pass as below
      // max.
      if (u > static_cast<std::uint64_t>(max)) ThrowOutOfRange(min, max, value);
      return static_cast<std::int64_t>(u);
    }
    case bj::kind::double_: {
      const double d = value.get_double();
      // Infinity equals its own trunc, so it needs the separate finite test. 5.0 reads as 5, while
      // 5.5 is refused.
      if (!std::isfinite(d) || std::trunc(d) != d) ThrowNotAnInteger(value);
      // This must come before the cast, which is undefined for a double outside the int64 range.
      // The upper test is >= because 2^63 - 1 has no exact double; -2^63 has one and is allowed.
      if (d < -kTwoTo63 || d >= kTwoTo63) ThrowOutOfRange(min, max, value);
      const auto i = static_cast<std::int64_t>(d);
      if (i < min || i > max) ThrowOutOfRange(min, max, value);
      return i;
    }
    case bj::kind::string: {
      // Leaves the switch for the general message, which names the kind but doesn't quote the
      // text.
      if (!lenient) break;
      std::int64_t i = 0;
      bool outOfRange = false;
      if (!ParseIntegerText(value.get_string(), i, outOfRange)) {
        if (outOfRange) ThrowOutOfRange(min, max, value);
        ThrowNotANumberText(value);
      }
      if (i < min || i > max) ThrowOutOfRange(min, max, value);
      return i;
    }
    default:
      break;
  }
  ThrowExpected("a number", value);
}

std::uint64_t ReadUnsignedSlow(const bj::value& value, std::uint64_t max, bool lenient) {
  // Typed as uint64 so that it and `max` deduce the same N in ThrowOutOfRange.
  const std::uint64_t min = 0;
  switch (value.kind()) {
    case bj::kind::int64: {
      const std::int64_t i = value.get_int64();
      if (i < 0 || static_cast<std::uint64_t>(i) > max) ThrowOutOfRange(min, max, value);
      return static_cast<std::uint64_t>(i);
    }
    case bj::kind::uint64: {
      const std::uint64_t u = value.get_uint64();
      if (u > max) ThrowOutOfRange(min, max, value);
      return u;
    }
    case bj::kind::double_: {
      const double d = value.get_double();
      if (!std::isfinite(d) || std::trunc(d) != d) ThrowNotAnInteger(value);
      // -0.0 is not below zero, so it passes and reads as 0.
      if (d < 0 || d >= kTwoTo64) ThrowOutOfRange(min, max, value);
      const auto u = static_cast<std::uint64_t>(d);
      if (u > max) ThrowOutOfRange(min, max, value);
      return u;
    }
    case bj::kind::string: {
      if (!lenient) break;
      const std::string_view text = TrimSpaces(value.get_string());
      if (!text.empty() && text.front() == '-') {
        // "-0" is zero; any other negative text is out of range.
        std::int64_t i = 0;
        bool outOfRange = false;
        // Parsed as signed because from_chars takes no minus for an unsigned type. "-5" parses and
        // "-99999999999999999999" overflows, so both get the range message; "-x" is reported as no
        // number.
        const bool parsed = ParseIntegerText(text, i, outOfRange);
        if (parsed && i == 0) return 0;
        if (parsed || outOfRange) ThrowOutOfRange(min, max, value);
        ThrowNotANumberText(value);
      }
      std::uint64_t u = 0;
      bool outOfRange = false;
      if (!ParseIntegerText(text, u, outOfRange)) {
        if (outOfRange) ThrowOutOfRange(min, max, value);
        ThrowNotANumberText(value);
      }
      if (u > max) ThrowOutOfRange(min, max, value);
      return u;
    }
    default:
      break;
  }
  ThrowExpected("a number", value);
}

// Integers beyond 2^53 may round to the nearest double: 9007199254740993 becomes 9007199254740992.
double ReadDoubleSlow(const bj::value& value, bool lenient) {
  switch (value.kind()) {
    case bj::kind::double_:
      return value.get_double();
    case bj::kind::int64:
      return static_cast<double>(value.get_int64());
    case bj::kind::uint64:
      return static_cast<double>(value.get_uint64());
    case bj::kind::string: {
      const bj::string& text = value.get_string();
      double d = 0;
      // Comes before the `lenient` test, so these three texts are read even when other strings are
      // refused.
      if (ParseSpecialDouble(text, d)) return d;
      if (!lenient) break;
      if (!ParseDoubleText(text, d)) ThrowNotANumberText(value);
      return d;
    }
    default:
      break;
  }
  ThrowExpected("a number", value);
}

float ReadFloat(const bj::value& value, bool lenient) {
  const double d = ReadDouble(value, lenient);
  constexpr auto kMax = static_cast<double>(std::numeric_limits<float>::max());
  // Halfway from the largest float to the next power of two: what rounds to the largest.
  constexpr double kRoundsToMax = 0x1.ffffffp127;
  // NaN and the infinities skip this block and convert to their float counterparts. 3.4028235e38
  // lies just above the largest float and becomes it; 1e39 is refused.
  if (std::isfinite(d) && std::fabs(d) > kMax) {
    // A finite double beyond the float range would convert to no float at all.
    if (std::fabs(d) >= kRoundsToMax) {
      std::string reason = "expected a number within the range of a float, got ";
      AppendDouble(reason, d);
      throw ReadError(reason);
    }
    return d > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  }
  return static_cast<float>(d);
}

}  // namespace json::detail
