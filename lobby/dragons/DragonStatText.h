#pragma once
// The number texts the dragon screens write a dragon's stats with.
#include <string>

namespace dragon_text {

// The value cut to a whole number towards zero, without decimals (a negative zero reads "0").
std::string Truncated(float value);
// The value in its shortest exact form: "150", "1.875".
std::string Plain(float value);

}  // namespace dragon_text
