// Numbers both ways: integers within their member's range or refused (never wrapped),
// floating point values that read back bit for bit.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// Checks numbers at the edges of their C++ types, first integers and then floating point. Integers
// has one member for each width and sign tested, and its cases pair limits with values just past
// them. Reals carries a double and a float through writing and reading, with the results compared
// as text, as bits or by the error thrown. Both codecs are asked about refused integers and the
// written form of reals; the remaining tests use the serializer alone.
struct Integers {
  std::int8_t i8 = 0;
  std::uint8_t u8 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
};
BOOST_DESCRIBE_STRUCT(Integers, (), (i8, u8, i32, u32, i64, u64))

struct IntegerCase {
  std::string text;
  std::optional<std::string> error;  // nullopt: it reads
};

// Only success or the error text matters here; the values read are checked in
// IntegersThatFitAreReadExactly.
TEST(JsonNumbers, IntegersOutsideTheirMembersRangeAreRefused) {
  // The form of a number in the message follows how it was parsed. 9223372036854775808 is too big
  // for int64 but fits uint64, so it is shown as an integer; 18446744073709551616 fits neither,
  // becomes a double and is shown with ".0"; 1e400 overflows a double and is shown as Infinity.
  // What decides is the value, not the notation: 1e2 is 100 and -0.0 is zero, so both read, while
  // 0.5 is refused as no integer.
  const IntegerCase cases[] = {
      {R"({"i8":127,"u8":255,"i32":-2147483648,"u32":4294967295})", std::nullopt},
      {R"({"i64":-9223372036854775808,"u64":18446744073709551615})", std::nullopt},
      {R"({"i8":128})", "i8: expected an integer from -128 to 127, got 128"},
      {R"({"i8":-129})", "i8: expected an integer from -128 to 127, got -129"},
      {R"({"u8":-1})", "u8: expected an integer from 0 to 255, got -1"},
      {R"({"u32":4294967296})", "u32: expected an integer from 0 to 4294967295, got 4294967296"},
      {R"({"i64":9223372036854775808})",
       "i64: expected an integer from -9223372036854775808 to 9223372036854775807, got 9223372036854775808"},
      {R"({"u64":-1})", "u64: expected an integer from 0 to 18446744073709551615, got -1"},
      {R"({"u64":18446744073709551616})",
       "u64: expected an integer from 0 to 18446744073709551615, got 18446744073709551616.0"},
      {R"({"i32":1e10})", "i32: expected an integer from -2147483648 to 2147483647, got 1e+10"},
      {R"({"i32":1e2})", std::nullopt},
      {R"({"i32":-0.0})", std::nullopt},
      {R"({"i32":0.5})", "i32: expected an integer, got 0.5"},
      {R"({"i32":1e400})", "i32: expected an integer, got Infinity"},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.text);
    for (int codec = 0; codec < 2; ++codec) {
      try {
        codec == 0 ? json::Deserialize<Integers>(c.text) : json::JsonUtility::FromJson<Integers>(c.text);
        EXPECT_FALSE(c.error.has_value()) << "read without failing";
      } catch (const json::ReadError& error) {
        // Also catches a case that should have read: its error is nullopt, which never equals a
        // message.
        EXPECT_EQ(c.error, std::optional<std::string>(error.what()));
      }
    }
  }
}

// Both ends of the 64-bit ranges are included because a detour through double, with its 53 bits of
// precision, would lose their last digits.
TEST(JsonNumbers, IntegersThatFitAreReadExactly) {
  const auto got = json::Deserialize<Integers>(
      R"({"i8":-128,"u8":255,"i32":1e2,"u32":4294967295,"i64":-9223372036854775808,"u64":18446744073709551615})");
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->i8, -128);
  EXPECT_EQ(got->u8, 255);
  EXPECT_EQ(got->i32, 100);
  EXPECT_EQ(got->u32, 4294967295u);
  EXPECT_EQ(got->i64, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(got->u64, std::numeric_limits<std::uint64_t>::max());
}

