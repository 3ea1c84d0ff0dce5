/*
 * Parses a reply, walks the rows of the named lists, and erases each "type" text that the enum
 * parser rejects. The reply is serialized again only if something was erased; otherwise the caller
 * gets its original text back.
 */
#include "backend/functions/InventoryRowKinds.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "backend/records/InventoryType.h"
#include "platform/engine/Log.h"
#include "platform/json/EnumExtension.h"

namespace backend_functions {
namespace {

// The parser reports an unknown name by throwing invalid_argument, which is turned into false
// here; other exceptions pass through.
bool IsKnownKind(std::string_view name) {
  try {
    EnumExtension::ParseEnum<QV::Inventory::InventoryType>(name);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Removes the unknown kinds of one list's rows; answers whether any was removed.
bool DropUnknownKinds(boost::json::array& rows, std::string_view list) {
  bool changed = false;
  for (boost::json::value& row : rows) {
    boost::json::object* item = row.if_object();
    if (item == nullptr) continue;
    const boost::json::value* type = item->if_contains("type");
    // A missing or non-text "type" is left for the record reader to judge.
    if (type == nullptr || !type->is_string() || IsKnownKind(type->get_string())) continue;
    const boost::json::value* name = item->if_contains("name");
    engine::Log::Info("Inventory row \"" + std::string(name && name->is_string() ? name->get_string() : "") +
                      "\" in " + std::string(list) + ": unknown kind \"" + std::string(type->get_string()) +
                      "\", read without it");
    // Erased after the log line, because `type` points into this member and dangles from here on.
    item->erase("type");
    changed = true;
  }
  return changed;
}

}  // namespace

std::optional<std::string> WithoutUnknownInventoryKinds(const std::optional<std::string>& reply,
                                                        std::initializer_list<std::string_view> lists) {
  if (!reply) return reply;
  boost::system::error_code error;
  boost::json::value parsed = boost::json::parse(*reply, error);
  if (error || !parsed.is_object()) return reply;
  bool changed = false;
  for (std::string_view list : lists) {
    // The call stands left of the || so that it runs for every list, even once an earlier one has
    // changed.
    if (boost::json::value* rows = parsed.get_object().if_contains(list); rows && rows->is_array())
      changed = DropUnknownKinds(rows->get_array(), list) || changed;
  }
  return changed ? std::optional<std::string>(boost::json::serialize(parsed)) : reply;
}

}  // namespace backend_functions
