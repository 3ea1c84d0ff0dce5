#pragma once
// Wire names for single enum members whose name on the wire is no C++ name, used wherever
// the enum travels by name (QV_JSON_ENUM_BY_NAME); members not listed travel as their own
// name. Place it in the enum's namespace, after BOOST_DESCRIBE_ENUM:
//
//   BOOST_DESCRIBE_ENUM(Race, Human, DarkElf)
//   QV_JSON_ENUM_WIRE_NAMES(Race, {Race::DarkElf, "Dark Elf"})
#include <array>
#include <string_view>

namespace json {

template <class E>
struct EnumWireName {
  E value;
  std::string_view name;
};

namespace detail {

// Enums without a QV_JSON_ENUM_WIRE_NAMES declaration travel under their members' names.
template <class E>
constexpr std::array<EnumWireName<E>, 0> qv_json_enum_wire_names(E) {
  return {};
}

}  // namespace detail
}  // namespace json

#define QV_JSON_ENUM_WIRE_NAMES(Enum, ...)                          \
  [[maybe_unused]] constexpr auto qv_json_enum_wire_names(Enum) {   \
    return std::to_array<::json::EnumWireName<Enum>>({__VA_ARGS__}); \
  }
