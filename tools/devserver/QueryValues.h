#pragma once
// Typed query values of the list endpoints; a value that does not read is refused
// (400 code 3).
#include <map>
#include <optional>
#include <string>

namespace devserver {

using Query = std::map<std::string, std::string>;

// Absent or empty: nullopt.
std::optional<int> QueryInt(const Query& query, const std::string& key);
// Absent or empty: `absent`; otherwise 1 to `most`.
int QueryLimit(const Query& query, int absent, int most);
// "true"/"false" (also "1"/"0"); absent or empty: `absent`.
bool QueryBool(const Query& query, const std::string& key, bool absent);
// Absent: "".
std::string QueryText(const Query& query, const std::string& key);

}  // namespace devserver
