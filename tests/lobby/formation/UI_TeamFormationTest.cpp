// The formation grid as the formation editor embeds it: placing, swapping, removing, resetting
// and highlighting with the holder's battle positions after each; which stored team each context
// edits; the five-dragon cap; the stored teams the grid must not trust; the slot handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "backend/state/GameDataManager.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "platform/ui/Button.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "tests/lobby/formation/FormationFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using formation_test::FormationTest;
using formation_test::Joined;
using formation_test::Team;

// "d2@3 d1@1" and "d1@1 d2@3" read alike: the grid lists by slot, the positions by placement.
std::string Sorted(const std::string& tokens) {
  // Splits at white space, sorts as text and joins again with single spaces: "d2@3 d1@1" becomes
  // "d1@1 d2@3". An empty string stays empty.
  std::istringstream in(tokens);
  std::vector<std::string> words{std::istream_iterator<std::string>(in),
                                 std::istream_iterator<std::string>()};
  std::sort(words.begin(), words.end());
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// ---- placing, removing, resetting, highlighting ----

enum class Act { Pick, Tap, Remove, Reset, PickPlaced };
// One step of a test. The dragon matters for Pick and PickPlaced, the slot, counted from 1, for
// Tap and Remove; a Reset reads neither.
struct Move {
  Act act;
  std::string dragon;
  int slot = 0;
};

// The moves and the whole state expected after them. The highlights have one character per slot, H
// for a highlighted one, and team1 is the stored team joined by commas with its empty slots kept.
struct PlacementCase {
  std::string name;
  std::vector<Move> moves;
  std::string positions;  // in placement order
  std::string team1;
  std::string hiddenCards;
  std::string markedCards;
  std::string highlights;
  std::string count;
};
QV_PRINT_CASE(PlacementCase, c.name)

class GridPlacement : public FormationTest, public ::testing::WithParamInterface<PlacementCase> {};

// One placement touches the slots, the stored team, the holder's positions, the cards and the
// count text. All of them are checked after each list of moves, so a change that updates one and
// forgets another fails.
TEST_P(GridPlacement, LeavesSlotsTeamAndPositionsInStep) {
  const PlacementCase& c = GetParam();
  Open();
  for (const Move& move : c.moves) {
    switch (move.act) {
      case Act::Pick:
        ASSERT_TRUE(Pick(move.dragon));
        break;
      case Act::Tap:
        ASSERT_TRUE(Tap(move.slot));
        break;
      case Act::Remove:
        ASSERT_TRUE(Remove(move.slot));
        break;
      case Act::Reset:
        Grid().ResetFormation();
        break;
      case Act::PickPlaced:
        // A placed dragon's card is hidden, so it cannot be pressed like the others. The pick goes
        // straight to the grid, which is why this case ends with no card marked.
        Grid().SetDragonSelected(Card(move.dragon));
        break;
    }
  }
  EXPECT_EQ(Positions(), c.positions);
  // The grid lists by slot and the positions by placement, so both are sorted before they are
  // compared. The line above has already checked the placement order.
  EXPECT_EQ(Sorted(GridShows()), Sorted(c.positions)) << "the positions are what the grid shows";
  EXPECT_EQ(Joined(Hero().teams.team1), c.team1);
  EXPECT_EQ(Joined(Hero().teams.team2), ",,,,,,,,") << "only the team in use changes";
  EXPECT_EQ(HiddenCards(), c.hiddenCards);
  EXPECT_EQ(MarkedCards(), c.markedCards);
  EXPECT_EQ(Highlights(), c.highlights);
  EXPECT_EQ(Count(), c.count);
  EXPECT_EQ(Box(), "");
}

// In the second case d1 stands in slot 3, so picking d2 gives "HH-HHHHHH". In the swap case d2
// takes slot 3 from d1: d1's card comes back, and the count stays 1 because one dragon left as
// another came. A card's mark outlasts the placement, so d2 is still marked at the end of the
// swap.
INSTANTIATE_TEST_SUITE_P(
    Moves, GridPlacement,
    ::testing::Values(
        PlacementCase{"PlaceOne",
                      {{Act::Pick, "d1"}, {Act::Tap, "", 3}},
                      "d1@3",
                      ",,d1,,,,,,",
                      "d1",
                      "d1",
                      "---------",
                      "<color=green>1</color>"},
        PlacementCase{"PickHighlightsExactlyTheEmptySlots",
                      {{Act::Pick, "d1"}, {Act::Tap, "", 3}, {Act::Pick, "d2"}},
                      "d1@3",
                      ",,d1,,,,,,",
                      "d1",
                      "d2",
                      "HH-HHHHHH",
                      "<color=green>1</color>"},
        PlacementCase{"PlacementOrderIsKept",
                      {{Act::Pick, "d3"}, {Act::Tap, "", 9}, {Act::Pick, "d1"}, {Act::Tap, "", 1}},
                      "d3@9 d1@1",
                      "d1,,,,,,,,d3",
                      "d1 d3",
                      "d1",
                      "---------",
                      "<color=green>2</color>"},
        PlacementCase{"OccupiedSlotSwapsAndKeepsTheCount",
                      {{Act::Pick, "d1"}, {Act::Tap, "", 3}, {Act::Pick, "d2"}, {Act::Tap, "", 3}},
                      "d2@3",
                      ",,d2,,,,,,",
                      "d2",
                      "d2",
                      "---------",
                      "<color=green>1</color>"},
        PlacementCase{"RemovedDragonsCardComesBackUnmarked",
                      {{Act::Pick, "d1"},
                       {Act::Tap, "", 1},
                       {Act::Pick, "d2"},
                       {Act::Tap, "", 2},
                       {Act::Remove, "", 1}},
                      "d2@2",
                      ",d2,,,,,,,",
                      "d2",
                      "d2",
                      "---------",
                      "<color=green>1</color>"},
        PlacementCase{"SecondTapWithoutPickDoesNothing",
                      {{Act::Pick, "d1"}, {Act::Tap, "", 1}, {Act::Tap, "", 2}},
                      "d1@1",
                      "d1,,,,,,,,",
                      "d1",
                      "d1",
                      "---------",
                      "<color=green>1</color>"},
        PlacementCase{"PlacedDragonPickedAgainMoves",
                      {{Act::Pick, "d1"}, {Act::Tap, "", 1}, {Act::PickPlaced, "d1"}, {Act::Tap, "", 4}},
                      "d1@4",
                      ",,,d1,,,,,",
                      "d1",
                      "",
                      "---------",
                      "<color=green>1</color>"},
        PlacementCase{"RemovedThenPlacedAgain",
                      {{Act::Pick, "d1"},
                       {Act::Tap, "", 1},
                       {Act::Remove, "", 1},
                       {Act::Pick, "d1"},
                       {Act::Tap, "", 2}},
                      "d1@2",
                      ",d1,,,,,,,",
                      "d1",
                      "d1",
                      "---------",
                      "<color=green>1</color>"},
        // A reset empties the grid and the positions but not the stored team; the count text
        // is its caller's to write.
        PlacementCase{
            "ResetEmptiesTheGridNotTheTeam",
            {{Act::Pick, "d1"}, {Act::Tap, "", 1}, {Act::Pick, "d2"}, {Act::Tap, "", 2}, {Act::Reset, ""}},
            "",
            "d1,d2,,,,,,,",
            "",
            "d2",
            "---------",
            "<color=green>2</color>"}),
    testing_support::CaseName());

TEST_F(FormationTest, EveryChangeOfThePlacedDragonsIsAnnounced) {
  int announced = 0;
  // The event is static and the handler captures a local by reference, so it is removed again at
  // the end of the test.
  const engine::ListenerId id = UI_TeamFormation::OnSelectingFinished.AddListener([&] { ++announced; });
  Open();
  // Opening the grid may announce more than once, so the later checks count from this value and
  // not from zero.
  const int afterOpen = announced;
  EXPECT_GE(afterOpen, 1) << "the load starts from a reset";
  Place("d1", 1);
  // One placement raises the event once. A second one would mean a doubled handler or a change
  // made in two announced steps.
  EXPECT_EQ(announced, afterOpen + 1);
  ASSERT_TRUE(Remove(1));
  EXPECT_EQ(announced, afterOpen + 2);
  UI_TeamFormation::OnSelectingFinished.RemoveListener(id);
}

// ---- which stored team a grid edits ----

using TeamOf = std::vector<std::string>& (*)(HeroInfo&);
// The values serve as indexes into the list of team accessors in the test below, so both must keep
// the same order.
enum Edited { kTeam1, kTeam2, kTeam3, kAttack, kDefence };
// One row is a context, the team it should load and edit, and the traces it may leave in the
// shared index and the tabs. tabsClickable has a + or - per tab and is empty for a grid without
// tabs.
struct ContextCase {
  std::string name;
  bool arena;
  bool defenceEditor;
  int tab;             // 0: none pressed
  std::string loaded;  // what the grid shows once loaded
  Edited edited;
  int teamIndexAfter;  // the shared campaign index; 2 before the showing
  std::string tabsClickable;
};
QV_PRINT_CASE(ContextCase, c.name)

class GridContext : public FormationTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(GridContext, LoadsAndEditsExactlyItsTeam) {
  const ContextCase& c = GetParam();
  HeroInfo& hero = Hero();
  // Each team holds a different dragon in a different slot, so the loaded text alone tells which
  // team was read: d4@4 can only be the attack team.
  hero.teams.team1 = Team({"d1"});
  hero.teams.team2 = Team({"", "d2"});
  hero.teams.team3 = Team({"", "", "d3"});
  hero.pvpAttackTeam = Team({"", "", "", "d4"});
  hero.pvpDefenseTeam = Team({"", "", "", "", "d5"});
  // The lambdas capture nothing and so convert to plain function pointers. They return references,
  // which lets the test read the live teams again after the edit.
  const std::vector<TeamOf> all = {[](HeroInfo& h) -> std::vector<std::string>& { return h.teams.team1; },
                                   [](HeroInfo& h) -> std::vector<std::string>& { return h.teams.team2; },
                                   [](HeroInfo& h) -> std::vector<std::string>& { return h.teams.team3; },
                                   [](HeroInfo& h) -> std::vector<std::string>& { return h.pvpAttackTeam; },
                                   [](HeroInfo& h) -> std::vector<std::string>& { return h.pvpDefenseTeam; }};
  // 2 is neither the value a campaign opening sets nor one an arena grid should touch, so a reset
  // to 1 and an untouched index can be told apart.
  UI_TeamFormation::currentTeamIndex = 2;
  holder->isInPvp = c.arena;
  if (c.defenceEditor) {
    // The defence editor is a panel of its own, built after isInPvp is set, and needs its first
    // frame before it can be opened.
    auto* defence =
        scenes::BuildDefenseTeamSetup(registry->gameObject())->GetComponent<LobbyDefenseTeamSetup>();
    Step();
    Use(defence);
  }
  // The expected teams are copied before the grid opens, so an unwanted write during loading shows
  // as well as one made by the placement.
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::vector<std::string> copy = all[i](hero);
    // Index 8 is slot 9, where d6 is placed below. This relies on each stored team having nine
    // entries.
    if (static_cast<int>(i) == c.edited) copy[8] = "d6";
    expected.push_back(Joined(copy));
  }

  Open(Shown());
  if (c.tab > 0) {
    // Tabs are numbered from 1 in the table and from 0 in the list.
    ASSERT_TRUE(Grid().tabs.at(static_cast<std::size_t>(c.tab - 1))->Press());
  }
  EXPECT_EQ(GridShows(), c.loaded);
  EXPECT_EQ(Positions(), c.loaded);
  // Slot 9 is free in each of the five teams, so this is a plain placement and never a swap.
  Place("d6", 9);

  // All five teams are compared, not just the edited one, so a write that lands in a second team
  // is caught.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(Joined(all[i](hero)), expected[i]) << "team " << i;
  EXPECT_EQ(UI_TeamFormation::currentTeamIndex, c.teamIndexAfter);
  std::string clickable;
  for (const auto& tab : Grid().tabs) clickable += tab->interactable ? "+" : "-";
  EXPECT_EQ(clickable, c.tabsClickable);
}

