// New guest device ids: sixteen decimal digits, each drawn uniformly.
#include "account/GuestDeviceId.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(GuestDeviceId, EveryDigitIsDrawnAboutEquallyOften) {
  constexpr int kIds = 400;
  constexpr int kDigits = kIds * 16;
  std::array<int, 10> counts{};
  for (int i = 0; i < kIds; ++i) {
    const std::string id = account::MakeGuestDeviceId();
    ASSERT_EQ(id.size(), 16u) << id;
    for (char c : id) {
      ASSERT_TRUE(c >= '0' && c <= '9') << id;
      ++counts[static_cast<std::size_t>(c - '0')];
    }
  }
  // 640 expected per digit with a standard deviation of 24: the bounds lie about six of them
  // away, so a fair draw does not fail, while a digit that is never drawn, or drawn a
  // quarter more or less often than the others, does.
  for (int digit = 0; digit < 10; ++digit) {
    EXPECT_GT(counts[static_cast<std::size_t>(digit)], kDigits / 10 - 150) << "digit " << digit;
    EXPECT_LT(counts[static_cast<std::size_t>(digit)], kDigits / 10 + 150) << "digit " << digit;
  }
}

}  // namespace
