#pragma once
// Reading a document value into a C++ member, the same walk for both codecs; where their
// rules part, `Codec` chooses:
// - key matching: the serializer takes an exact key first and otherwise one equal ignoring
//   case (an exactly matched field is never overwritten by a differently cased key); the
//   utility takes exact keys only. Unknown keys are skipped by both.
// - null: the serializer keeps nulls (an optional or a shared record becomes empty, a text
//   "", a list empty, a plain record default-made) and refuses them for numbers, booleans
//   and enums; the utility knows no null and reads it as the member type's default.
// - nested records exist after a utility read even where the text had none.
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/RawJson.h"
#include "platform/json/ReadError.h"
#include "platform/json/detail/Codec.h"
#include "platform/json/detail/EnumTable.h"
#include "platform/json/detail/FieldTable.h"
#include "platform/json/detail/Scalars.h"
#include "platform/json/detail/Traits.h"

namespace json::detail {

template <Codec C, Style S, class T>
void ReadValue(const boost::json::value& value, T& out);

template <Codec C, class T, class Field>
void ReadField(const boost::json::value& value, T& record) {
  constexpr FieldOptions options = OptionsOf<T, Field>();
  ReadValue<C, StyleOf(options)>(value, record.*Field::pointer);
}

template <Codec C, class T, std::size_t... I>
constexpr auto FieldReaders(std::index_sequence<I...>) {
  using Reader = void (*)(const boost::json::value&, T&);
  return std::array<Reader, sizeof...(I)>{&ReadField<C, T, boost::mp11::mp_at_c<PublicFields<T>, I>>...};
}

// The utility's nested records always exist: those the text did not give are made, down
// to a fixed depth so that a record type holding itself ends.
inline constexpr int kMadeRecordDepth = 10;

template <class T>
void MakeRecordsWithin(T& record, int depth);

template <class M>
void MakeRecordsIn(M& member, int depth) {
  if (depth <= 0) return;
  if constexpr (IsSharedRecord<M>::value) {
    // One already held may be shared with others; it is left as it is.
    if (!member) {
      member = std::make_shared<typename M::element_type>();
      MakeRecordsWithin(*member, depth - 1);
    }
  } else if constexpr (IsOptional<M>::value) {
    if constexpr (Record<typename M::value_type>) {
      if (!member) member.emplace();
      MakeRecordsWithin(*member, depth - 1);
    }
  } else if constexpr (Record<M>) {
    MakeRecordsWithin(member, depth - 1);
  }
}

template <class T>
void MakeRecordsWithin(T& record, int depth) {
  boost::mp11::mp_for_each<PublicFields<T>>(
      [&](auto field) { MakeRecordsIn(record.*decltype(field)::pointer, depth); });
}

template <Codec C, Record T>
void ReadRecord(const boost::json::object& object, T& out) {
  using Table = FieldTable<T>;
  static constexpr auto kReaders = FieldReaders<C, T>(std::make_index_sequence<Table::kCount>{});
  // Fields a key named exactly; a key that differs in case does not overwrite those.
  std::array<bool, Table::kCount> matched{};
  std::size_t expected = 0;  // texts mostly list keys in declaration order: try that first
  for (const boost::json::key_value_pair& entry : object) {
    const std::string_view key = entry.key();
    std::size_t field = expected < Table::kCount && Table::kOptions[expected].key == key ? expected : Table::Find(key);
    if (field != kNoField) {
      expected = field + 1;
      matched[field] = true;
    } else if constexpr (C == Codec::Serializer) {
      field = Table::FindIgnoringCase(key);
      if (field == kNoField || matched[field]) continue;
    } else {
      continue;
    }
    try {
      kReaders[field](entry.value(), out);
    } catch (const ReadError& error) {
      throw error.UnderKey(key);
    }
  }
  if constexpr (C == Codec::Utility) {
    boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Table::kCount>>([&](auto index) {
      using Field = boost::mp11::mp_at<PublicFields<T>, decltype(index)>;
      if (!matched[index]) MakeRecordsIn(out.*Field::pointer, kMadeRecordDepth);
    });
  }
}

template <Codec C, Style S, class T>
void ReadElements(const boost::json::array& array, std::vector<T>& out) {
  out.clear();
  out.reserve(array.size());
  std::size_t index = 0;
  try {
    for (; index < array.size(); ++index) {
      if constexpr (std::is_same_v<T, bool>) {
        bool element = false;
        ReadValue<C, S>(array[index], element);
        out.push_back(element);
      } else {
        ReadValue<C, S>(array[index], out.emplace_back());
      }
    }
  } catch (const ReadError& error) {
    throw error.UnderIndex(index);
  }
}

template <Codec C, Style S, class T>
void ReadValue(const boost::json::value& value, T& out) {
  [[maybe_unused]] constexpr bool kLenientNumber = (S & kLenient) != 0;
  [[maybe_unused]] constexpr bool kUtility = C == Codec::Utility;
  if constexpr (std::is_same_v<T, bool>) {
    out = kUtility && value.is_null() ? false : ReadBool(value);
  } else if constexpr (std::is_enum_v<T>) {
    out = kUtility && value.is_null() ? T{} : ReadEnum<T>(value, (S & kByName) != 0);
  } else if constexpr (Integer<T>) {
    out = kUtility && value.is_null() ? T{} : ReadInteger<T>(value, kLenientNumber);
  } else if constexpr (std::is_same_v<T, float>) {
    out = kUtility && value.is_null() ? 0.0f : ReadFloat(value, kLenientNumber);
  } else if constexpr (std::is_same_v<T, double>) {
    out = kUtility && value.is_null() ? 0.0 : ReadDouble(value, kLenientNumber);
  } else if constexpr (std::is_same_v<T, std::string>) {
    ReadString(value, out);
  } else if constexpr (std::is_same_v<T, RawJson>) {
    out = RawJson(value);
  } else if constexpr (IsOptional<T>::value) {
    using Held = typename T::value_type;
    if (value.is_null() && !kUtility) {
      out.reset();
    } else if (!kUtility && kLenientNumber && std::is_arithmetic_v<Held> && value.is_string() &&
               value.get_string().empty()) {
      out.reset();  // a lenient number sent as "" has no value
    } else {
      ReadValue<C, S>(value, out.emplace());
    }
  } else if constexpr (IsSharedRecord<T>::value) {
    using Held = typename T::element_type;
    if (value.is_null() && !kUtility) {
      out.reset();
    } else {
      // A fresh record: the one held may be shared with others.
      auto record = std::make_shared<Held>();
      ReadValue<C, S>(value, *record);
      out = std::move(record);
    }
  } else if constexpr (IsVector<T>::value) {
    if (const boost::json::array* array = value.if_array()) {
      ReadElements<C, S>(*array, out);
    } else if (value.is_null()) {
      out.clear();
    } else {
      ThrowExpected("an array", value);
    }
  } else if constexpr (IsStringMap<T>::value) {
    static_assert(!kUtility, "the engine JSON utility reads no maps");
    if (const boost::json::object* object = value.if_object()) {
      out.clear();
      for (const boost::json::key_value_pair& entry : *object) {
        try {
          ReadValue<C, S>(entry.value(), out[std::string(entry.key())]);
        } catch (const ReadError& error) {
          throw error.UnderKey(entry.key());
        }
      }
    } else if (value.is_null()) {
      out.clear();
    } else {
      ThrowExpected("an object", value);
    }
  } else if constexpr (Record<T>) {
    if (const boost::json::object* object = value.if_object()) {
      ReadRecord<C>(*object, out);
    } else if (value.is_null()) {
      out = T{};
      if constexpr (kUtility) MakeRecordsWithin(out, kMadeRecordDepth);
    } else {
      ThrowExpected("an object", value);
    }
  } else {
    static_assert(kAlwaysFalse<T>, "this member type is not supported by the JSON codecs");
  }
}

}  // namespace json::detail