struct Reals {
  double d = 0;
  float f = 0;
};
BOOST_DESCRIBE_STRUCT(Reals, (), (d, f))

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// Compares memory instead of using ==, which would call 0.0 and -0.0 equal and so miss a lost
// sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whole values keep a ".0" unless an exponent already marks them as floating point, as in 1e+20.
// The float is shortened as a float: 0.1f gives 0.1, where its value widened to double would need
// many more digits. 0.1 + 0.2 needs all 17 digits to be told from 0.3.
TEST(JsonNumbers, FloatingPointIsWrittenShortestWithAFractionMark) {
  const struct {
    double d;
    float f;
    const char* text;
  } cases[] = {
      {1.0, 1.0f, R"({"d":1.0,"f":1.0})"},
      {0.1, 0.1f, R"({"d":0.1,"f":0.1})"},
      {-2.5, 16777216.0f, R"({"d":-2.5,"f":16777216.0})"},
      {1e20, 1e-7f, R"({"d":1e+20,"f":1e-07})"},
      {0.1 + 0.2, 3.4028235e38f, R"({"d":0.30000000000000004,"f":3.4028235e+38})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::Serialize(Reals{c.d, c.f}), c.text);
    EXPECT_EQ(json::JsonUtility::ToJson(Reals{c.d, c.f}), c.text);
  }
}

TEST(JsonNumbers, DoublesAndFloatsReadBackBitForBit) {
  // Includes negative zero, the smallest subnormal (5e-324), the smallest normal and the largest
  // finite double.
  const double edge[] = {0.0,   -0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9.994906808226347,
                         1.0 / 3, 2145576024.6751194, 123456789012345680.0};
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  // Without arguments the distribution spans 0 to the largest uint64, so any bit pattern of a
  // double can come up, subnormals and huge exponents included.
  std::uniform_int_distribution<std::uint64_t> bits;
  auto check = [](double d) {
    // Converting a double beyond the float range is undefined, so such values use 1.5 for the
    // float half. The bound 3e38 lies just under the largest float, about 3.4e38.
    const Reals in{d, static_cast<float>(std::fabs(d) < 3e38 ? d : 1.5)};
    const std::string text = json::Serialize(in);
    const auto out = json::Deserialize<Reals>(text);
    // Inside the lambda this leaves only the current check, so the loops go on with the next
    // value.
    ASSERT_TRUE(out.has_value());
    EXPECT_TRUE(SameBits(out->d, in.d)) << text;
    EXPECT_TRUE(SameBits(out->f, in.f)) << text;
  };
  for (const double d : edge) check(d);
  for (int i = 0; i < 20000; ++i) {
    double d;
    const std::uint64_t b = bits(random);
    std::memcpy(&d, &b, sizeof d);
    // Patterns with all exponent bits set are infinities or NaNs, which the test on strings below
    // covers.
    if (std::isfinite(d)) check(d);
  }
}

// JSON has no literals for these values. The spelling is exact: "NaN" reads, "nan" is refused.
TEST(JsonNumbers, NaNAndInfinitiesTravelAsStrings) {
  const std::string text = json::Serialize(Reals{std::numeric_limits<double>::infinity(), std::nanf("")});
  EXPECT_EQ(text, R"({"d":"Infinity","f":"NaN"})");
  const auto back = json::Deserialize<Reals>(text);
  EXPECT_TRUE(std::isinf(back->d));
  EXPECT_TRUE(std::isnan(back->f));
  EXPECT_TRUE(std::isinf(json::Deserialize<Reals>(R"({"d":"-Infinity"})")->d));
  EXPECT_THROW(json::Deserialize<Reals>(R"({"d":"nan"})"), json::ReadError);
}

TEST(JsonNumbers, ADoubleBeyondTheFloatRangeIsRefusedForAFloat) {
  // 1e300 is a valid double, so the parser accepts it and the refusal has to come from the range
  // check of the float member.
  try {
    json::Deserialize<Reals>(R"({"f":1e300})");
    FAIL() << "read without failing";
  } catch (const json::ReadError& error) {
    EXPECT_STREQ(error.what(), "f: expected a number within the range of a float, got 1e+300");
  }
  // The shortest text of the largest float lies a little past it, and still reads as it.
  EXPECT_EQ(json::Deserialize<Reals>(R"({"f":3.4028235e38})")->f, std::numeric_limits<float>::max());
  EXPECT_EQ(json::Deserialize<Reals>(R"({"f":-3.4028235e38})")->f, -std::numeric_limits<float>::max());
  // The largest float is about 3.40282347e38, so 3.4028235e38 is slightly greater yet rounds to
  // it. A strict comparison with the maximum would refuse text the writer itself produces; 3.5e38
  // is too far past to round back.
  EXPECT_THROW(json::Deserialize<Reals>(R"({"f":3.5e38})"), json::ReadError);
}

}  // namespace
