// The direct walk (text straight into records) against the document walk it stands in for:
// on every text both must give the same record or the same failure, and the direct walk must
// take the usual texts itself rather than hand them all to the document.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// DarkStar has a wire name with a space in it, and the first case below gives it in lower case as
// "dark star".
enum class Element { Fire, Water, DarkStar };
BOOST_DESCRIBE_ENUM(Element, Fire, Water, DarkStar)
QV_JSON_ENUM_WIRE_NAMES(Element, {Element::DarkStar, "Dark Star"})

struct Part {
  // Not zero, so a part whose id was missing from the text differs from one that was given 0.
  int id = 3;
  std::string name = "made";
};
BOOST_DESCRIBE_STRUCT(Part, (), (id, name))

struct Sample {
  int number = 5;
  // A narrow type for the range rows: -128 just fits, while 200 is past the upper limit of 127.
  std::int8_t small = 1;
  // Takes 4000000000, which is too large for a signed 32-bit integer.
  std::uint32_t count = 2;
  double ratio = 0.5;
  float f = 0.25f;
  bool flag = true;
  std::string text = "made";
  std::optional<int> maybe = 8;
  std::optional<double> lenient;
  Element element = Element::Water;
  // The same type as element, but not marked as read by name in the field rules below, so the
  // cases give it a number.
  Element elementNumber = Element::Water;
  std::vector<int> list{7};
  std::vector<bool> flags;
  Part part;
  std::shared_ptr<Part> shared;
  std::vector<Part> parts;
  // Holds a JSON value as it is, without a record type for it. A key repeated inside it does not
  // send the text to the document, unlike a key repeated in a record.
  json::RawJson raw;
};
BOOST_DESCRIBE_STRUCT(Sample, (),
                      (number, small, count, ratio, f, flag, text, maybe, lenient, element, elementNumber, list, flags,
                       part, shared, parts, raw))
QV_JSON_FIELDS(Sample, QV_JSON_LENIENT(lenient), QV_JSON_ENUM_BY_NAME(element))

// What a read gave, as text: the record written back, "no record", or the failure.
template <class Read>
std::string Outcome(Read read) {
  // Just ReadError becomes text. An exception of another type leaves this function and fails the
  // test.
  try {
    const auto got = read();
    // Comparing the written form means that Sample and Part need no equality operator, and a
    // mismatch shows both records in the test output.
    return got ? json::Serialize(*got) : std::string("no record");
  } catch (const json::ReadError& error) {
    return std::string("fails: ") + error.what();
  }
}

// The codec comes first because callers must name it and the record type; neither can be deduced
// from the text.
template <json::detail::Codec C, class T>
void ExpectSameAsDocument(const std::string& text) {
  // ReadText may hand the text on to the document, so this compares the result a caller gets,
  // whichever walk produced it.
  const std::string direct = Outcome([&] { return json::detail::ReadText<C, T>(text); });
  const std::string document = Outcome([&] { return json::detail::ReadTextThroughDocument<C, T>(text); });
  EXPECT_EQ(direct, document);
}

// Tells whether the direct walk finished the text by itself. False does not mean that the text is
// bad: {"number":1,"number":2} is merely left to the document. The record that was read is
// dropped, since ExpectSameAsDocument checks the contents.
template <json::detail::Codec C, class T>
bool TakenDirectly(const std::string& text) {
  const json::detail::DecodeArena::Lease arena;
  T out{};
  return json::detail::ReadTextDirect<C>(text, *arena, out);
}

struct Case {
  const char* what;
  const char* text;
  // The direct walk reads it itself (else the document does), in the serializer and the utility.
  bool bySerializer;
  // Differs from bySerializer where the codecs' rules do. With {"NUMBER":2,"number":1} the
  // serializer matches NUMBER too, yet the later exact key must win, so it turns to the document;
  // the utility just skips NUMBER. Null for a number is an error to the serializer but a plain
  // default to the utility.
  bool byUtility;
};

