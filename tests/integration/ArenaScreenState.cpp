/*
 * Describes the arena as text in two ways: DescribeArena reads what the panels show, and
 * DescribeArenaHolder writes the held records as JSON. The With functions edit such text in place
 * to read as it would after one change, and leave it alone when the words they look for are
 * absent. They match on exact wording, so a change to the lines written by DescribeArena and
 * Placed has to be followed in WithDefenceSlot2EmptiedOnScreen.
 */
#include "tests/integration/ArenaScreenState.h"

#include <fmt/format.h>

#include "backend/records/ArenaRecords.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/json/JsonUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/integration/MainRoadState.h"
#include "tests/integration/ScreenTextParts.h"

namespace main_road {
namespace {

using screen_text::Text;
using screen_text::Up;
using screen_text::Word;

// A grid's placed dragons in slot order, and its count.
std::string Placed(const UI_TeamFormation* grid) {
  if (grid == nullptr) return "no grid";
  std::string placed;
  // Empty slots are left out, so the slot number after each ID is what tells the place: dragons A
  // and B in slots 1 and 3 read "A@1 B@3".
  for (const auto& slot : grid->GetSlot()) {
    if (slot && !slot->IsEmpty())
      placed += (placed.empty() ? "" : " ") + slot->Dragon()->ID + "@" + std::to_string(slot->SlotID());
  }
  // The count is the label's own text and not the number of dragons found above, so a label out of
  // step with the grid shows up.
  return fmt::format("placed [{}] count {}", placed, Text(grid->dragonAmountText));
}

}  // namespace

// An open panel still does not count as shown while a parent object is inactive.
bool ArenaShown() {
  auto* arena = Panel<LobbyArena>();
  return arena != nullptr && arena->IsOpen() && arena->gameObject()->activeInHierarchy();
}

void DescribeArena(const std::function<void(const std::string&)>& line) {
  auto* arena = Panel<LobbyArena>();
  if (arena == nullptr) return;
  line(fmt::format("arena player: {} {} {} tickets {} / {}, {}, avatar {}", Text(arena->playerName),
                   Text(arena->playerPower), Text(arena->playerRanking), Text(arena->arenaTicket),
                   Text(arena->arenaTicket2), Text(arena->arenaRefreshTimeText),
                   arena->avatar ? arena->avatar->sprite.name : "-"));
  // The cards share one line, each closed by "; ", and FIGHT appears only on those whose button is
  // up.
  std::string cards;
  for (const auto& card : arena->opponentListItem) {
    if (!card) continue;
    cards += fmt::format("{} {} {} {}{}; ", card->gameObject()->name(), Text(card->playerName),
                         Text(card->teamPower), Text(card->ranking), Up(card->fightButton) ? " FIGHT" : "");
  }
  line("arena cards: " + cards);
  BattleLogPopup* log = arena->battleLogPopup.Get();
  ArenaRankingPopup* ranking = arena->rankingPopup.Get();
  // Rows are counted even while a popup is hidden, so the line also tells what an unopened popup
  // holds.
  line(fmt::format("arena popups: log {} with {} rows, ranking {} with {} rows, rewards {}",
                   Word(log != nullptr && log->gameObject()->activeInHierarchy()),
                   log ? log->arenaOpponentLogItems.size() : 0,
                   Word(ranking != nullptr && ranking->gameObject()->activeInHierarchy()),
                   ranking ? ranking->arenaOpponentLogItems.size() : 0, Word(Up(arena->m_rewardInfoPopup))));
  if (SelectDragon* selection = arena->fomationSetup.Get(); selection != nullptr && selection->IsOpen())
    line("arena selection: " + Placed(selection->GetTeamFormation()));
  if (auto* defence = Panel<LobbyDefenseTeamSetup>(); defence != nullptr && defence->IsOpen())
    line("defence editor: " + Placed(defence->GetTeamFormation()));
}

std::string DescribeArenaHolder() {
  const ArenaInfo& arena = *GameDataManager::Instance()->arenaInfo;
  // Generic because the three lists are passed through one helper. Each record ends with a space,
  // which is why the format below has none before "logs", "ranking" and "refreshes".
  const auto all = [](const auto& records) {
    std::string text;
    for (const auto& record : records) text += json::JsonUtility::ToJson(record) + " ";
    return text;
  };
  return fmt::format("player {} opponents {}logs {}ranking {}refreshes {}",
                     json::JsonUtility::ToJson(arena.arenaPlayerInfo), all(arena.ListOfRank),
                     all(arena.arenaBattleLogs), all(arena.arenaRanking), arena.refreshTimes);
}

void WithDefenceSlot2Emptied(HolderState& holders) {
  const std::string team = "defence [";
  const std::size_t at = holders.hero.find(team);
  if (at == std::string::npos) return;
  // The second entry runs from after the first comma to the next comma or the closing bracket.
  // Only that text is erased and the commas stay, so "defence [a,b,c]" becomes "defence [a,,c]".
  const std::size_t second = holders.hero.find(',', at) + 1;
  const std::size_t end = holders.hero.find_first_of(",]", second);
  holders.hero.erase(second, end - second);
}

// The screen lists no empty slots, so here the entry disappears whole and the count has to change
// with it. From "A@1 B@2 C@3" the list becomes "A@1 C@3" with a count of 2.
void WithDefenceSlot2EmptiedOnScreen(std::string& screen) {
  const std::string head = "defence editor: placed [";
  const std::size_t at = screen.find(head);
  if (at == std::string::npos) return;
  const std::size_t listStart = at + head.size();
  const std::size_t listEnd = screen.find(']', listStart);
  std::string kept;
  int count = 0;
  std::string placed = screen.substr(listStart, listEnd - listStart);
  for (std::size_t from = 0; from < placed.size();) {
    std::size_t space = placed.find(' ', from);
    // The last entry has no space after it and runs to the end of the list.
    if (space == std::string::npos) space = placed.size();
    const std::string one = placed.substr(from, space - from);
    // The length is tested first because size() - 2 would wrap around on a shorter entry.
    // Including the @ in the comparison keeps a slot such as 12 from matching.
    if (one.size() < 2 || one.substr(one.size() - 2) != "@2") {
      kept += (kept.empty() ? "" : " ") + one;
      ++count;
    }
    from = space + 1;
  }
  // The count follows the bracket on the same line, so everything up to the line's end is
  // replaced.
  const std::size_t lineEnd = screen.find('\n', listEnd);
  screen.replace(listStart, lineEnd - listStart,
                 kept + "] count \"<color=green>" + std::to_string(count) + "</color>\"");
}

void WithArenaAutoRefreshOn(std::string& settings) {
  const std::string key = std::string(LobbyArena::kAutoRefreshKey) + " = ";
  const std::size_t at = settings.find(key);
  if (at == std::string::npos) return;
  const std::size_t end = settings.find('\n', at);
  // Only the value after " = " is replaced, whatever it was, so the key and the other settings
  // lines stay as they are.
  settings.replace(at + key.size(), end - at - key.size(), R"({"int":1})");
}

}  // namespace main_road
