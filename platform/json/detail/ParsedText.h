#pragma once
// ParsedText: a JSON text parsed into a Boost.JSON document held in the given memory (a
// decode's arena) for as long as the reader walks it. Numbers with a fraction or exponent are converted exactly
// (Boost's own conversion may miss by one unit in the last place, which would break the
// round trip of doubles).
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include <string_view>

namespace json::detail {

class ParsedText {
 public:
  // Throws ReadError naming the offset of the first fault for text that is not JSON.
  ParsedText(std::string_view text, boost::json::monotonic_resource& memory);
  ParsedText(const ParsedText&) = delete;
  ParsedText& operator=(const ParsedText&) = delete;

  const boost::json::value& root() const noexcept { return root_; }

 private:
  boost::json::value root_;
};

// True for a text with nothing but JSON whitespace in it, the empty text included.
bool IsBlank(std::string_view text) noexcept;

}  // namespace json::detail
