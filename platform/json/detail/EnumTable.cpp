#include "platform/json/detail/EnumTable.h"

namespace json::detail {

std::size_t FindNameIgnoringCase(std::span<const std::string_view> names, std::string_view name) noexcept {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (EqualsIgnoringCase(names[i], name)) return i;
  }
  return names.size();
}

void ThrowUnknownMember(std::string_view name) {
  std::string reason = "unknown enum member ";
  AppendQuoted(reason, name);
  throw ReadError(reason);
}

void ThrowNotAMember(const boost::json::value& value) {
  std::string reason = "expected a member of the enum, got ";
  if (value.is_int64()) {
    AppendInteger(reason, value.get_int64());
  } else if (value.is_uint64()) {
    AppendInteger(reason, value.get_uint64());
  } else {
    reason.append(KindName(value));
  }
  throw ReadError(reason);
}

}  // namespace json::detail
