#pragma once
// ParsedText: a JSON text parsed into a Boost.JSON document held in a stack buffer for as
// long as the reader walks it. Numbers with a fraction or exponent are converted exactly
// (Boost's own conversion may miss by one unit in the last place, which would break the
// round trip of doubles).
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include <string_view>

namespace json::detail {

class ParsedText {
 public:
  // Throws ReadError naming the offset of the first fault for text that is not JSON.
  explicit ParsedText(std::string_view text);
  ParsedText(const ParsedText&) = delete;
  ParsedText& operator=(const ParsedText&) = delete;

  const boost::json::value& root() const noexcept { return root_; }

 private:
  alignas(std::max_align_t) unsigned char buffer_[4096];
  boost::json::monotonic_resource resource_;
  boost::json::value root_;
};

// True for a text with nothing but JSON whitespace in it, the empty text included.
bool IsBlank(std::string_view text) noexcept;

}  // namespace json::detail