// Texts that end in an error are expected to be left to the document, so both flags are false for
// them. In the rows about sixteen plain bytes, 17 letters come before the bad byte, which puts it
// beyond the first sixteen bytes of the text.
const Case kCases[] = {
    {"every member kind",
     R"({"number":-12,"small":-128,"count":4000000000,"ratio":0.1,"f":1.5e3,"flag":false,"text":"t","maybe":null,)"
     R"("lenient":"2.5","element":"dark star","elementNumber":0,"list":[1,2,3],"flags":[true,false],)"
     R"("part":{"id":9,"name":"p"},"shared":{"id":1},"parts":[{"id":1},{"name":"x"}],"raw":{"a":[1,{"b":null}]}})",
     true, true},
    {"whitespace everywhere", " {\n\t\"number\" : 1 ,\r\n \"list\" : [ 1 , 2 ] , \"part\" : { } } \n", true, true},
    {"escapes and UTF-8", R"({"text":"a\"b\\c\/d\b\f\n\r\t\u00e9\u20ac\ud83d\ude00 é € 😀"})", true, true},
    {"an escaped key", R"({"n\u0075mber":4})", true, true},
    {"unknown keys of every kind", R"({"x":{"y":[1,"z",{"w":null}]},"number":2,"q":-1.5e-7,"r":true})", true, true},
    {"null into each member", R"({"text":null,"maybe":null,"list":null,"part":null,"shared":null,"raw":null})", true, true},
    {"a lenient empty text", R"({"lenient":""})", true, false},
    {"an integral double into an integer", R"({"number":3.0,"count":1e3})", true, true},
    {"special doubles as texts", R"({"ratio":"NaN","f":"-Infinity"})", true, true},
    {"a differently cased key after the exact one", R"({"number":1,"NUMBER":2})", true, true},
    {"a differently cased key before the exact one", R"({"NUMBER":2,"number":1})", false, true},
    {"a key given twice", R"({"number":1,"number":2})", false, false},
    {"a key given twice, the first value refused", R"({"number":"x","number":2})", false, false},
    {"a key given twice inside a kept value", R"({"raw":{"a":1,"a":2}})", true, true},
    {"minus zero", R"({"number":-0,"ratio":-0.0})", true, true},
    {"a long integer", R"({"count":12345678901234567890})", false, false},
    {"an integer past the range", R"({"small":200})", false, false},
    {"a number past the double range", R"({"ratio":1e400})", false, false},
    {"a fraction into an integer", R"({"number":1.5})", false, false},
    {"a text into a strict number", R"({"number":"3"})", false, false},
    {"null into a number", R"({"number":null})", false, true},
    {"an unknown enum name", R"({"element":"Air"})", false, false},
    {"a lone surrogate", R"({"text":"\ud800"})", false, false},
    {"invalid UTF-8", "{\"text\":\"\xC0\xAF\"}", false, false},
    {"a control character in a text", "{\"text\":\"a\x01\"}", false, false},
    {"a leading zero", R"({"number":01})", false, false},
    {"a trailing comma", R"({"number":1,})", false, false},
    {"text after the value", R"({"number":1} x)", false, false},
    {"a syntax error after a type error", R"({"number":"x","list":[1,,2]})", false, false},
    {"a truncated text", R"({"number":1,"list":[1)", false, false},
    {"keys that start or extend the next field's", R"({"numbe":1,"numberx":2,"number":3,"small":4})", true, true},
    {"fields out of their order", R"({"text":"t","number":2,"part":{"name":"n","id":4},"flag":false})", true, true},
    {"a long text with escapes throughout",
     R"({"text":"Congratulations, commander! The season is over.\nRank: \"top\" \\ 12 \u00e9, and more words )"
     R"(after the escapes to pass sixteen bytes\t","number":1})",
     true, true},
    {"an escaped backslash before the closing quote", R"({"text":"a long path of words\\","number":1})", true, true},
    {"a control character after sixteen plain bytes", "{\"text\":\"abcdefghijklmnopq\x01\"}", false, false},
    {"invalid UTF-8 after sixteen plain bytes", "{\"text\":\"abcdefghijklmnopq\xC0\xAF\"}", false, false},
    {"an escape in a text cut short", "{\"text\":\"a long text of words\\n", false, false},
    {"an escaped quote and no closing quote", "{\"text\":\"a long text of words\\\"", false, false},
    {"a text cut short in a key", R"({"number)", false, false},
    {"a text ending after a key's quote", R"({"number")", false, false},
    {"null at the top", "null", false, false},
    {"an array at the top", "[1]", false, false},
};

TEST(JsonDirectRead, AgreesWithTheDocumentWalkAndTakesTheUsualTexts) {
  using json::detail::Codec;
  // Agreement alone would also hold if the direct walk gave up on every text, so the flags are
  // checked as well.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsDocument<Codec::Serializer, Sample>(c.text);
    ExpectSameAsDocument<Codec::Utility, Sample>(c.text);
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((TakenDirectly<Codec::Serializer, Sample>(c.text)), c.bySerializer);
    EXPECT_EQ((TakenDirectly<Codec::Utility, Sample>(c.text)), c.byUtility);
  }
}

TEST(JsonDirectRead, AgreesOnBareArraysMapsAndDeepTexts) {
  using json::detail::Codec;
  using Map = std::map<std::string, Part>;
  // Includes texts of the wrong shape, such as [1] and {}. The rows do not say what must come of
  // them, only that both walks agree.
  const char* const lists[] = {"[]", "[{\"id\":1},{\"id\":2,\"name\":\"b\"}]", "[null]", "[1]", "{}"};
  for (const char* text : lists) {
    SCOPED_TRACE(text);
    ExpectSameAsDocument<Codec::Serializer, std::vector<Part>>(text);
  }
  const char* const maps[] = {R"({"a":{"id":1},"b":{}})", R"({"a":{"id":1},"a":{"id":2}})", R"({"a":null})", "[]"};
  for (const char* text : maps) {
    SCOPED_TRACE(text);
    ExpectSameAsDocument<Codec::Serializer, Map>(text);
  }
  // Distinct keys are read directly; the repeated "a" in the next text sends a map to the
  // document, just as a repeated key does for a record.
  EXPECT_TRUE((TakenDirectly<Codec::Serializer, Map>(maps[0])));
  EXPECT_FALSE((TakenDirectly<Codec::Serializer, Map>(maps[1])));
  // Kept values nested past the direct walk's depth and past the document's own limit.
  for (const int depth : {10, 100, 200}) {
    SCOPED_TRACE(depth);
    // Builds that many opening brackets and as many closing ones, so a depth of 3 would give
    // {"raw":[[[]]]}.
    const std::string text = "{\"raw\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    ExpectSameAsDocument<Codec::Serializer, Sample>(text);
    ExpectSameAsDocument<Codec::Utility, Sample>(text);
  }
}

}  // namespace
