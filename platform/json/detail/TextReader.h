#pragma once
// TextReader: a pull reader over a JSON text, for the direct walk that fills records without
// building a document. It checks everything Boost's parser checks on the way (the grammar,
// escapes, UTF-8, the depth), but decides only what it is sure of: where the outcome might
// differ from the document walk's, or the text is at fault, it gives up (throws GiveUp) and
// the caller reads the text again through the document, which then names the failure.
#include <boost/json/value.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/json/detail/DecodeArena.h"

namespace json::detail {

// The direct walk stops here; the text is read again through a document.
struct GiveUp {};
[[noreturn]] void GiveUpReading();

class TextReader {
 public:
  TextReader(std::string_view text, DecodeArena& arena) noexcept
      : at_(text.data()), end_(text.data() + text.size()), arena_(arena) {}

  DecodeArena& arena() const noexcept { return arena_; }

  // The first character of the next value or punctuation, whitespace skipped; '\0' at the end.
  char Peek() noexcept {
    SkipWhitespace();
    return at_ < end_ ? *at_ : '\0';
  }
  bool AtEnd() noexcept {
    SkipWhitespace();
    return at_ == end_;
  }
  // True when the next value is the empty string "".
  bool PeekEmptyString() noexcept { return Peek() == '"' && end_ - at_ >= 2 && at_[1] == '"'; }

  // An object: BeginObject() after Peek() gave '{'; then, while it says so, a key and its value.
  bool BeginObject() { return Begin('}'); }
  bool NextMember() { return Next('}'); }
  // The member's key (decoded; valid until the next key or text), its colon consumed.
  std::string_view Key() {
    // Most keys are short plain ASCII: those are read here, the rest the long way.
    if (Peek() == '"') {
      const char* p = SkipPlain(at_ + 1);
      if (end_ - p >= 2 && p[0] == '"' && p[1] == ':') {
        const std::string_view key(at_ + 1, static_cast<std::size_t>(p - at_ - 1));
        at_ = p + 2;
        return key;
      }
    }
    return LongKey();
  }

  // The common case of Key(): true, with the key and its colon consumed, when the next key is
  // exactly `key` as written, its colon right after it; false with nothing consumed otherwise.
  // `key` holds nothing that needs escaping, so the raw text equals the decoded key.
  bool KeyIs(std::string_view key) noexcept {
    SkipWhitespace();
    const std::size_t n = key.size();
    if (static_cast<std::size_t>(end_ - at_) < n + 3 || at_[0] != '"' || at_[n + 1] != '"' || at_[n + 2] != ':') {
      return false;
    }
    if (!SameBytes(at_ + 1, key.data(), n)) return false;
    at_ += n + 3;
    return true;
  }

  bool BeginArray() { return Begin(']'); }
  bool NextElement() { return Next(']'); }

  // A JSON string into `out`, unescaped; after Peek() gave '"'.
  void String(std::string& out);
  // A JSON string, unescaped; valid until the next key or text.
  std::string_view StringView();

  void Null() { Literal("null", 4); }
  bool Bool();  // after Peek() gave 't' or 'f'

  // A number, as the document would hold it: int64 when it has no fraction or exponent,
  // double (converted exactly) when it has; after Peek() gave '-' or a digit.
  boost::json::value Number();
  // The common case of Number(): an integer of at most 18 digits, read into `out`. False
  // (nothing consumed) for any other number, which Number() then reads.
  bool ShortInteger(std::int64_t& out) noexcept {
    const char* p = at_;
    const bool negative = p < end_ && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    std::uint64_t value = 0;
    while (p < end_ && IsDigit(*p) && p - digits < 19) value = value * 10 + static_cast<unsigned>(*p++ - '0');
    const std::ptrdiff_t count = p - digits;
    if (count == 0 || count > 18 || (*digits == '0' && count > 1)) return false;
    if (p < end_ && (*p == '.' || *p == 'e' || *p == 'E')) return false;
    at_ = p;
    out = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return true;
  }

  // A scalar as the document would hold it, for the readers of Scalars.h (a string lives in
  // the arena's documents); gives up on an object or an array.
  boost::json::value Scalar();

  // Past the next value, checking it as it goes; returns its text.
  std::string_view Skip();

 private:
  static constexpr int kMaxDepth = 64;  // the document allows deeper; those go that way

  static constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
  // Printable ASCII but the quote and the backslash: what stands in a string as it is.
  static constexpr bool IsPlain(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
  }

  // Past the plain bytes from p: sixteen at a time while sixteen remain (where the machine
  // has 16-byte vectors), then eight at a time, then one at a time.
  const char* SkipPlain(const char* p) const noexcept {
#if defined(__SSE2__)
    // A signed compare below 0x20 flags the control characters and every byte from 0x80 up.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (end_ - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i special = _mm_or_si128(_mm_cmplt_epi8(v, space),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
      const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
      if (mask != 0) return p + std::countr_zero(mask);
      p += 16;
    }
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    // Flags the bytes below n (n at most 0x80); the lowest flag is exact, which is all used.
    auto below = [](std::uint64_t v, std::uint64_t n) { return (v - kOnes * n) & ~v & kHighs; };
    while (end_ - p >= 8) {
      std::uint64_t v = 0;
      std::memcpy(&v, p, sizeof v);
      const std::uint64_t special =
          below(v, 0x20) | below(v ^ (kOnes * '"'), 1) | below(v ^ (kOnes * '\\'), 1) | (v & kHighs);
      if (special != 0) return p + std::countr_zero(special) / 8;
      p += 8;
    }
    while (p < end_ && IsPlain(*p)) ++p;
    return p;
  }
  // n bytes at a and b alike; keys are short, so in overlapping words rather than a call.
  static bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
    auto word8 = [](const char* p) {
      std::uint64_t v = 0;
      std::memcpy(&v, p, sizeof v);
      return v;
    };
    auto word4 = [](const char* p) {
      std::uint32_t v = 0;
      std::memcpy(&v, p, sizeof v);
      return v;
    };
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (word8(a + i) != word8(b + i)) return false;
      }
      return word8(a + n - 8) == word8(b + n - 8);
    }
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  char PeekRaw() const noexcept { return at_ < end_ ? *at_ : '\0'; }

  void SkipWhitespace() noexcept {
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Begin(char close) {
    ++at_;  // the opening bracket, which Peek() saw
    if (++depth_ > kMaxDepth) GiveUpReading();
    if (Peek() == close) {
      ++at_;
      --depth_;
      return false;
    }
    return true;
  }
  bool Next(char close) {
    const char c = Peek();
    if (c == ',') {
      ++at_;
      return true;
    }
    if (c != close) GiveUpReading();
    ++at_;
    --depth_;
    return false;
  }

  std::string_view LongKey();
  void Literal(const char* word, std::size_t size);
  // Reads a string from its opening quote. Without escapes: true, and `plain` is its text.
  // With escapes: false, and the text unescaped is appended to `decoded` (when given).
  bool ScanString(std::string* decoded, std::string_view& plain);
  void SkipNumber();

  const char* at_;
  const char* end_;
  DecodeArena& arena_;
  int depth_ = 0;
};

}  // namespace json::detail
