#include "platform/json/detail/TextReader.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace json::detail {
namespace {

bool IsContinuation(unsigned char c) noexcept { return (c & 0xC0) == 0x80; }

// Past one well-formed UTF-8 sequence of two to four bytes (no overlong forms, no
// surrogates, nothing above U+10FFFF); gives up on anything else.
const char* SkipUtf8(const char* p, const char* end) {
  const auto lead = static_cast<unsigned char>(p[0]);
  const std::ptrdiff_t left = end - p;
  auto at = [&](int i) { return static_cast<unsigned char>(p[i]); };
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (left >= 2 && IsContinuation(at(1))) return p + 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    if (left >= 3 && IsContinuation(at(1)) && IsContinuation(at(2))) {
      const unsigned char second = at(1);
      if (lead == 0xE0 && second < 0xA0) GiveUpReading();  // overlong
      if (lead == 0xED && second > 0x9F) GiveUpReading();  // a surrogate
      return p + 3;
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    if (left >= 4 && IsContinuation(at(1)) && IsContinuation(at(2)) && IsContinuation(at(3))) {
      const unsigned char second = at(1);
      if (lead == 0xF0 && second < 0x90) GiveUpReading();  // overlong
      if (lead == 0xF4 && second > 0x8F) GiveUpReading();  // above U+10FFFF
      return p + 4;
    }
  }
  GiveUpReading();
}

int HexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits after "\u" at p.
unsigned ReadHex4(const char* p, const char* end) {
  if (end - p < 4) GiveUpReading();
  unsigned value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexDigit(p[i]);
    if (digit < 0) GiveUpReading();
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// One escape from its backslash at p; returns what follows it. A surrogate must come as a
// high-low pair; a lone one is left to the document.
const char* Unescape(const char* p, const char* end, std::string* out) {
  if (end - p < 2) GiveUpReading();
  char plain = 0;
  switch (p[1]) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
      unsigned cp = ReadHex4(p + 2, end);
      const char* next = p + 6;
      if (cp >= 0xDC00 && cp <= 0xDFFF) GiveUpReading();
      if (cp >= 0xD800 && cp <= 0xDBFF) {
        if (end - next < 2 || next[0] != '\\' || next[1] != 'u') GiveUpReading();
        const unsigned low = ReadHex4(next + 2, end);
        if (low < 0xDC00 || low > 0xDFFF) GiveUpReading();
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        next += 6;
      }
      if (out != nullptr) AppendUtf8(*out, cp);
      return next;
    }
    default:
      GiveUpReading();
  }
  if (out != nullptr) out->push_back(plain);
  return p + 2;
}

// Where the string whose backslash is at p ends: its closing quote (the first one after an
// even run of backslashes), or `end` for a text cut short.
const char* RawStringEnd(const char* p, const char* end) noexcept {
  while (p < end) {
    const void* found = std::memchr(p, '"', static_cast<std::size_t>(end - p));
    if (found == nullptr) return end;
    const char* quote = static_cast<const char*>(found);
    std::size_t backslashes = 0;
    for (const char* b = quote; b > p && b[-1] == '\\'; --b) ++backslashes;
    // p itself is a backslash that starts an escape, so the count from p on is exact.
    if (backslashes % 2 == 0) return quote;
    p = quote + 1;
  }
  return end;
}

}  // namespace

void GiveUpReading() { throw GiveUp{}; }

bool TextReader::ScanString(std::string* decoded, std::string_view& plain) {
  const char* p = at_ + 1;
  const char* run = p;
  bool escaped = false;
  for (;;) {
    p = SkipPlain(p);
    if (p == end_) GiveUpReading();
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') break;
    if (c >= 0x80) {
      p = SkipUtf8(p, end_);
    } else if (c == '\\') {
      if (decoded != nullptr) {
        // The unescaped text is never longer than the raw one: room for all of it at once, so
        // a long string with escapes takes one block instead of growing through several.
        if (!escaped) decoded->reserve(decoded->size() + static_cast<std::size_t>(RawStringEnd(p, end_) - run));
        decoded->append(run, p);
      }
      escaped = true;
      p = Unescape(p, end_, decoded);
      run = p;
    } else {
      GiveUpReading();  // a control character
    }
  }
  if (!escaped) {
    plain = std::string_view(run, static_cast<std::size_t>(p - run));
  } else if (decoded != nullptr) {
    decoded->append(run, p);
  }
  at_ = p + 1;
  return !escaped;
}

