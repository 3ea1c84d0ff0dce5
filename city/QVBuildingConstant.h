#pragma once
// The city's time constants, used by its duration and countdown texts.

namespace QV::Building {

struct QVBuildingConstant {
  static constexpr int AnHourInSeconds = 3600;
  static constexpr int ADayInSeconds = 86400;
};

}  // namespace QV::Building
