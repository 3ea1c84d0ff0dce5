#pragma once
// EnumTable<E>: the names a described enum travels under when a field says so, and the
// conversions of an enum to and from its JSON form. Without a fixed underlying type an enum
// may hold only its declared members, so only those are read (anything else would be
// undefined); with one, any value of that type is read.
#include <boost/describe/enumerators.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/EnumWireNames.h"
#include "platform/json/ReadError.h"
#include "platform/json/detail/NumberText.h"
#include "platform/json/detail/Scalars.h"
#include "platform/json/detail/Traits.h"

namespace json::detail {

template <class E>
concept FixedEnum = std::is_enum_v<E> && requires { E{std::underlying_type_t<E>{}}; };

// The position of `name` in `names` ignoring ASCII case, or names.size().
std::size_t FindNameIgnoringCase(std::span<const std::string_view> names, std::string_view name) noexcept;
[[noreturn]] void ThrowUnknownMember(std::string_view name);
[[noreturn]] void ThrowNotAMember(const boost::json::value& value);

template <DescribedEnum E>
struct EnumTable {
  using Enumerators = boost::describe::describe_enumerators<E>;
  static constexpr std::size_t kCount = boost::mp11::mp_size<Enumerators>::value;

  static constexpr std::array<E, kCount> kValues = [] {
    std::array<E, kCount> values{};
    std::size_t i = 0;
    boost::mp11::mp_for_each<Enumerators>([&](auto member) { values[i++] = decltype(member)::value; });
    return values;
  }();

  static constexpr std::array<std::string_view, kCount> kNames = [] {
    constexpr auto wireNames = qv_json_enum_wire_names(E{});
    std::array<std::string_view, kCount> names{};
    std::size_t i = 0;
    boost::mp11::mp_for_each<Enumerators>([&](auto member) {
      names[i] = decltype(member)::name;
      for (const EnumWireName<E>& wire : wireNames) {
        if (wire.value == decltype(member)::value) names[i] = wire.name;
      }
      ++i;
    });
    return names;
  }();

  static constexpr bool NamesAreDistinct() {
    for (std::size_t i = 0; i < kCount; ++i) {
      for (std::size_t j = i + 1; j < kCount; ++j) {
        if (kValues[i] != kValues[j] && EqualsIgnoringCase(kNames[i], kNames[j])) return false;
      }
    }
    return true;
  }
  static_assert(NamesAreDistinct(), "two members of the enum travel under the same name ignoring case");

  // The first member with `value`, or kCount.
  static std::size_t IndexOf(E value) noexcept {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (kValues[i] == value) return i;
    }
    return kCount;
  }
};

template <class E>
E ReadEnum(const boost::json::value& value, bool byName) {
  using Underlying = std::underlying_type_t<E>;
  if constexpr (DescribedEnum<E>) {
    if (byName) {
      if (const boost::json::string* name = value.if_string()) {
        const std::size_t index = FindNameIgnoringCase(EnumTable<E>::kNames, *name);
        if (index == EnumTable<E>::kCount) ThrowUnknownMember(*name);
        return EnumTable<E>::kValues[index];
      }
      if (!value.is_number()) ThrowExpected("a member name", value);
    }
  }
  const Underlying raw = ReadInteger<Underlying>(value, false);
  if constexpr (FixedEnum<E>) {
    return static_cast<E>(raw);
  } else {
    static_assert(DescribedEnum<E>, "an enum without a fixed underlying type must be described to be read");
    for (const E member : EnumTable<E>::kValues) {
      if (static_cast<Underlying>(member) == raw) return member;
    }
    ThrowNotAMember(value);
  }
}

template <class E>
void AppendEnum(std::string& out, E value, bool byName) {
  if constexpr (DescribedEnum<E>) {
    if (byName) {
      const std::size_t index = EnumTable<E>::IndexOf(value);
      if (index < EnumTable<E>::kCount) {
        AppendQuoted(out, EnumTable<E>::kNames[index]);
        return;
      }
    }
  }
  AppendInteger(out, static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace json::detail
