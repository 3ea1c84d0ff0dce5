/*
 * Copies a text run by run: bytes outside words pass through unchanged, and each word run is
 * lower-cased, looked up in the merged list and either masked or copied as written. SetWordLists
 * lower-cases its entries with the same helper, which is what makes the exact comparison ignore
 * ASCII case.
 */
#include "platform/services/BadWordFilter.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace services {
namespace {

bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

// Bytes from 0x80 up are returned as they are, so multi-byte characters survive but their letter
// case still counts.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
  return out;
}

// One '*' per character: UTF-8 continuation bytes belong to the character before them.
std::string Mask(std::string_view word) {
  std::string out;
  // The bytes C3 A9 form one character: C3 & C0 is C0 and gives a star, A9 & C0 is 80 and gives
  // none.
  for (unsigned char c : word)
    if ((c & 0xC0) != 0x80) out.push_back('*');
  return out;
}

}  // namespace

BadWordFilter::BadWordFilter() {
  SetWordLists(DefaultLists());
}

BadWordFilter& BadWordFilter::Current() {
  return engine::Engine::Current().Service<BadWordFilter>();
}

void BadWordFilter::SetWordLists(std::vector<WordList> lists) {
  words_.clear();
  // Empty entries are dropped, since a word run has at least one byte and could not match them.
  for (const WordList& list : lists)
    for (const std::string& word : list)
      if (!word.empty()) words_.push_back(Lowered(word));
}

std::string BadWordFilter::ReplaceBadWords(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsWordByte(static_cast<unsigned char>(text[i]))) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view word = text.substr(i, end - i);
    const bool listed = std::find(words_.begin(), words_.end(), Lowered(word)) != words_.end();
    out += listed ? Mask(word) : std::string(word);
    i = end;
  }
  return out;
}

}  // namespace services
