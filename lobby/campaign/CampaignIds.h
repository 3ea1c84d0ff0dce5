#pragma once
// The campaign's text ids, read back: a map button "MC1_M3", a stage "WC1_M3_ST10". Only one
// chapter exists, so every id carries chapter 1. A part that is no decimal number reads as
// 0, which names no map or stage.
#include <string>
#include <string_view>
#include <vector>

namespace lobby::campaign {

// The map button's id for a 1-based map number.
std::string MapButtonId(int map);
// The parts of an id between its "_" separators.
std::vector<std::string> SplitId(std::string_view id);
// The text with every occurrence of letters removed ("ST10" less "ST" gives "10").
std::string WithoutLetters(std::string_view text, std::string_view letters);
// A decimal number; 0 for text that is not one.
int DecimalOrZero(std::string_view text);
// The stage number of a stage id: its last part without "ST".
int StageNumber(std::string_view stageId);

}  // namespace lobby::campaign
