// The skip rule: the free window, the fee as shown and checked, and dividers with no fee.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "city/GameData.h"
#include "city/LogicHelper.h"
#include "tests/city/CityFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using QV::Building::LogicHelper;

// Each case puts a Vyre balance in the store, asks CheckSkipCondition for an offer, and compares
// the returned answer, the fee written through the reference, and whether the shortage was logged.
struct SkipCase {
  const char* name;
  std::int32_t secondsLeft;
  std::int32_t divider;
  float vyre;  // the player's Vyre total
  bool offered;
  float fee;
  // Set when the balance is too low; a refusal because of the divider logs no shortage.
  bool logsNotEnough;
};
QV_PRINT_CASE(SkipCase, c.name)

class SkipFee : public city_test::CityFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipFee, FeeIsWholeVyreAndCheckedAsShown) {
  const SkipCase& c = GetParam();
  store->VyreAmount->SetValue(c.vyre);
  // Starts at a value no case expects, so a fee of 0 has to be written by the call.
  float fee = -1;
  EXPECT_EQ(LogicHelper::CheckSkipCondition(c.secondsLeft, c.divider, fee), c.offered);
  EXPECT_FLOAT_EQ(fee, c.fee);
  EXPECT_EQ(LogContains("Not Enough Vyre"), c.logsNotEnough);
}

// Past 600 seconds the fee is the time over divider hours, rounded up: 7200 / 3600 gives 2, and 30
// days give 720. With a divider of 1,000,000 the product with 3600 is 3.6 billion, beyond a 32-bit
// int, yet the fee must still be 1.
INSTANTIATE_TEST_SUITE_P(
    Table, SkipFee,
    ::testing::Values(SkipCase{"LastTenMinutesAreFree", 600, 3, 0, true, 0, false},
                      SkipCase{"FreeWhateverTheDivider", 30, 0, 0, true, 0, false},
                      SkipCase{"OneSecondPastTheWindowCostsOneWholeVyre", 601, 3, 1, true, 1, false},
                      // 601 / 10800 of a Vyre is shown as 1, so 1 is what the balance must hold.
                      SkipCase{"RoundedFeeIsTheOneChecked", 601, 3, 0.5f, false, 1, true},
                      SkipCase{"TwoHoursAtOneHourAVyre", 7200, 1, 2, true, 2, false},
                      SkipCase{"BalanceBelowTheFeeRefuses", 7200, 1, 1.5f, false, 2, true},
                      SkipCase{"AMonthAtOneHourAVyre", 30 * 86400, 1, 720, true, 720, false},
                      SkipCase{"LargeDividerDoesNotOverflow", 7200, 1'000'000, 1, true, 1, false},
                      SkipCase{"DividerZeroRefuses", 601, 0, 1000, false, 0, false},
                      SkipCase{"NegativeDividerRefuses", 7200, -2, 1000, false, 0, false}),
    testing_support::CaseName());

}  // namespace
