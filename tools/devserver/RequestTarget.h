#pragma once
// Splitting a request target into its path and its decoded query, and percent-decoding the
// path's segments.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// nullopt for a malformed escape.
std::optional<std::string> PercentDecode(std::string_view text);
// "/a/b?x=1" -> path "/a/b" and {x: "1"}; nullopt for a malformed escape in the query.
std::optional<std::pair<std::string, std::map<std::string, std::string>>> SplitTarget(std::string_view target);
// "/v1/rpc/a%2Fb" -> {"v1", "rpc", "a/b"}; nullopt for a malformed escape.
std::optional<std::vector<std::string>> PathSegments(std::string_view path);

}  // namespace devserver
