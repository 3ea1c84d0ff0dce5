#pragma once
// What the arena shows, for the main road's screen text and holders: the player's box, the
// opponent cards, the log and ranking popups, the pre-battle selection's grid and the defence
// editor's; and the arena holder (the player's entry, the opponents, the logs, the rankings and
// the refreshes left). The fault matrix compares them before a faulted call and at rest.
#include <functional>
#include <string>

namespace main_road {

struct HolderState;

bool ArenaShown();
// One line a part of the arena that is up, through line.
void DescribeArena(const std::function<void(const std::string&)>& line);
std::string DescribeArenaHolder();

// The defence team's slot 2 emptied (its dragon taken out in the defence editor): the holders'
// text and the screen once a save of it was taken.
void WithDefenceSlot2Emptied(HolderState& holders);
void WithDefenceSlot2EmptiedOnScreen(std::string& screen);

// The settings text with the arena's "fetch the opponents again" key at 1, as any fight
// start leaves it.
void WithArenaAutoRefreshOn(std::string& settings);

}  // namespace main_road
