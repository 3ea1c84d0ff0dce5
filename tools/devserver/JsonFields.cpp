#include "tools/devserver/JsonFields.h"

#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

Refusal WrongType(std::string_view key) {
  return Refusal::InvalidArgument("Invalid value of \"" + std::string(key) + "\".");
}

}  // namespace

boost::json::object ParseObjectBody(std::string_view body) {
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(body, ec);
  if (ec || !value.is_object()) throw Refusal::InvalidArgument("Invalid request body.");
  return std::move(value.as_object());
}

std::optional<std::string> OptionalString(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_string()) throw WrongType(key);
  return std::string(value->as_string());
}

std::optional<bool> OptionalBool(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (!value->is_bool()) throw WrongType(key);
  return value->as_bool();
}

std::optional<std::int64_t> OptionalInt(const boost::json::object& object, std::string_view key) {
  const boost::json::value* value = object.if_contains(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  if (value->is_int64()) return value->as_int64();
  if (value->is_uint64() && value->as_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
    return static_cast<std::int64_t>(value->as_uint64());
  throw WrongType(key);
}

std::vector<std::string> StringList(const boost::json::object& object, std::string_view key) {
  std::vector<std::string> list;
  const boost::json::value* value = object.if_contains(key);
  if (value == nullptr || value->is_null()) return list;
  if (!value->is_array()) throw WrongType(key);
  for (const boost::json::value& item : value->as_array()) {
    if (!item.is_string()) throw WrongType(key);
    list.emplace_back(item.as_string());
  }
  return list;
}

std::string RequiredString(const boost::json::object& object, std::string_view key, const std::string& message) {
  std::optional<std::string> text = OptionalString(object, key);
  if (!text || text->empty()) throw Refusal::InvalidArgument(message);
  return *text;
}

std::string ErrorBody(int code, std::string_view message) {
  return boost::json::serialize(boost::json::object{{"code", code}, {"message", message}});
}

}  // namespace devserver
