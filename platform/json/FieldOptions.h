#pragma once
// Per-field wire options, declared once beside the record's Boost.Describe declaration and
// honoured by both codecs:
//
//   BOOST_DESCRIBE_STRUCT(UserBuilding, (), (class_, level, kind))
//   QV_JSON_FIELDS(UserBuilding, QV_JSON_RENAME(class_, "class"), QV_JSON_LENIENT(level),
//                  QV_JSON_ENUM_BY_NAME(kind))
//
// - QV_JSON_RENAME(field, "key"): the wire key differs from the C++ name (normally the C++
//   name is the key).
// - QV_JSON_LENIENT(field): a JSON string holding a number ("3", "1.5") is read as that
//   number; other numeric fields refuse strings.
// - QV_JSON_ENUM_BY_NAME(field): the enum travels as its member's name (read ignoring
//   case) rather than as its integer value.
// An option on an optional, list or map applies to its elements. A derived record inherits
// its bases' options. Place QV_JSON_FIELDS in the record's namespace (it is found by
// argument-dependent lookup, as Boost.Describe's own declarations are).
#include <string_view>
#include <tuple>
#include <type_traits>

namespace json::detail {

struct FieldOptions {
  std::string_view key;
  bool lenientNumber = false;
  bool enumByName = false;
};

template <class Q, class P>
constexpr bool SameMember(P a, Q b) {
  if constexpr (std::is_same_v<P, Q>) {
    return a == b;
  } else {
    return false;
  }
}

template <class P>
struct RenameOption {
  P member;
  std::string_view key;
  template <class Q>
  constexpr bool Names(Q other) const { return SameMember(member, other); }
  constexpr void ApplyTo(FieldOptions& options) const { options.key = key; }
};

template <class P>
struct LenientOption {
  P member;
  template <class Q>
  constexpr bool Names(Q other) const { return SameMember(member, other); }
  constexpr void ApplyTo(FieldOptions& options) const { options.lenientNumber = true; }
};

template <class P>
struct EnumByNameOption {
  P member;
  template <class Q>
  constexpr bool Names(Q other) const { return SameMember(member, other); }
  constexpr void ApplyTo(FieldOptions& options) const { options.enumByName = true; }
};

template <class P>
constexpr RenameOption<P> Rename(P member, std::string_view key) { return {member, key}; }
template <class P>
constexpr LenientOption<P> Lenient(P member) { return {member}; }
template <class P>
constexpr EnumByNameOption<P> EnumByName(P member) { return {member}; }

// Records without a QV_JSON_FIELDS declaration have no options.
constexpr std::tuple<> qv_json_field_options(const void*) { return {}; }

}  // namespace json::detail

#define QV_JSON_FIELDS(Type, ...)                                  \
  [[maybe_unused]] constexpr auto qv_json_field_options(const Type*) { \
    using QvJsonSelf = Type;                                       \
    return std::make_tuple(__VA_ARGS__);                           \
  }

#define QV_JSON_RENAME(field, key) ::json::detail::Rename(&QvJsonSelf::field, key)
#define QV_JSON_LENIENT(field) ::json::detail::Lenient(&QvJsonSelf::field)
#define QV_JSON_ENUM_BY_NAME(field) ::json::detail::EnumByName(&QvJsonSelf::field)
