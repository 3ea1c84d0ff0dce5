// The chapter's map numbers: the number inside a map id, and the current map of a chapter.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/ChapterData.h"
#include "tests/support/CaseNames.h"

namespace {

struct MapNumberCase {
  const char* name;
  const char* mapID;
  int number;
};
QV_PRINT_CASE(MapNumberCase, c.name)

class CampaignMapNumber : public ::testing::TestWithParam<MapNumberCase> {};

TEST_P(CampaignMapNumber, IsTheLastSegmentWithoutItsMs) {
  EXPECT_EQ(ChapterData::GetMapByName(GetParam().mapID), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, CampaignMapNumber,
    ::testing::Values(MapNumberCase{"OneDigit", "MC1_M3", 3}, MapNumberCase{"TwoDigits", "WC1_M12", 12},
                      MapNumberCase{"TrailingZero", "MC1_M10", 10}, MapNumberCase{"OneSegment", "M7", 7},
                      MapNumberCase{"TwoMs", "WC1_MM4", 4},
                      // No decimal number once the Ms are gone: 0, which names no map.
                      MapNumberCase{"Empty", "", 0}, MapNumberCase{"Letter", "MC1_MX", 0},
                      MapNumberCase{"NoDigits", "WC1_M", 0},
                      MapNumberCase{"TrailingUnderscore", "WC1_M3_", 0},
                      MapNumberCase{"Space", "WC1_M1 2", 0},
                      MapNumberCase{"BeyondTheIntRange", "WC1_M99999999999", 0}),
    testing_support::CaseName());

TEST(CampaignCurrentMap, IsOneWhileNoMapIsCurrentAndOtherwiseTheCurrentMapsNumber) {
  ChapterData chapter;
  EXPECT_EQ(chapter.GetCurrentMap(), 1);
  chapter.chapter_history.current_map = "WC1_M4";
  EXPECT_EQ(chapter.GetCurrentMap(), 4);
}

}  // namespace
