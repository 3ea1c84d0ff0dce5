#pragma once
// What the campaign screen shows, for the main road's screen text: which view is up and what
// it draws (the map buttons; the stage buttons, chests, next-map and fight buttons; the
// counters). The fault matrix compares it before a faulted call and at rest.
#include <functional>
#include <string>

namespace main_road {

bool CampaignShown();
// One line a part of the shown view, through line.
void DescribeCampaign(const std::function<void(const std::string&)>& line);

}  // namespace main_road
