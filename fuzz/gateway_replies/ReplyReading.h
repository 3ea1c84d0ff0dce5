#pragma once
// How the gateway's replies are read in the fuzz target: by either codec, with the check that
// what the codec writes of the record reads back the same, and the conversions after a read
// with the failures they name. Each family's file lists its readers, named by the server
// function whose reply each reads (the fixture of that name seeds it); a name with a suffix
// after a dot is a second reader of the same function's reply.
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/common/ParserTable.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/ReadError.h"
#include "platform/json/Serializer.h"

namespace gateway_fuzz {

using fuzz::Disagree;

template <class T>
void ReadsBackBySerializer(const T& record) {
  const std::string written = json::Serialize(record);
  try {
    const std::optional<T> again = json::Deserialize<T>(written);
    if (!again || json::Serialize(*again) != written) Disagree("a record the serializer wrote reads back otherwise");
  } catch (const json::ReadError&) {
    Disagree("the serializer cannot read a record it wrote");
  }
}

template <class T>
void ReadsBackByUtility(const T& record) {
  const std::string written = json::JsonUtility::ToJson(record);
  try {
    const std::optional<T> again = json::JsonUtility::FromJson<T>(written);
    if (!again || json::JsonUtility::ToJson(*again) != written) Disagree("a record the utility wrote reads back otherwise");
  } catch (const json::ReadError&) {
    Disagree("the utility cannot read a record it wrote");
  }
}

// The reply read by the general serializer; none for no record or a failure answer.
template <class T>
std::optional<T> BySerializer(std::string_view text) {
  try {
    std::optional<T> read = json::Deserialize<T>(text);
    if (read) ReadsBackBySerializer(*read);
    return read;
  } catch (const json::ReadError&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ByUtility(std::string_view text) {
  try {
    std::optional<T> read = json::JsonUtility::FromJson<T>(text);
    if (read) ReadsBackByUtility(*read);
    return read;
  } catch (const json::ReadError&) {
    return std::nullopt;
  }
}

template <class T>
inline void Serializer(std::string_view text) {
  BySerializer<T>(text);
}
template <class T>
inline void Utility(std::string_view text) {
  ByUtility<T>(text);
}

// A conversion that may refuse with an argument or range error, as its function documents.
template <class F>
void Converting(F&& convert) {
  try {
    convert();
  } catch (const std::invalid_argument&) {
  } catch (const std::out_of_range&) {
  } catch (const json::ReadError&) {
  }
}

// The reply text as a JSON value, as the dragon and hero functions parse it a second time
// to look at which members are there; none when Boost.JSON does not take it.
inline std::optional<boost::json::value> Parsed(std::string_view text) {
  boost::system::error_code error;
  boost::json::value value = boost::json::parse(text, error);
  if (error) return std::nullopt;
  return value;
}

// The families' readers (PlayerReplies.cpp, WorldReplies.cpp, CityAndInventoryReplies.cpp).
std::span<const fuzz::Parser> PlayerReplies();
std::span<const fuzz::Parser> CampaignAndArenaReplies();
std::span<const fuzz::Parser> CityAndInventoryReplies();

}  // namespace gateway_fuzz