// A campaign opening starts on team 1 whatever the index was, so the first row goes from 2 to 1.
// The shown team's tab is the one that cannot be clicked: "-++" for team 1, "+-+" for team 2. The
// defence grid has no tabs, hence its empty text.
INSTANTIATE_TEST_SUITE_P(
    Contexts, GridContext,
    ::testing::Values(ContextCase{"CampaignOpensOnTeam1", false, false, 0, "d1@1", kTeam1, 1, "-++"},
                      ContextCase{"CampaignTab2", false, false, 2, "d2@2", kTeam2, 2, "+-+"},
                      ContextCase{"CampaignTab3", false, false, 3, "d3@3", kTeam3, 3, "++-"},
                      // The arena teams leave the campaign index and the tabs as they were.
                      ContextCase{"ArenaAttack", true, false, 0, "d4@4", kAttack, 2, "+++"},
                      ContextCase{"ArenaDefence", true, true, 0, "d5@5", kDefence, 2, ""}),
    testing_support::CaseName());

// ---- the five-dragon cap ----

TEST_F(FormationTest, FiveDragonsPlacedRefuseASixthButNotASwap) {
  Open();
  // Fills slots 1 to 5 with d1 to d5, which is exactly the cap. Slots 6 to 9 stay empty for the
  // refusals.
  for (int i = 1; i <= 5; ++i) Place("d" + std::to_string(i), i);
  ASSERT_EQ(Positions(), "d1@1 d2@2 d3@3 d4@4 d5@5");
  const std::string full =
      "Full Formation|Only <size=60><color=green>5</color></size> dragons can assign into formation!";

  ASSERT_TRUE(Pick("d6"));
  ASSERT_TRUE(Tap(6));
  EXPECT_EQ(Box(), full) << "a sixth dragon on an empty slot";
  // The box is closed so that the next check sees a new one and not this one still standing.
  CloseBox();
  EXPECT_EQ(Positions(), "d1@1 d2@2 d3@3 d4@4 d5@5");
  // Clears the pick that the refused tap left behind, so the next tap comes with no dragon in hand
  // and still has to bring up the box.
  Grid().SetDragonSelected(nullptr);
  ASSERT_TRUE(Tap(7));
  EXPECT_EQ(Box(), full) << "an empty slot with nothing picked";
  CloseBox();

  ASSERT_TRUE(Pick("d6"));
  // The cap counts dragons after the move: d6 comes in as d1 goes out, so five stay five and no
  // box may appear.
  ASSERT_TRUE(Tap(1));
  EXPECT_EQ(Box(), "") << "a swap onto a filled slot keeps five";
  // Sorted, because this test leaves open where a swapped-in dragon stands in the placement order.
  EXPECT_EQ(Sorted(Positions()), Sorted("d6@1 d2@2 d3@3 d4@4 d5@5"));
  EXPECT_EQ(Joined(Hero().teams.team1), "d6,d2,d3,d4,d5,,,,");
  EXPECT_EQ(HiddenCards(), "d2 d3 d4 d5 d6") << "d1's card came back";
  EXPECT_EQ(Count(), "<color=green>5</color>");
}

