#pragma once
// Reading a text straight into a C++ member, with no document in between: the walk of
// Read.h over a TextReader, for texts it can read (the great majority). It keeps every rule
// of that walk; where a value is one the document walk would refuse, or one whose outcome
// depends on what only the whole document knows (a key given twice, a number the document
// would hold otherwise), it gives up, and the caller reads the text through the document
// instead, which then yields the same result, or the failure with its message and path.
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/integral.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/RawJson.h"
#include "platform/json/detail/Codec.h"
#include "platform/json/detail/ElementScratch.h"
#include "platform/json/detail/EnumTable.h"
#include "platform/json/detail/FieldTable.h"
#include "platform/json/detail/ParsedText.h"
#include "platform/json/detail/Read.h"
#include "platform/json/detail/Scalars.h"
#include "platform/json/detail/TextReader.h"
#include "platform/json/detail/Traits.h"

namespace json::detail {

template <Codec C, Style S, class T>
void ReadDirect(TextReader& in, T& out);

template <Codec C, class T, class Field>
void ReadFieldDirect(TextReader& in, T& record) {
  constexpr FieldOptions options = OptionsOf<T, Field>();
  ReadDirect<C, StyleOf(options)>(in, record.*Field::pointer);
}

// Wire keys are short: compared in place, which beats a call to memcmp.
inline bool SameKey(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

template <Codec C, Record T>
void ReadRecordDirect(TextReader& in, T& out) {
  using Table = FieldTable<T>;
  std::array<bool, Table::kCount> matched{};  // named by an exact key
  std::array<bool, Table::kCount> read{};     // read once already: a second key for it gives up
  std::size_t expected = 0;
  if (in.BeginObject()) {
    do {
      // Texts mostly name the fields in the record's order: the next one is tried first,
      // against the raw text.
      std::size_t field = kNoField;
      if (expected < Table::kCount && in.KeyIs(Table::kOptions[expected].key)) {
        field = expected;
        expected = field + 1;
        matched[field] = true;
      } else {
        const std::string_view key = in.Key();
        field = expected < Table::kCount && SameKey(Table::kOptions[expected].key, key) ? expected : Table::Find(key);
        if (field != kNoField) {
          expected = field + 1;
          matched[field] = true;
        } else if constexpr (C == Codec::Serializer) {
          // A differently cased key, skipped when an exact key has named the field.
          field = Table::FindIgnoringCase(key);
          if (field != kNoField && matched[field]) field = kNoField;
        }
      }
      if (field == kNoField) {
        in.Skip();
        continue;
      }
      // A field named twice: by a key the document keeps only once, or by a differently
      // cased key and then the exact one, which the document walk reads in turn.
      if (read[field]) GiveUpReading();
      read[field] = true;
      // A switch over the fields rather than a table of readers, so that each is inlined.
      if constexpr (Table::kCount > 0) {
        boost::mp11::mp_with_index<Table::kCount>(field, [&](auto index) {
          ReadFieldDirect<C, T, boost::mp11::mp_at<PublicFields<T>, decltype(index)>>(in, out);
        });
      }
    } while (in.NextMember());
  }
  if constexpr (C == Codec::Utility) {
    boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Table::kCount>>([&](auto index) {
      using Field = boost::mp11::mp_at<PublicFields<T>, decltype(index)>;
      if (!matched[index]) MakeRecordsIn(out.*Field::pointer, kMadeRecordDepth);
    });
  }
}

template <Codec C, Style S, class T>
void ReadElementsDirect(TextReader& in, std::vector<T>& out) {
  if (!in.BeginArray()) {
    out.clear();
    return;
  }
  ElementScratch<T> scratch;
  std::vector<T>& items = scratch.items();
  do {
    if constexpr (std::is_same_v<T, bool>) {
      bool element = false;
      ReadDirect<C, S>(in, element);
      items.push_back(element);
    } else {
      ReadDirect<C, S>(in, items.emplace_back());
    }
  } while (in.NextElement());
  scratch.MoveInto(out);
}

template <class T>
T ReadIntegerDirect(TextReader& in, bool lenient) {
  using Limits = std::numeric_limits<T>;
  std::int64_t i = 0;
  if (in.ShortInteger(i)) {
    bool fits = false;
    if constexpr (Limits::is_signed) {
      fits = i >= Limits::min() && i <= Limits::max();
    } else {
      fits = i >= 0 && static_cast<std::uint64_t>(i) <= Limits::max();
    }
    if (!fits) GiveUpReading();  // out of range: the document walk names it
    return static_cast<T>(i);
  }
  return ReadInteger<T>(in.Scalar(), lenient);
}

template <Codec C, Style S, class T>
void ReadDirect(TextReader& in, T& out) {
  [[maybe_unused]] constexpr bool kLenientNumber = (S & kLenient) != 0;
  [[maybe_unused]] constexpr bool kUtility = C == Codec::Utility;
  const char c = in.Peek();
  // The utility reads null as the member type's default, into any scalar.
  if constexpr (kUtility && (std::is_arithmetic_v<T> || std::is_enum_v<T>)) {
    if (c == 'n') {
      in.Null();
      out = T{};
      return;
    }
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (c != 't' && c != 'f') GiveUpReading();
    out = in.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (DescribedEnum<T>) {
      if ((S & kByName) != 0 && c == '"') {
        const std::size_t index = FindNameIgnoringCase(EnumTable<T>::kNames, in.StringView());
        if (index == EnumTable<T>::kCount) GiveUpReading();
        out = EnumTable<T>::kValues[index];
        return;
      }
    }
    if (c != '-' && (c < '0' || c > '9')) GiveUpReading();
    out = ReadEnum<T>(in.Number(), (S & kByName) != 0);
  } else if constexpr (Integer<T>) {
    out = ReadIntegerDirect<T>(in, kLenientNumber);
  } else if constexpr (std::is_same_v<T, float>) {
    out = ReadFloat(in.Scalar(), kLenientNumber);
  } else if constexpr (std::is_same_v<T, double>) {
    out = ReadDouble(in.Scalar(), kLenientNumber);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (c == '"') {
      in.String(out);
    } else if (c == 'n') {
      in.Null();
      out.clear();
    } else {
      GiveUpReading();
    }
  } else if constexpr (std::is_same_v<T, RawJson>) {
    // Parsed alone, as the document would hold it; it keeps its own copy.
    const ParsedText parsed(in.Skip(), in.arena().Documents());
    out = RawJson(parsed.root());
  } else if constexpr (IsOptional<T>::value) {
    using Held = typename T::value_type;
    if (c == 'n' && !kUtility) {
      in.Null();
      out.reset();
    } else if (!kUtility && kLenientNumber && std::is_arithmetic_v<Held> && in.PeekEmptyString()) {
      in.Skip();
      out.reset();  // a lenient number sent as "" has no value
    } else {
      ReadDirect<C, S>(in, out.emplace());
    }
  } else if constexpr (IsSharedRecord<T>::value) {
    using Held = typename T::element_type;
    if (c == 'n' && !kUtility) {
      in.Null();
      out.reset();
    } else {
      auto record = std::make_shared<Held>();
      ReadDirect<C, S>(in, *record);
      out = std::move(record);
    }
  } else if constexpr (IsVector<T>::value) {
    if (c == '[') {
      ReadElementsDirect<C, S>(in, out);
    } else if (c == 'n') {
      in.Null();
      out.clear();
    } else {
      GiveUpReading();
    }
  } else if constexpr (IsStringMap<T>::value) {
    static_assert(!kUtility, "the engine JSON utility reads no maps");
    if (c == '{') {
      out.clear();
      if (in.BeginObject()) {
        do {
          const auto [entry, added] = out.try_emplace(std::string(in.Key()));
          if (!added) GiveUpReading();  // a key given twice: the document keeps one
          ReadDirect<C, S>(in, entry->second);
        } while (in.NextMember());
      }
    } else if (c == 'n') {
      in.Null();
      out.clear();
    } else {
      GiveUpReading();
    }
  } else if constexpr (Record<T>) {
    if (c == '{') {
      ReadRecordDirect<C>(in, out);
    } else if (c == 'n') {
      in.Null();
      out = T{};
      if constexpr (kUtility) MakeRecordsWithin(out, kMadeRecordDepth);
    } else {
      GiveUpReading();
    }
  } else {
    static_assert(kAlwaysFalse<T>, "this member type is not supported by the JSON codecs");
  }
}

// The whole text into `out`; false when the direct walk gave up or the text failed, and
// the text must be read through the document.
template <Codec C, class T>
bool ReadTextDirect(std::string_view text, DecodeArena& arena, T& out) noexcept {
  try {
    TextReader in(text, arena);
    const char first = in.Peek();
    if (first == 'n') return false;  // null at the top is no record: the document decides
    if constexpr (C == Codec::Utility) {
      if (first != '{') return false;
    }
    ReadDirect<C, kPlain>(in, out);
    return in.AtEnd();
  } catch (...) {
    return false;
  }
}

}  // namespace json::detail
