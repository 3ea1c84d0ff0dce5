#pragma once
// What kind of member a C++ type is, as far as the codecs care.
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>


namespace json::detail {

template <class T>
concept Record = std::is_class_v<T> && boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedRecord : std::false_type {};
template <Record T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// The type an option on a member finally applies to: through optionals, lists and maps.
template <class T>
struct Innermost {
  using type = T;
};
template <class T>
struct Innermost<std::optional<T>> : Innermost<T> {};
template <class T, class A>
struct Innermost<std::vector<T, A>> : Innermost<T> {};
template <class T, class C, class A>
struct Innermost<std::map<std::string, T, C, A>> : Innermost<T> {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace json::detail