TEST_F(FormationTest, StoredTeamOfSevenPlacesTheFirstFive) {
  // Loading goes in slot order and stops at the cap, so d6 and d7 are the ones left out. They must
  // stay in the stored team all the same, since opening the grid is no reason to lose them.
  Hero().teams.team1 = {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "", ""};
  Open();
  EXPECT_EQ(Positions(), "d1@1 d2@2 d3@3 d4@4 d5@5");
  EXPECT_EQ(GridShows(), "d1@1 d2@2 d3@3 d4@4 d5@5");
  EXPECT_EQ(Joined(Hero().teams.team1), "d1,d2,d3,d4,d5,d6,d7,,") << "the team keeps its ids";
  // Only the title is checked here; the full text is compared in the cap test above.
  EXPECT_TRUE(Box().starts_with("Full Formation|"));
  EXPECT_TRUE(LogContains("Formation: 5 dragons placed; no more"));
  EXPECT_EQ(Grid().selectedDragon, nullptr) << "no refused dragon stays picked";
}

// ---- what the grid does not trust ----

struct DistrustCase {
  std::string name;
  // Written to the player as it stands, so a row can give fewer or more than nine entries.
  // Team(...) pads to nine, a plain list does not.
  std::vector<std::string> team1;
  int badSlotId;  // a slot id written over slot 5's, 0 for none
  std::vector<Move> moves;
  std::string shown;  // grid and positions at the end
  std::string team1After;
  // Looked for as a part of the log, so the row leaves out any prefix.
  std::string logLine;
};
QV_PRINT_CASE(DistrustCase, c.name)

