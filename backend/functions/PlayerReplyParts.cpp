/*
 * Looks into a parsed reply for parts that must really be there. PresentMember finds a member,
 * RequireMember turns its nullptr into a ReadError with the dotted path, and RequireDragonParts
 * chains such calls through a dragon's nested records. The pointers and references returned point
 * into the caller's JSON value, so that value has to outlive them.
 */
#include "backend/functions/PlayerReplyParts.h"

#include <boost/json/object.hpp>

#include "platform/json/ReadError.h"

namespace backend_functions {
namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

const boost::json::value* PresentMember(const boost::json::value& parent, std::string_view key) {
  const boost::json::object* object = parent.if_object();
  if (object == nullptr) return nullptr;
  const boost::json::value* found = object->if_contains(key);
  if (found == nullptr) {
    // Runs only without an exact match, and the first key differing just in case wins.
    for (const auto& member : *object) {
      if (EqualsIgnoringAsciiCase(member.key(), key)) {
        found = &member.value();
        break;
      }
    }
  }
  // An exact key holding null gives nullptr, even if a differently cased key has a value.
  return found != nullptr && !found->is_null() ? found : nullptr;
}

const boost::json::value& RequireMember(const boost::json::value& parent, std::string_view key,
                                        const std::string& path) {
  const boost::json::value* found = PresentMember(parent, key);
  if (found == nullptr)
    throw json::ReadError(path.empty() ? std::string(key) : path + "." + std::string(key), "missing");
  return *found;
}

void RequireDragonParts(const boost::json::value& dragon, const std::string& path) {
  const boost::json::value& stats = RequireMember(dragon, "stats", path);
  for (const char* stat : {"hp", "def", "avoid", "speed", "crit", "att"})
    RequireMember(stats, stat, path + ".stats");
  RequireMember(dragon, "body_parts", path);
  RequireMember(dragon, "list_of_skills", path);
}

std::vector<bool> PresentSkillEntries(const boost::json::value& dragon) {
  std::vector<bool> present;
  const boost::json::value* skills = PresentMember(dragon, "list_of_skills");
  // An empty result can thus mean a missing list, a null or something that is no array.
  if (skills == nullptr || !skills->is_array()) return present;
  for (const auto& entry : skills->as_array()) present.push_back(!entry.is_null());
  return present;
}

}  // namespace backend_functions
