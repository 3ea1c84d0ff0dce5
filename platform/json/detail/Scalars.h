#pragma once
// Reading the scalar members: booleans, integers, floating point numbers and texts, with
// the messages that name what was expected and what came. The common case is inline; the
// rest, errors included, lives in Scalars.cpp.
#include <boost/json/value.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace json::detail {

// "a number", "an object", "null"... as the messages name a JSON value.
std::string_view KindName(const boost::json::value& value) noexcept;
[[noreturn]] void ThrowExpected(std::string_view expected, const boost::json::value& got);

bool ReadBool(const boost::json::value& value);
void ReadString(const boost::json::value& value, std::string& out);  // null reads as ""

// `lenient` accepts a JSON string holding the number.
std::int64_t ReadSignedSlow(const boost::json::value& value, std::int64_t min, std::int64_t max, bool lenient);
std::uint64_t ReadUnsignedSlow(const boost::json::value& value, std::uint64_t max, bool lenient);
double ReadDoubleSlow(const boost::json::value& value, bool lenient);
float ReadFloat(const boost::json::value& value, bool lenient);

inline std::int64_t ReadSigned(const boost::json::value& value, std::int64_t min, std::int64_t max, bool lenient) {
  if (const std::int64_t* i = value.if_int64(); i != nullptr && *i >= min && *i <= max) return *i;
  return ReadSignedSlow(value, min, max, lenient);
}

inline std::uint64_t ReadUnsigned(const boost::json::value& value, std::uint64_t max, bool lenient) {
  if (const std::int64_t* i = value.if_int64(); i != nullptr && *i >= 0 && static_cast<std::uint64_t>(*i) <= max) {
    return static_cast<std::uint64_t>(*i);
  }
  return ReadUnsignedSlow(value, max, lenient);
}

inline double ReadDouble(const boost::json::value& value, bool lenient) {
  if (const double* d = value.if_double()) return *d;
  return ReadDoubleSlow(value, lenient);
}

template <class T>
T ReadInteger(const boost::json::value& value, bool lenient) {
  using Limits = std::numeric_limits<T>;
  if constexpr (Limits::is_signed) {
    return static_cast<T>(ReadSigned(value, Limits::min(), Limits::max(), lenient));
  } else {
    return static_cast<T>(ReadUnsigned(value, Limits::max(), lenient));
  }
}

// ASCII only, as key and enum-name matching need.
constexpr char LowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace json::detail
