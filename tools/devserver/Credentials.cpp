/*
 * Matches the scheme word of an Authorization header first, then works on what follows it. The
 * Basic path decodes the rest and compares its user part with the server key; the Bearer path only
 * trims spaces and hands back a view. Nothing here keeps state, and malformed input gives false or
 * nullopt, not an exception.
 */
#include "tools/devserver/Credentials.h"

#include <openssl/crypto.h>

#include <cctype>
#include <string>

namespace devserver {
namespace {

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

// Standard or URL alphabet, padding optional; nullopt on anything else.
std::optional<std::string> DecodeBase64(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string out;
  // Each character adds six bits, and a byte leaves from the top once eight are waiting. "YTo="
  // gives 24, 19, 40: after two characters 1555 >> 4 is 97 ('a'), after the third 99560 >> 2
  // masked to eight bits is 58 (':'). The two bits left over are dropped.
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    const int value = Base64Value(c);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xffu);
    }
  }
  return out;
}

// Only the header is lowered, so word must be given in lower case. The size check comes first
// because header[word.size()] is read next.
bool StartsWithWord(std::string_view header, std::string_view word) {
  if (header.size() <= word.size() || header[word.size()] != ' ') return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(header[i])) != word[i]) return false;
  return true;
}

}  // namespace

bool CarriesServerKey(std::string_view authorization, std::string_view serverKey) {
  if (!StartsWithWord(authorization, "basic")) return false;
  std::string_view encoded = authorization.substr(6);
  while (!encoded.empty() && encoded.front() == ' ') encoded.remove_prefix(1);
  const auto decoded = DecodeBase64(encoded);
  if (!decoded) return false;
  const std::size_t colon = decoded->find(':');
  // Without a colon find gives npos, and substr then takes the whole text as the user.
  const std::string_view user = std::string_view(*decoded).substr(0, colon);
  // CRYPTO_memcmp reads user.size() bytes of both sides, so the sizes must be equal first. Its
  // time does not depend on where the bytes differ.
  return user.size() == serverKey.size() && CRYPTO_memcmp(user.data(), serverKey.data(), user.size()) == 0;
}

std::optional<std::string_view> BearerToken(std::string_view authorization) {
  if (!StartsWithWord(authorization, "bearer")) return std::nullopt;
  std::string_view token = authorization.substr(7);
  while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
  while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
  if (token.empty()) return std::nullopt;
  // The view points into the caller's header text and is valid only as long as that text is.
  return token;
}

}  // namespace devserver
