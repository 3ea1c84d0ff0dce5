#pragma once
// What the city leaves behind, for MainRoadState: the city store (totals and buildings), the
// city's screen (counters, worker panel, the buildings' states and icons), its busy overlay
// and its message box. All read "none" or nothing outside scene "Building".
#include <optional>
#include <string>

namespace main_road {

struct ShownBox;

std::string DescribeCityStore();
// Lines for ReadScreen; "" outside the city. Countdown texts are left out.
std::string DescribeCityScreen();
bool CityShown();
bool CityBusyOverlayShown();
std::optional<ShownBox> ReadCityMessageBox();

}  // namespace main_road
