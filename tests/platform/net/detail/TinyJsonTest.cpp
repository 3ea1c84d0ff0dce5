/*
 * Checks the small JSON writer and reader in net::detail from both sides. The escaping cases are
 * used twice, once to compare the written text byte for byte and once to read it back, so writer
 * and reader are held to the same rules. Further tests fix the order of members, the form of
 * presence lists, and how values that are not strings become text when an object is read into a
 * map of strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/net/detail/TinyJson.h"
#include "tests/support/CaseNames.h"

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string written;  // the JSON of {"message": text}
};
QV_PRINT_CASE(EscapeCase, c.name)

class TinyJsonEscaping : public ::testing::TestWithParam<EscapeCase> {};

// Only the value varies; the object around it is fixed, so "hi" has to give {"message":"hi"}.
TEST_P(TinyJsonEscaping, WritesTheValueAsValidJsonText) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(net::detail::ToJson(std::map<std::string, std::string>{{"message", c.text}}),
            "{\"message\":" + c.written + "}");
}

TEST_P(TinyJsonEscaping, ReadsBackWhatItWrote) {
  const EscapeCase& c = GetParam();
  const auto read = net::detail::FromJsonObject(
      net::detail::ToJson(std::map<std::string, std::string>{{"message", c.text}}));
  ASSERT_TRUE(read.has_value());
  // Broken UTF-8 comes back repaired, everything else exactly.
  const bool repaired = c.written.find("\xEF\xBF\xBD") != std::string::npos;
  // The bytes EF BF BD are U+FFFD, the replacement character. If the expected text contains it,
  // the input was not valid UTF-8 and cannot come back unchanged, so those cases only check that
  // the result can be read.
  if (!repaired) {
    EXPECT_EQ(read->at("message"), c.text);
  }
}

// Quotes, backslashes and control characters are escaped; a slash and valid UTF-8 are written as
// they are. A sequence cut off after a valid start (E4 B8) becomes one replacement character,
// while bytes that cannot belong together are replaced one by one: ED A0 80 gives three, C0 AF
// gives two. The explicit length 3 keeps the zero byte in the control character case, and the
// split literals stop the b from being read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TinyJsonEscaping,
    ::testing::Values(
        EscapeCase{"Plain", "hi", "\"hi\""}, EscapeCase{"Empty", "", "\"\""},
        EscapeCase{"Quotes", "say \"hi\"", R"("say \"hi\"")"},
        EscapeCase{"Backslash", R"(C:\path\)", R"("C:\\path\\")"},
        EscapeCase{"InjectionAttempt", R"(", "admin": "true)", R"("\", \"admin\": \"true")"},
        EscapeCase{"NewlineTabReturn", "a\nb\tc\rd", R"("a\nb\tc\rd")"},
        EscapeCase{"BackspaceFormFeed", "\b\f", R"("\b\f")"},
        EscapeCase{"OtherControlCharacters", std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        EscapeCase{"SlashStaysAsItIs", "</b>", "\"</b>\""},
        EscapeCase{"UnicodeStaysUtf8", "h\xC3\xA9llo \xE4\xB8\x96 \xF0\x9F\x8E\x89",
                   "\"h\xC3\xA9llo \xE4\xB8\x96 \xF0\x9F\x8E\x89\""},
        EscapeCase{"InvalidByteIsReplaced",
                   "a\xFF"
                   "b",
                   "\"a\xEF\xBF\xBD"
                   "b\""},
        EscapeCase{"TruncatedSequenceIsReplaced", "x\xE4\xB8", "\"x\xEF\xBF\xBD\""},
        EscapeCase{"EncodedSurrogateIsReplaced", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        EscapeCase{"OverlongSlashIsReplaced", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The order is that of std::map, not of insertion: a"key, then b, then user_id. Keys are escaped
// just like values.
TEST(TinyJson, WritesEveryMemberInKeyOrderWithEscapedKeys) {
  const std::map<std::string, std::string> values{{"b", "2"}, {"a\"key", "1"}, {"user_id", "u-1"}};
  EXPECT_EQ(net::detail::ToJson(values), R"({"a\"key":"1","b":"2","user_id":"u-1"})");
  EXPECT_EQ(net::detail::ToJson(std::map<std::string, std::string>{}), "{}");
}

// An empty status is written as "" rather than left out, and persistence is a bare true or false
// without quotes.
TEST(TinyJson, WritesPresencesAsAnArrayOfObjects) {
  std::vector<net::UserPresence> presences(2);
  presences[0] = {"u1", "s1", "Ash \"the\" Brave", true, ""};
  presences[1] = {"u2", "s2", "Bea", false, "away"};
  EXPECT_EQ(
      net::detail::ToJson(presences),
      R"([{"user_id":"u1","session_id":"s1","username":"Ash \"the\" Brave","persistence":true,"status":""},)"
      R"({"user_id":"u2","session_id":"s2","username":"Bea","persistence":false,"status":"away"}])");
  EXPECT_EQ(net::detail::ToJson(std::vector<net::UserPresence>{}), "[]");
}

struct ReadCase {
  const char* name;
  std::string text;
  // nullopt means the text is not a JSON object; an empty map means it is one without members to
  // report.
  std::optional<std::map<std::string, std::string>> values;
};
QV_PRINT_CASE(ReadCase, c.name)

class TinyJsonReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TinyJsonReading, TakesTheTextOfEachMember) {
  EXPECT_EQ(net::detail::FromJsonObject(GetParam().text), GetParam().values);
}

using Values = std::map<std::string, std::string>;

// Numbers and booleans become their JSON text, and 18446744073709551615, the largest unsigned
// 64-bit value, keeps all its digits. A null member is dropped instead of becoming an empty
// string, and nested values are kept as compact JSON. An array or a bare string is valid JSON but
// still gives nullopt, the same as empty, truncated or foreign text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TinyJsonReading,
    ::testing::Values(
        ReadCase{"Text", R"({"message":"hi","user":"Ash"})", Values{{"message", "hi"}, {"user", "Ash"}}},
        ReadCase{"EscapesAreDecoded", R"({"m":"a\"b\\c\n\u00e9"})", Values{{"m", "a\"b\\c\n\xC3\xA9"}}},
        ReadCase{"Numbers", R"({"n":12,"neg":-3,"f":1.5,"big":18446744073709551615})",
                 Values{{"n", "12"}, {"neg", "-3"}, {"f", "1.5"}, {"big", "18446744073709551615"}}},
        ReadCase{"Booleans", R"({"on":true,"off":false})", Values{{"on", "true"}, {"off", "false"}}},
        ReadCase{"NullIsLeftOut", R"({"a":null,"b":"x"})", Values{{"b", "x"}}},
        ReadCase{"NestedValuesAsJsonText", R"({"o":{"a":1},"l":[1,"x"]})",
                 Values{{"o", R"({"a":1})"}, {"l", R"([1,"x"])"}}},
        ReadCase{"EmptyObject", "{}", Values{}}, ReadCase{"Array", "[1,2]", std::nullopt},
        ReadCase{"BareString", R"("text")", std::nullopt}, ReadCase{"EmptyText", "", std::nullopt},
        ReadCase{"Truncated", R"({"broken": )", std::nullopt}, ReadCase{"NotJson", "hello", std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
