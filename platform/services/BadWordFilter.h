#pragma once
// BadWordFilter: the stand-in for the outside profanity filter that chat texts pass before
// they are sent. One per engine (Engine::Service). It holds word lists (data: the default
// lists of BadWordLists.cpp, or lists a test sets) and masks every whole word of a text that
// one of them names, ASCII letter case ignored: "Darn it" -> "**** it", while "darning"
// stays. A word is a run of letters and digits (any byte of a multi-byte UTF-8 character
// counts as a letter); each masked character becomes one '*'.
#include <string>
#include <string_view>
#include <vector>

namespace services {

class BadWordFilter {
 public:
  using WordList = std::vector<std::string>;

  BadWordFilter();  // the default lists
  BadWordFilter(const BadWordFilter&) = delete;
  BadWordFilter& operator=(const BadWordFilter&) = delete;

  // The service of the current engine.
  static BadWordFilter& Current();
  static std::vector<WordList> DefaultLists();

  void SetWordLists(std::vector<WordList> lists);
  // The text with every listed word masked, checked against every list.
  std::string ReplaceBadWords(std::string_view text) const;

 private:
  std::vector<std::string> words_;  // lower-cased, every list together
};

}  // namespace services
