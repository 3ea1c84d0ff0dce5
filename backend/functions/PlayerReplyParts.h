#pragma once
// The parts of the dragon and hero replies that their conversions read. The general
// serializer makes an absent or null record into a default one, so a reply without its
// stats would otherwise become a dragon or hero of zeros; these checks look at the reply text
// itself, with the serializer's key matching (exact first, then ignoring case).
#include <boost/json/value.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace backend_functions {

// The member the serializer reads for `key` when it is present and not null; nullptr when it
// is absent or null, or `parent` is no object.
const boost::json::value* PresentMember(const boost::json::value& parent, std::string_view key);
// PresentMember, or a json::ReadError "<path>.<key>: missing".
const boost::json::value& RequireMember(const boost::json::value& parent, std::string_view key,
                                        const std::string& path);

// A dragon's stats (with each of its six stats), body parts and skill list.
void RequireDragonParts(const boost::json::value& dragon, const std::string& path);
// Per entry of the dragon's skill list, in order: whether it is a skill rather than null.
std::vector<bool> PresentSkillEntries(const boost::json::value& dragon);

}  // namespace backend_functions
