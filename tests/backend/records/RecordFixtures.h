#pragma once
// Reading the dev server's fixture replies and running them through a codec and back.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace records_test {

// The fixture's text for a server function id; fails the test's setup when it is missing.
std::string FixtureText(const std::string& functionId);

// The text without the blanks and line breaks that stand outside strings.
std::string Compact(std::string_view text);

// Every `from` replaced by `to`, each expected at least once.
std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& edits);

template <class T>
std::string SerializerRoundTrip(std::string_view text) {
  const std::optional<T> value = json::Deserialize<T>(text);
  if (!value) throw std::runtime_error("no record read");
  return json::Serialize(*value);
}

template <class T>
std::string UtilityRoundTrip(std::string_view text) {
  const std::optional<T> value = json::JsonUtility::FromJson<T>(text);
  if (!value) throw std::runtime_error("no record read");
  return json::JsonUtility::ToJson(*value);
}

// One row of a round-trip table: a fixture, the codec and record it is read with, and the
// edits the writer makes to it (numbers the server sends as texts come back as numbers).
struct RoundTripCase {
  std::string fixture;
  std::string (*roundTrip)(std::string_view);
  std::vector<std::pair<std::string, std::string>> rewrites;
};

// What the round trip of `row` is expected to give.
std::string ExpectedRoundTrip(const RoundTripCase& row);

}  // namespace records_test
