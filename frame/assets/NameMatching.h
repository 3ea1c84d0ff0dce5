#pragma once
// Name comparisons of the asset catalogue. Codes and names are compared exactly unless a look-up
// says otherwise; "ignoring case" lowers ASCII letters on both sides.
#include <string>
#include <string_view>

namespace asset_names {

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Whether `name` in lower case contains `part` in lower case (an empty part is contained).
bool ContainsIgnoringCase(std::string_view name, std::string_view part);
// The part of `name` before its first "(", the whole name when it has none: a template
// "FireDragonTanker1(Clone)" is stored as "FireDragonTanker1".
std::string NameBeforeParenthesis(std::string_view name);

}  // namespace asset_names
