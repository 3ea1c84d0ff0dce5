#pragma once
// FieldTable<T>: what the codecs know of a described record at compile time: its public
// fields (bases' first) in declaration order with their wire keys and options, and an index
// of the keys for lookup. The checks here turn a mistake in a declaration into a compile
// error: a duplicate wire key, a key that would need escaping, an option that names no
// public field or does not fit the field's type.
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/json/FieldOptions.h"
#include "platform/json/detail/Traits.h"

namespace json::detail {

template <class T>
using PublicFields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
constexpr auto OwnOptions() {
  return qv_json_field_options(static_cast<const T*>(nullptr));
}

// The options naming member pointer `member`: the bases' first, then the record's own.
template <class T, class P>
constexpr void CollectOptions(P member, FieldOptions& options) {
  boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>([&](auto base) {
    using Base = typename decltype(base)::type;
    if constexpr (Record<Base>) CollectOptions<Base>(member, options);
  });
  std::apply([&](const auto&... option) { ((option.Names(member) ? option.ApplyTo(options) : void()), ...); },
             OwnOptions<T>());
}

template <class T, class D>
constexpr FieldOptions OptionsOf() {
  FieldOptions options{D::name};
  CollectOptions<T>(D::pointer, options);
  return options;
}

template <class T, std::size_t... I>
constexpr std::array<FieldOptions, sizeof...(I)> AllOptions(std::index_sequence<I...>) {
  return {OptionsOf<T, boost::mp11::mp_at_c<PublicFields<T>, I>>()...};
}

template <class T, class Option>
constexpr bool NamesPublicField(const Option& option) {
  bool found = false;
  boost::mp11::mp_for_each<PublicFields<T>>([&](auto field) {
    if (option.Names(decltype(field)::pointer)) found = true;
  });
  return found;
}

template <class T>
constexpr bool EveryOptionNamesAPublicField() {
  return std::apply([](const auto&... option) { return (NamesPublicField<T>(option) && ...); }, OwnOptions<T>());
}

template <class T, class Field>
using HeldBy = typename Innermost<std::remove_cvref_t<decltype(std::declval<T&>().*Field::pointer)>>::type;

// Lenient and by-name options must fit what the field finally holds.
template <class T, class Field>
constexpr bool OptionsFit() {
  using Held = HeldBy<T, Field>;
  constexpr FieldOptions options = OptionsOf<T, Field>();
  const bool lenientFits = !options.lenientNumber || (std::is_arithmetic_v<Held> && !std::is_same_v<Held, bool>);
  const bool byNameFits = !options.enumByName || DescribedEnum<Held>;
  return lenientFits && byNameFits;
}

template <class T, std::size_t... I>
constexpr bool OptionsFitTheirFields(std::index_sequence<I...>) {
  return (OptionsFit<T, boost::mp11::mp_at_c<PublicFields<T>, I>>() && ...);
}

constexpr bool IsPlainKey(std::string_view key) {
  for (const char c : key) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return false;
  }
  return true;
}

// Field indices ordered by key, for a binary search.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> SortedByKey(const std::array<FieldOptions, N>& options) {
  std::array<std::uint16_t, N> order{};
  for (std::size_t i = 0; i < N; ++i) order[i] = static_cast<std::uint16_t>(i);
  for (std::size_t i = 1; i < N; ++i) {
    for (std::size_t j = i; j > 0 && options[order[j]].key < options[order[j - 1]].key; --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
  return order;
}

template <std::size_t N>
constexpr bool KeysAreUniqueAndPlain(const std::array<FieldOptions, N>& options) {
  const std::array<std::uint16_t, N> order = SortedByKey(options);
  for (std::size_t i = 0; i < N; ++i) {
    if (!IsPlainKey(options[i].key)) return false;
    if (i > 0 && options[order[i]].key == options[order[i - 1]].key) return false;
  }
  return true;
}

inline constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

// The field whose key is exactly `key`, or kNoField.
std::size_t FindKey(std::span<const FieldOptions> options, std::span<const std::uint16_t> byKey, std::string_view key) noexcept;
// The first field, in declaration order, whose key equals `key` ignoring ASCII case.
std::size_t FindKeyIgnoringCase(std::span<const FieldOptions> options, std::string_view key) noexcept;

template <Record T>
struct FieldTable {
  using Fields = PublicFields<T>;
  static constexpr std::size_t kCount = boost::mp11::mp_size<Fields>::value;
  static constexpr std::array<FieldOptions, kCount> kOptions = AllOptions<T>(std::make_index_sequence<kCount>{});
  static constexpr std::array<std::uint16_t, kCount> kByKey = SortedByKey(kOptions);

  static_assert(kCount < 0xFFFF, "a record with this many fields is not supported");
  static_assert(KeysAreUniqueAndPlain(kOptions), "two fields share a wire key, or a wire key needs escaping");
  static_assert(EveryOptionNamesAPublicField<T>(), "a QV_JSON_FIELDS option names no public field of the record");
  static_assert(OptionsFitTheirFields<T>(std::make_index_sequence<kCount>{}),
                "QV_JSON_LENIENT needs a numeric field and QV_JSON_ENUM_BY_NAME a described enum field");

  static std::size_t Find(std::string_view key) noexcept { return FindKey(kOptions, kByKey, key); }
  static std::size_t FindIgnoringCase(std::string_view key) noexcept { return FindKeyIgnoringCase(kOptions, key); }
};

}  // namespace json::detail