std::string_view TextReader::LongKey() {
  if (Peek() != '"') GiveUpReading();
  const std::string_view key = StringView();
  if (Peek() != ':') GiveUpReading();
  ++at_;
  return key;
}

void TextReader::String(std::string& out) {
  out.clear();
  std::string_view plain;
  if (ScanString(&out, plain)) out.assign(plain.data(), plain.size());
}

std::string_view TextReader::StringView() {
  std::string& scratch = arena_.Scratch();
  scratch.clear();
  std::string_view plain;
  return ScanString(&scratch, plain) ? plain : std::string_view(scratch);
}

void TextReader::Literal(const char* word, std::size_t size) {
  if (static_cast<std::size_t>(end_ - at_) < size || std::string_view(at_, size) != std::string_view(word, size)) {
    GiveUpReading();
  }
  at_ += size;
}

bool TextReader::Bool() {
  if (*at_ == 't') {
    Literal("true", 4);
    return true;
  }
  Literal("false", 5);
  return false;
}

void TextReader::SkipNumber() {
  // Longer numbers and exponents than any reply has: the document's own limits decide those.
  constexpr std::ptrdiff_t kLongest = 64;
  constexpr std::ptrdiff_t kLongestExponent = 3;
  const char* p = at_;
  if (p < end_ && *p == '-') ++p;
  if (p == end_) GiveUpReading();
  if (*p == '0') {
    ++p;
  } else if (*p >= '1' && *p <= '9') {
    while (p < end_ && IsDigit(*p)) ++p;
  } else {
    GiveUpReading();
  }
  if (p < end_ && *p == '.') {
    const char* fraction = ++p;
    while (p < end_ && IsDigit(*p)) ++p;
    if (p == fraction) GiveUpReading();
  }
  if (p < end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end_ && (*p == '+' || *p == '-')) ++p;
    const char* exponent = p;
    while (p < end_ && IsDigit(*p)) ++p;
    if (p == exponent || p - exponent > kLongestExponent) GiveUpReading();
  }
  if (p - at_ > kLongest) GiveUpReading();
  at_ = p;
}

boost::json::value TextReader::Number() {
  std::int64_t integer = 0;
  if (ShortInteger(integer)) return boost::json::value(integer);
  const char* start = at_;
  SkipNumber();
  const std::string_view text(start, static_cast<std::size_t>(at_ - start));
  // A long integer may be an int64, a uint64 or a double in the document: it decides.
  if (text.find_first_of(".eE") == std::string_view::npos) GiveUpReading();
  double exact = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exact);
  // Out of range: the document holds Boost's infinity or zero.
  if (error != std::errc() || end != text.data() + text.size()) GiveUpReading();
  return boost::json::value(exact);
}

boost::json::value TextReader::Scalar() {
  switch (Peek()) {
    case '"':
      return boost::json::value(StringView(), boost::json::storage_ptr(&arena_.Documents()));
    case 't':
    case 'f':
      return boost::json::value(Bool());
    case 'n':
      Null();
      return boost::json::value(nullptr);
    case '{':
    case '[':
      GiveUpReading();
    default:
      return Number();
  }
}

std::string_view TextReader::Skip() {
  const char c = Peek();
  const char* start = at_;
  switch (c) {
    case '{':
      if (BeginObject()) {
        do {
          Key();
          Skip();
        } while (NextMember());
      }
      break;
    case '[':
      if (BeginArray()) {
        do {
          Skip();
        } while (NextElement());
      }
      break;
    case '"': {
      std::string_view plain;
      ScanString(nullptr, plain);
      break;
    }
    case 't':
      Literal("true", 4);
      break;
    case 'f':
      Literal("false", 5);
      break;
    case 'n':
      Literal("null", 4);
      break;
    default:
      SkipNumber();
  }
  return std::string_view(start, static_cast<std::size_t>(at_ - start));
}

}  // namespace json::detail
