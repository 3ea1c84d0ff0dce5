#include "platform/json/detail/ParsedText.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/json/ReadError.h"

namespace json::detail {
namespace {

namespace bj = boost::json;

// Deeper documents than any reply of the backend; the limit keeps recursion bounded.
constexpr std::size_t kMaxDepth = 128;

// Builds the document as Boost's own parser does, except for the conversion of doubles.
class DocumentBuilder {
 public:
  static constexpr std::size_t max_object_size = bj::object::max_size();
  static constexpr std::size_t max_array_size = bj::array::max_size();
  static constexpr std::size_t max_key_size = bj::string::max_size();
  static constexpr std::size_t max_string_size = bj::string::max_size();

  DocumentBuilder(unsigned char* temp, std::size_t tempSize) : stack(bj::storage_ptr(), temp, tempSize) {}

  bool on_document_begin(bj::error_code&) { return true; }
  bool on_document_end(bj::error_code&) { return true; }
  bool on_object_begin(bj::error_code&) { return true; }
  bool on_object_end(std::size_t n, bj::error_code&) {
    stack.push_object(n);
    return true;
  }
  bool on_array_begin(bj::error_code&) { return true; }
  bool on_array_end(std::size_t n, bj::error_code&) {
    stack.push_array(n);
    return true;
  }
  bool on_key_part(bj::string_view s, std::size_t, bj::error_code&) {
    stack.push_chars(s);
    return true;
  }
  bool on_key(bj::string_view s, std::size_t, bj::error_code&) {
    stack.push_key(s);
    return true;
  }
  bool on_string_part(bj::string_view s, std::size_t, bj::error_code&) {
    stack.push_chars(s);
    return true;
  }
  bool on_string(bj::string_view s, std::size_t, bj::error_code&) {
    stack.push_string(s);
    return true;
  }
  bool on_number_part(bj::string_view s, bj::error_code&) {
    numberParts.append(s.data(), s.size());
    return true;
  }
  bool on_int64(std::int64_t i, bj::string_view, bj::error_code&) {
    numberParts.clear();
    stack.push_int64(i);
    return true;
  }
  bool on_uint64(std::uint64_t u, bj::string_view, bj::error_code&) {
    numberParts.clear();
    stack.push_uint64(u);
    return true;
  }
  bool on_double(double approximate, bj::string_view s, bj::error_code&) {
    stack.push_double(Exact(approximate, s));
    return true;
  }
  bool on_bool(bool b, bj::error_code&) {
    stack.push_bool(b);
    return true;
  }
  bool on_null(bj::error_code&) {
    stack.push_null();
    return true;
  }
  bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
  bool on_comment(bj::string_view, bj::error_code&) { return true; }

  bj::value_stack stack;

 private:
  double Exact(double approximate, bj::string_view last) {
    std::string_view text(last.data(), last.size());
    if (!numberParts.empty()) {
      numberParts.append(last.data(), last.size());
      text = numberParts;
    }
    double exact = approximate;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exact);
    // Out of range (an overflow or an underflow): keep Boost's infinity or zero.
    if (error != std::errc() || end != text.data() + text.size()) exact = approximate;
    numberParts.clear();
    return exact;
  }

  std::string numberParts;  // a number split over several input buffers
};

bj::parse_options Options() {
  bj::parse_options options;
  options.max_depth = kMaxDepth;
  return options;
}

// The document lives in `resource`; it is built in place so that nothing is copied out.
bj::value Parse(std::string_view text, bj::monotonic_resource& resource) {
  unsigned char temp[2048];
  bj::basic_parser<DocumentBuilder> parser(Options(), temp, sizeof temp);
  parser.handler().stack.reset(bj::storage_ptr(&resource));
  bj::error_code error;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
  if (!error && used < text.size()) error = bj::error::extra_data;
  if (error) {
    throw ReadError("malformed JSON at offset " + std::to_string(used) + ": " + error.message());
  }
  return parser.handler().stack.release();
}

}  // namespace

bool IsBlank(std::string_view text) noexcept {
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

ParsedText::ParsedText(std::string_view text, bj::monotonic_resource& memory) : root_(Parse(text, memory)) {}

}  // namespace json::detail
