// The culture service: the fixed default culture, a culture put in place for one scope, the
// date-time texts it reads and refuses, numbers, and the stored form every culture reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Culture.h"

namespace {

using engine::Culture;
using engine::LocalDateTime;
using engine::ScopedCulture;

// Dot and comma have the opposite roles to the invariant culture, so mixing the two up shows in
// any grouped or fractional number.
Culture German() { return Culture({"de-DE", "dd.MM.yyyy HH:mm:ss", "HH:mm", ".", ","}); }

// Day 26 cannot be a month, which exposes a swapped order, and the one-digit hour, minute and
// second expose missing zero padding.
const LocalDateTime kMorning{2026, 12, 26, 9, 5, 3};

TEST(Culture, TheDefaultIsInvariant) {
  const Culture current = Culture::Current();
  EXPECT_EQ(current.FormatDateTime(kMorning), "12/26/2026 09:05:03");
  EXPECT_EQ(current.FormatShortTime(kMorning), "09:05");
  EXPECT_EQ(current.FormatNumber(1234567.5), "1,234,568");
}

// The inner block ends the scope of the German culture; the check after it sees the former one
// back in place.
TEST(Culture, AScopedCultureFormatsItsOwnWayAndTheFormerOneReturns) {
  {
    ScopedCulture german(German());
    const Culture current = Culture::Current();
    EXPECT_EQ(current.FormatDateTime(kMorning), "26.12.2026 09:05:03");
    EXPECT_EQ(current.FormatNumber(1234567.5), "1.234.568");
    EXPECT_EQ(current.FormatGeneral(12.5f), "12,5");
  }
  EXPECT_EQ(Culture::Current().FormatDateTime(kMorning), "12/26/2026 09:05:03");
}

// Halves round away from zero: 2.5 gives 3, where rounding to even would give 2. A value that
// rounds to zero loses its sign, so -0.4 is "0" and not "-0".
TEST(Culture, NumbersRoundToWholeAndGroupThousands) {
  const Culture invariant = Culture::Invariant();
  const struct {
    double value;
    const char* n0;
  } cases[] = {{0, "0"},        {999, "999"},       {1000, "1,000"},      {-1234.4, "-1,234"},
               {2.5, "3"},      {-2.5, "-3"},       {-0.4, "0"},          {1e12, "1,000,000,000,000"}};
  for (const auto& c : cases) EXPECT_EQ(invariant.FormatNumber(c.value), c.n0) << c.value;
}

TEST(Culture, TheGeneralFormWritesWholeNumbersWithoutDecimals) {
  const Culture invariant = Culture::Invariant();
  EXPECT_EQ(invariant.FormatGeneral(100.0f), "100");
  EXPECT_EQ(invariant.FormatGeneral(0.0f), "0");
  // Negative zero compares equal to zero but carries a sign bit, which must not reach the text.
  EXPECT_EQ(invariant.FormatGeneral(-0.0f), "0");
  EXPECT_EQ(invariant.FormatGeneral(-3.0f), "-3");
  EXPECT_EQ(invariant.FormatGeneral(612.75f), "612.75");
}

TEST(Culture, DateTimesReadBackInTheCultureThatWroteThem) {
  for (const Culture& culture : {Culture::Invariant(), German()}) {
    EXPECT_EQ(culture.ParseDateTime(culture.FormatDateTime(kMorning)), kMorning) << culture.patterns().name;
  }
}

// Reading is strict: the whole text must fit the pattern, digit for digit, and name a real date. A
// trailing space, a two-digit year, missing seconds and hour 24 are refused, as is February 29 in
// 2025; the same day in the leap year 2024 is accepted.
TEST(Culture, TextsThatAreNoDateTimeOfTheCultureAreRefused) {
  const Culture invariant = Culture::Invariant();
  for (const char* text : {"", "26.12.2026 09:05:03", "13/01/2026 00:00:00", "02/30/2026 00:00:00",
                           "02/29/2025 00:00:00", "12/26/2026 24:00:00", "12/26/2026 09:05:03 ", "12/26/26 09:05:03",
                           "12/26/2026 09:05", "ab/cd/efgh 09:05:03"}) {
    EXPECT_EQ(invariant.ParseDateTime(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(invariant.ParseDateTime("02/29/2024 23:59:59"), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
}

// Written under the default culture and read under the German one. A German text is refused even
// while that culture is current, so the stored form does not depend on it.
TEST(Culture, TheStoredFormReadsBackTheSameInEveryCulture) {
  const std::string stored = Culture::ToStoredText(kMorning);
  EXPECT_EQ(stored, "2026-12-26T09:05:03");
  ScopedCulture german(German());
  EXPECT_EQ(Culture::FromStoredText(stored), kMorning);
  EXPECT_EQ(Culture::FromStoredText("26.12.2026 09:05:03"), std::nullopt);
}

}  // namespace