class GridDistrust : public FormationTest, public ::testing::WithParamInterface<DistrustCase> {};

TEST_P(GridDistrust, NeverReadsOrWritesPastTheGrid) {
  const DistrustCase& c = GetParam();
  Hero().teams.team1 = c.team1;
  // The id is overwritten before the grid opens, so loading and tapping both meet it.
  if (c.badSlotId != 0) Slot(5).m_slotID = c.badSlotId;
  Open();
  // Only Pick and Tap are played here; a row with another kind of move would pass over it without
  // a word.
  for (const Move& move : c.moves) {
    if (move.act == Act::Pick) {
      ASSERT_TRUE(Pick(move.dragon));
    }
    if (move.act == Act::Tap) {
      ASSERT_TRUE(Tap(move.slot));
    }
  }
  // The grid and the positions are held against the same text: what the grid refuses must not
  // reach the battle either.
  EXPECT_EQ(Sorted(GridShows()), Sorted(c.shown));
  EXPECT_EQ(Sorted(Positions()), Sorted(c.shown));
  EXPECT_EQ(Joined(Hero().teams.team1), c.team1After);
  EXPECT_TRUE(LogContains(c.logLine)) << c.logLine;
}

// An unowned id is erased from the stored team, while a repeated dragon or an entry past slot 9
// stays stored and is merely not placed. The short team of 2 entries is padded to 9 so that d3 can
// be written at index 8. In the eleven-entry team d1 stands at index 10, which the log calls slot
// 11. A slot id of 12 would lead to index 11, past the nine stored, so neither the team nor the
// positions change.
INSTANTIATE_TEST_SUITE_P(StoredTeams, GridDistrust,
                         ::testing::Values(DistrustCase{"UnownedIdLeavesTheTeam",
                                                        Team({"zz", "d2"}),
                                                        0,
                                                        {},
                                                        "d2@2",
                                                        ",d2,,,,,,,",
                                                        "the player owns no dragon zz; it leaves slot 1"},
                                           DistrustCase{"ShortTeamIsPaddedWhenWritten",
                                                        {"d1", "d2"},
                                                        0,
                                                        {{Act::Pick, "d3"}, {Act::Tap, "", 9}},
                                                        "d1@1 d2@2 d3@9",
                                                        "d1,d2,,,,,,,d3",
                                                        "the team held 2 slots; padded to 9"},
                                           DistrustCase{"DragonHeldTwiceIsPlacedOnce",
                                                        Team({"d1", "d1"}),
                                                        0,
                                                        {},
                                                        "d1@1",
                                                        "d1,d1,,,,,,,",
                                                        "dragon d1 is in the team twice; slot 2 stays empty"},
                                           DistrustCase{"EntriesPastNineAreNotPlaced",
                                                        {"", "", "", "", "", "", "", "", "", "", "d1"},
                                                        0,
                                                        {},
                                                        "",
                                                        ",,,,,,,,,,d1",
                                                        "the team holds more than 9 slots; d1 in slot 11"},
                                           DistrustCase{"SlotIdOutsideTheGridTakesNothing",
                                                        Team({}),
                                                        12,
                                                        {{Act::Pick, "d1"}, {Act::Tap, "", 5}},
                                                        "",
                                                        ",,,,,,,,",
                                                        "slot id 12 is outside 1 to 9; nothing placed"}),
                         testing_support::CaseName());

