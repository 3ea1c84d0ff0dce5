// Arbitrary text into both JSON codecs for three records that cover every member kind.
// A read either succeeds or raises json::ReadError; anything else (a crash, a sanitizer
// report, another exception) is a finding. What was read must also write and read back to
// the same text, so that the readers and writers agree; and the direct walk must give what
// the document walk gives, the same record or the same failure.
#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// DarkStar is the one value whose wire name, "Dark Star", differs from its identifier, so reading
// and writing by name must both go through the mapping.
enum class Element { Fire, Water, DarkStar };
BOOST_DESCRIBE_ENUM(Element, Fire, Water, DarkStar)
QV_JSON_ENUM_WIRE_NAMES(Element, {Element::DarkStar, "Dark Star"})

enum Mood { Calm, Angry };
// Mood has no wire names, and Item::mood is not marked as read by name, so it covers the plain
// handling of an unscoped enum.
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Victim {
  int target = 0;
  std::int64_t hpLost = 0;
  bool crit = false;
};
// The first list names the bases, the second the members. A field missing from it is not part of
// the description, so a new field has to be added in both places.
BOOST_DESCRIBE_STRUCT(Victim, (), (target, hpLost, crit))

struct Turn {
  std::uint16_t attacker = 0;
  std::vector<Victim> victims;
  // Both optional and marked lenient below, which tests the two features on one member.
  std::optional<int> combo;
  Element element = Element::Fire;
  std::vector<Element> resist;
  // Null by default, so the writers meet a missing nested record as well as a filled one.
  std::shared_ptr<Victim> counter;
};
BOOST_DESCRIBE_STRUCT(Turn, (), (attacker, victims, combo, element, resist, counter))
QV_JSON_FIELDS(Turn, QV_JSON_LENIENT(combo), QV_JSON_ENUM_BY_NAME(element), QV_JSON_ENUM_BY_NAME(resist))

struct Battle {
  // The trailing underscore avoids the C++ keyword; the rename below makes the JSON key "class".
  std::string class_;
  std::vector<Turn> ListOfBattleTurn;
  Turn last;
  std::optional<Turn> bonus;
};
BOOST_DESCRIBE_STRUCT(Battle, (), (class_, ListOfBattleTurn, last, bonus))
QV_JSON_FIELDS(Battle, QV_JSON_RENAME(class_, "class"))

struct Item {
  std::string id;
  json::RawJson metadata;
  std::vector<std::vector<std::string>> tags;
  // std::vector<bool> hands out proxies instead of bool references, so generic element code needs
  // to cope with it.
  std::vector<bool> flags;
  Mood mood = Calm;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, metadata, tags, flags, mood))

struct Numbers {
  // The widths differ so that range handling is exercised: 300 fits i32 but neither i8 (up to 127)
  // nor u8 (up to 255).
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int32_t i32 = 0;
  std::uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  // The lenient members sit beside strict ones of similar kinds, so one input can take both
  // routes.
  float lenientF = 0;
  std::uint32_t lenientU = 0;
  std::optional<double> maybe;
  char c = 0;
};
BOOST_DESCRIBE_STRUCT(Numbers, (), (i8, u8, i32, u64, f, d, lenientF, lenientU, maybe, c))
QV_JSON_FIELDS(Numbers, QV_JSON_LENIENT(lenientF), QV_JSON_LENIENT(lenientU))

[[noreturn]] void Disagree() { std::abort(); }

// Turns a read into one comparable string: the record's text, a fixed phrase for no record, or the
// failure message. Since the message is included, both walks must fail with the same words, not
// merely both fail. Exceptions other than ReadError pass through.
template <json::detail::Codec C, class T>
std::string Outcome(bool direct, std::string_view text) {
  try {
    const std::optional<T> got =
        direct ? json::detail::ReadText<C, T>(text) : json::detail::ReadTextThroughDocument<C, T>(text);
    // Both codecs' records are written by the general serializer here; only the reading differs
    // between the two calls being compared.
    return got ? json::Serialize(*got) : std::string("no record");
  } catch (const json::ReadError& error) {
    return std::string("fails: ") + error.what();
  }
}

// A blank text is no record before either walk starts.
template <json::detail::Codec C, class T>
void SameByBothWalks(std::string_view text) {
  if (json::detail::IsBlank(text)) return;
  if (Outcome<C, T>(true, text) != Outcome<C, T>(false, text)) Disagree();
}

// Compares written texts, so the record types need no operator==. The first read may fail freely;
// from then on a failure is a disagreement.
template <class T>
void ReadBackBySerializer(std::string_view text) {
  std::optional<T> first;
  try {
    first = json::Deserialize<T>(text);
  } catch (const json::ReadError&) {
    return;
  }
  // No record is written as "null", and reading that must again give no record, which the
  // has_value comparison checks.
  const std::string written = first ? json::Serialize(*first) : std::string("null");
  try {
    const std::optional<T> second = json::Deserialize<T>(written);
    if (second.has_value() != first.has_value()) Disagree();
    if (second && json::Serialize(*second) != written) Disagree();
  } catch (const json::ReadError&) {
    Disagree();  // the serializer could not read its own text
  }
}

template <class T>
void ReadBackByUtility(std::string_view text) {
  std::optional<T> first;
  try {
    first = json::JsonUtility::FromJson<T>(text);
  } catch (const json::ReadError&) {
    return;
  }
  // Unlike the serializer's check, this one ends when there is no record.
  if (!first) return;
  for (const bool pretty : {false, true}) {
    const std::string written = json::JsonUtility::ToJson(*first, pretty);
    try {
      const std::optional<T> second = json::JsonUtility::FromJson<T>(written);
      // Both sides are written again in the default layout, so the indentation of the pretty pass
      // cannot cause a difference.
      if (!second || json::JsonUtility::ToJson(*second) != json::JsonUtility::ToJson(*first)) Disagree();
    } catch (const json::ReadError&) {
      Disagree();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The view borrows the input bytes without a copy and has no terminating zero, so readers must
  // go by its length.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadBackBySerializer<Battle>(text);
  ReadBackBySerializer<Item>(text);
  ReadBackBySerializer<Numbers>(text);
  // The vector and the map put an array and an object with free keys at the root, which the struct
  // roots do not cover.
  ReadBackBySerializer<std::vector<Numbers>>(text);
  ReadBackBySerializer<std::map<std::string, Victim>>(text);
  ReadBackByUtility<Battle>(text);
  ReadBackByUtility<Item>(text);
  ReadBackByUtility<Numbers>(text);
  using json::detail::Codec;
  SameByBothWalks<Codec::Serializer, Battle>(text);
  SameByBothWalks<Codec::Serializer, Item>(text);
  SameByBothWalks<Codec::Serializer, Numbers>(text);
  SameByBothWalks<Codec::Serializer, std::vector<Numbers>>(text);
  SameByBothWalks<Codec::Serializer, std::map<std::string, Victim>>(text);
  SameByBothWalks<Codec::Utility, Battle>(text);
  SameByBothWalks<Codec::Utility, Item>(text);
  SameByBothWalks<Codec::Utility, Numbers>(text);
  return 0;
}
