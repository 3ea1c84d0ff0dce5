#pragma once
// Writing a C++ member as JSON, the same walk for both codecs: records as objects with their
// public fields in declaration order under their wire keys, lists as arrays, maps as
// objects. Where the codecs part: the serializer writes an empty optional or shared record
// as null; the utility, which knows no null, writes the held type's default in its place.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/mp11/algorithm.hpp>

#include "platform/json/RawJson.h"
#include "platform/json/detail/Codec.h"
#include "platform/json/detail/EnumTable.h"
#include "platform/json/detail/FieldTable.h"
#include "platform/json/detail/NumberText.h"
#include "platform/json/detail/TextSink.h"
#include "platform/json/detail/Traits.h"

namespace json::detail {

template <Codec C, Style S, class T>
void WriteValue(TextSink& sink, const T& value);

template <Codec C, Record T>
void WriteRecord(TextSink& sink, const T& record) {
  using Table = FieldTable<T>;
  sink.OpenObject();
  boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Table::kCount>>([&](auto index) {
    using Field = boost::mp11::mp_at<PublicFields<T>, decltype(index)>;
    constexpr FieldOptions options = Table::kOptions[decltype(index)::value];
    sink.Key(options.key);
    WriteValue<C, StyleOf(options)>(sink, record.*Field::pointer);
  });
  sink.CloseObject();
}

template <Codec C, Style S, class T>
void WriteValue(TextSink& sink, const T& value) {
  [[maybe_unused]] constexpr bool kUtility = C == Codec::Utility;
  std::string& out = sink.text();
  if constexpr (std::is_same_v<T, bool>) {
    out.append(value ? "true" : "false");
  } else if constexpr (std::is_enum_v<T>) {
    AppendEnum(out, value, (S & kByName) != 0);
  } else if constexpr (Integer<T>) {
    AppendInteger(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloat(out, value);
  } else if constexpr (std::is_same_v<T, double>) {
    AppendDouble(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendQuoted(out, value);
  } else if constexpr (std::is_same_v<T, RawJson>) {
    sink.Value(value.value());
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      WriteValue<C, S>(sink, *value);
    } else if constexpr (kUtility) {
      WriteValue<C, S>(sink, typename T::value_type{});
    } else {
      out.append("null");
    }
  } else if constexpr (IsSharedRecord<T>::value) {
    if (value) {
      WriteValue<C, S>(sink, *value);
    } else if constexpr (kUtility) {
      WriteValue<C, S>(sink, typename T::element_type{});
    } else {
      out.append("null");
    }
  } else if constexpr (IsVector<T>::value) {
    sink.OpenArray();
    for (const typename T::value_type& element : value) {
      sink.BeginElement();
      WriteValue<C, S>(sink, element);
    }
    sink.CloseArray();
  } else if constexpr (IsStringMap<T>::value) {
    static_assert(!kUtility, "the engine JSON utility writes no maps");
    sink.OpenObject();
    for (const auto& [key, element] : value) {
      sink.QuotedKey(key);
      WriteValue<C, S>(sink, element);
    }
    sink.CloseObject();
  } else if constexpr (Record<T>) {
    WriteRecord<C>(sink, value);
  } else {
    static_assert(kAlwaysFalse<T>, "this member type is not supported by the JSON codecs");
  }
}

}  // namespace json::detail