// ---- the slots' handlers ----

TEST_F(FormationTest, SlotsCarryTheGridsHandlersOnceUntilTheyAreDisabled) {
  Open();
  Open();  // shown again while open
  // Opening twice must not add the handlers twice, or one tap would run the placement a second
  // time.
  EXPECT_EQ(Slot(1).OnSelect.listenerCount(), 1);
  EXPECT_EQ(Slot(1).OnEmptySlot.listenerCount(), 1);
  Place("d1", 1);
  EXPECT_EQ(Positions(), "d1@1") << "one tap, one placement";

  // Switching the content off disables the slots below it, and that is when they let go of the
  // grid's handlers.
  editor->m_content->SetActive(false);
  EXPECT_EQ(Slot(1).OnSelect.listenerCount(), 0) << "closing the content drops them";
  Open();
  // The next opening has to put the handlers back; without this a reopened grid would ignore taps.
  EXPECT_EQ(Slot(1).OnSelect.listenerCount(), 1);
}

TEST_F(FormationTest, SlotDropOnlyLogs) {
  Open();
  // Dragging has no effect on the grid: the drop is called directly on the slot and must leave the
  // positions empty.
  Slot(2).OnDrop();
  EXPECT_TRUE(LogContains("OnDrop"));
  EXPECT_EQ(Positions(), "");
}

}  // namespace
