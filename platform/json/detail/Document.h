#pragma once
// Reading and writing a whole text, the steps both codecs share: blank and "null" texts are
// no record, and every failure leaves as a ReadError.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/ReadError.h"
#include "platform/json/detail/Codec.h"
#include "platform/json/detail/DecodeArena.h"
#include "platform/json/detail/DirectRead.h"
#include "platform/json/detail/ParsedText.h"
#include "platform/json/detail/Read.h"
#include "platform/json/detail/Write.h"

namespace json::detail {

// Wraps a failure that is not a ReadError (memory exhausted, say) so that none other leaves.
[[noreturn]] void ThrowUnexpected(const std::exception& error);

// Through a document, the walk that decides every text: what the direct walk gives up on
// and every failure, which it names with its path.
template <Codec C, class T>
std::optional<T> ReadTextThroughDocument(std::string_view text) {
  try {
    const DecodeArena::Lease arena;
    const ParsedText parsed(text, arena->Documents());
    const boost::json::value& root = parsed.root();
    if (root.is_null()) return std::nullopt;
    if constexpr (C == Codec::Utility) {
      if (!root.is_object()) throw ReadError("JSON must represent an object type.");
    }
    std::optional<T> result(std::in_place);
    ReadValue<C, kPlain>(root, *result);
    return result;
  } catch (const ReadError&) {
    throw;
  } catch (const std::exception& error) {
    ThrowUnexpected(error);
  }
}

// The utility reads only an object at the top; the serializer any supported type. The text
// is read directly where it can be, else through a document; both give the same result.
template <Codec C, class T>
std::optional<T> ReadText(std::string_view text) {
  if (IsBlank(text)) return std::nullopt;
  try {
    const DecodeArena::Lease arena;
    std::optional<T> result(std::in_place);
    if (ReadTextDirect<C>(text, *arena, *result)) return result;
  } catch (const std::exception& error) {
    ThrowUnexpected(error);  // memory exhausted making the record, say
  }
  return ReadTextThroughDocument<C, T>(text);
}

template <Codec C, class T>
std::string WriteText(const T& value, bool pretty) {
  TextSink sink(pretty);
  WriteValue<C, kPlain>(sink, value);
  return std::move(sink).Take();
}

}  // namespace json::detail
