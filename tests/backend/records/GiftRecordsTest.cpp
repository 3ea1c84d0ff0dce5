// The online-gift records and the date-times the server writes in texts.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/WireDateTime.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using namespace std::chrono_literals;
using QV::OnlineGift::OnlineGiftItemResponse;
using QV::OnlineGift::OnlineGiftItemServer;
using QV::OnlineGift::OnlineGiftStatus;
using QV::OnlineGift::ResponseOnlineGiftServer;
using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// Tests the gift records from reply to countdown: replies are read as OnlineGiftItemResponse,
// converted by From into items with a parsed start, and those items are asked at a given time what
// remains and whether they can be claimed. The time is passed in, so nothing depends on when the
// tests run. The last tests cover the date-time parser that the starts rely on. This helper throws
// on unreadable text, so a mistyped literal fails loudly instead of being compared as an empty
// time.
WireClock::time_point At(const char* text) {
  const auto when = ParseWireDateTime(text);
  if (!when) throw std::runtime_error(std::string("unreadable ") + text);
  return *when;
}

TEST(GiftRecords, ReplyFixturesRoundTripInWireKeyOrder) {
  const RoundTripCase rows[] = {
      {"get_user_online_gifts", &records_test::SerializerRoundTrip<std::vector<OnlineGiftItemResponse>>, {}},
      {"claim_user_online_gifts", &records_test::SerializerRoundTrip<std::vector<OnlineGiftItemResponse>>, {}},
  };
  // The two functions share one reply type, and the fixture's name in the message tells which of
  // them failed.
  for (const RoundTripCase& row : rows) {
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

TEST(GiftRecords, StatusTravelsAsItsValue) {
  struct Case {
    const char* text;
    OnlineGiftStatus status;
  } cases[] = {
      {R"({"status":0})", OnlineGiftStatus::Claimed},
      {R"({"status":1})", OnlineGiftStatus::Progressing},
      {R"({"status":2})", OnlineGiftStatus::Waiting},
  };
  for (const Case& c : cases) {
    const auto gift = json::Deserialize<OnlineGiftItemResponse>(c.text);
    ASSERT_TRUE(gift.has_value()) << c.text;
    EXPECT_EQ(gift->status, c.status) << c.text;
    OnlineGiftItemResponse written;
    written.status = c.status;
    // Adding 1 skips the opening brace, so the search is for the status pair together with the
    // closing brace. That finds it only while status is the last key written.
    EXPECT_NE(json::Serialize(written).find(c.text + 1), std::string::npos) << c.text;
  }
  // The status travels as a number, so its name is refused even though it is a member of the enum.
  EXPECT_THROW(json::Deserialize<OnlineGiftItemResponse>(R"({"status":"Claimed"})"), json::ReadError);
}

TEST(GiftRecords, ConversionKeepsTheReplysOrderAndParsesStarts) {
  const auto reply =
      json::Deserialize<std::vector<OnlineGiftItemResponse>>(records_test::FixtureText("get_user_online_gifts"));
  ASSERT_TRUE(reply.has_value());
  const ResponseOnlineGiftServer page = ResponseOnlineGiftServer::From(*reply);
  // The size is asserted first because the checks below index up to 2.
  ASSERT_EQ(page.data.size(), 3u);
  EXPECT_EQ(page.data[0].order, 1);
  EXPECT_FALSE(page.data[0].start_at.has_value());
  EXPECT_EQ(page.data[1].start_at, At("2026-12-26T10:00:00Z"));
  EXPECT_EQ(page.data[1].name, "stamina");
  EXPECT_EQ(page.data[2].status, OnlineGiftStatus::Waiting);
}

TEST(GiftRecords, AbsentOrNullStartIsNoStart) {
  // A missing key, a null and an empty text must all end as no start, though they reach From in
  // different ways.
  for (const char* text : {R"({"order":1})", R"({"start_at":null})", R"({"start_at":""})"}) {
    const auto gift = json::Deserialize<OnlineGiftItemResponse>(text);
    ASSERT_TRUE(gift.has_value()) << text;
    EXPECT_FALSE(OnlineGiftItemServer::From(*gift).start_at.has_value()) << text;
  }
}

// Builds a gift in progress in which only the start and the delay in seconds vary.
OnlineGiftItemServer Progressing(std::optional<WireClock::time_point> start, std::int32_t delay) {
  return OnlineGiftItemServer{start, 10, 1, delay, "gold", OnlineGiftStatus::Progressing};
}

// With 10.9 s gone, the elapsed time is cut to 10, and 60 - 10 leaves 50. Rounding only after the
// subtraction would cut 49.1 to 49. Past the due time the result goes below zero, 60 - 75 = -15,
// so code that shows it must handle negative values.
TEST(GiftRecords, ElapsedTimeIsCutToWholeSecondsBeforeTheDelayIsTakenOff) {
  const auto start = At("2026-12-26T10:00:00Z");
  struct Case {
    const char* name;
    WireClock::duration sinceStart;
    std::int32_t remaining;
  } cases[] = {
      {"10.9 s into 60 s", 10900ms, 50},
      {"just started", 0ms, 60},
      {"0.999 s in", 999ms, 60},
      {"exactly due", 60s, 0},
      {"long past", 75s, -15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Progressing(start, 60).RemainingSeconds(start + c.sinceStart), c.remaining) << c.name;
  }
}

TEST(GiftRecords, OnlyAStartedProgressingGiftCountsDownOrMayBeClaimed) {
  const auto start = At("2026-12-26T10:00:00Z");
  // Thirty seconds have passed in each row with a start. A delay of 30 leaves 0, so the gift can
  // be claimed; a delay of 31 leaves 1, so it still counts. The waiting and claimed gifts have a
  // start and no delay, so their status alone holds them back.
  const auto now = start + 30s;
  struct Case {
    const char* name;
    OnlineGiftItemServer gift;
    bool claimable;
    bool counting;
  } cases[] = {
      {"delay passed", Progressing(start, 30), true, false},
      {"still counting", Progressing(start, 31), false, true},
      {"no start", Progressing(std::nullopt, 0), false, false},
      {"waiting", {start, 1, 2, 0, "gold", OnlineGiftStatus::Waiting}, false, false},
      {"claimed", {start, 1, 2, 0, "gold", OnlineGiftStatus::Claimed}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.gift.IsClaimable(now), c.claimable) << c.name;
    EXPECT_EQ(c.gift.IsCountingDown(now), c.counting) << c.name;
  }
}

TEST(GiftRecordsDateTime, ZonedTextsNameTheSameInstant) {
  const auto utc = At("2026-12-26T10:00:00Z");
  // Each text is 10:00 UTC: 12:00 less two hours, 05:00 plus five, then a zero fraction, then a
  // space with a small z. The offset is read with or without its colon.
  for (const char* text : {"2026-12-26T12:00:00+02:00", "2026-12-26T05:00:00-0500", "2026-12-26T10:00:00.000Z",
                           "2026-12-26 10:00:00z"}) {
    EXPECT_EQ(At(text), utc) << text;
  }
  // The digits are a decimal fraction, so .25 means 250 ms and not 25.
  EXPECT_EQ(At("2026-12-26T10:00:00.25Z") - utc, 250ms);
}

TEST(GiftRecordsDateTime, TextsWithoutAZoneAreLocalTime) {
  // Local texts are compared only with each other, which keeps the result the same in every time
  // zone.
  EXPECT_EQ(At("2026-12-26T10:00:00"), At("2026-12-26 10:00:00"));
  EXPECT_EQ(At("2026-12-26T10:00:01") - At("2026-12-26T10:00:00"), 1s);
}

TEST(GiftRecordsDateTime, UnreadableTextsAreNoTime) {
  // The rows cover a month and a day that don't exist, a date without a time, an hour past 24, a
  // one-digit offset, text after the zone and a point with no digits after it.
  for (const char* text : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-12-26",
                           "2026-12-26T25:00:00Z", "2026-12-26T10:00:00+5", "2026-12-26T10:00:00Zjunk",
                           "2026-12-26T10:00:00."}) {
    EXPECT_FALSE(ParseWireDateTime(text).has_value()) << text;
  }
}

// The clock counts nanoseconds from 1970 in 64 bits: a date-time it cannot hold is no time
// rather than an overflow. The fuzzer found the year 1013 in a building's next spawn time.
TEST(GiftRecordsDateTime, DateTimesBeyondTheClockAreNoTime) {
  // Signed 64-bit nanoseconds reach about 292 years either side of 1970, so the 1677 and 2262 rows
  // lie just past the two ends.
  for (const char* text : {"1013-12-26T11:00:00.000Z", "1013-12-26T11:00:00", "0000-01-01T00:00:00Z",
                           "1677-09-21T00:00:00Z", "2262-04-12T00:00:00Z", "2263-01-01T00:00:00",
                           "9999-12-31T23:59:59+14:00"}) {
    EXPECT_FALSE(ParseWireDateTime(text).has_value()) << text;
  }
  // These lie inside the range. The text without a zone is set decades from the end, so no local
  // offset can push it out.
  for (const char* text : {"1678-01-01T00:00:00Z", "2262-04-10T00:00:00Z", "2200-06-01T12:00:00"}) {
    EXPECT_TRUE(ParseWireDateTime(text).has_value()) << text;
  }
}

}  // namespace
