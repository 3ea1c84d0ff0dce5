// The formation grid's two saves from the editors' SAVE buttons: the exact requests, the success
// box, a save the server does not take (the teams as the server keeps them, the grid reloaded
// from them, the overlay down), and a second press while a save runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "tests/lobby/formation/FormationFixture.h"

namespace {

using formation_test::FormationTest;
using formation_test::Joined;
using formation_test::Team;

// Box() gives the title and the text joined by a bar, and an empty string when no box is up.
constexpr const char* kSuccess = "Update Formation|Update Formation Success!";

TEST_F(FormationTest, CampaignSaveSendsTheThreeTeamsAndSaysSo) {
  // Team 3 is filled without going through the grid, so its place in the request shows that a save
  // sends the stored teams and not just the one being edited.
  Hero().teams.team3 = Team({"", "", "d3"});
  Open();
  Place("d1", 2);
  Save();
  // Slot 2 becomes index 1 of the array, and empty slots go out as empty strings, so each
  // formation has nine entries.
  EXPECT_EQ(Payloads("update_formation_of_user"),
            std::vector<std::string>{R"([{"teamIndex":1,"formation":["","d1","","","","","","",""]},)"
                                     R"({"teamIndex":2,"formation":["","","","","","","","",""]},)"
                                     R"({"teamIndex":3,"formation":["","","d3","","","","","",""]}])"});
  EXPECT_EQ(Box(), kSuccess);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Positions(), "d1@2");
}

TEST_F(FormationTest, RefusedCampaignSavePutsBackTheTeamsTheServerKeeps) {
  Hero().teams.team1 = Team({"d1"});
  Open();
  Place("d2", 2);
  // Index 1 is team 2's tab. Teams 1 and 2 both hold unsaved changes by now, and the refusal has
  // to undo both: team 1 goes back to d1 alone, team 2 to empty.
  ASSERT_TRUE(Grid().tabs.at(1)->Press());
  Place("d3", 3);
  Refuse("update_formation_of_user", "Refused.");
  Save();

  EXPECT_EQ(Joined(Hero().teams.team1), "d1,,,,,,,,");
  EXPECT_EQ(Joined(Hero().teams.team2), ",,,,,,,,");
  EXPECT_EQ(UI_TeamFormation::currentTeamIndex, 2) << "the grid stays on the team shown";
  EXPECT_EQ(GridShows(), "") << "reloaded from the team the server keeps";
  EXPECT_EQ(Positions(), "");
  EXPECT_EQ(Box(), "") << "no success box";
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(LogContains("SaveFormation: the teams were not saved"));

  // What the server took last is what the next refusal goes back to.
  Reply("update_formation_of_user", formation_test::kSaved);
  Place("d4", 4);
  Save();
  // d4 in slot 4 was accepted just before, so it is now part of the kept team. Only d5 may
  // disappear after this refusal.
  Refuse("update_formation_of_user", "Refused.");
  Place("d5", 5);
  Save();
  EXPECT_EQ(Joined(Hero().teams.team2), ",,,d4,,,,,");
  EXPECT_EQ(GridShows(), "d4@4");
}

TEST_F(FormationTest, SecondPressWhileASaveRunsDoesNothing) {
  Open();
  Place("d1", 1);
  // The one-second delay keeps the first save running while the second press arrives.
  client->DelayRepliesTo("update_formation_of_user", 1.0);
  ui::Button* save = editor->gameObject()->Find("Content/SaveButton")->GetComponent<ui::Button>();
  RunFor(1.0);
  ASSERT_TRUE(save->Press());
  Step();
  EXPECT_TRUE(OverlayShown());
  // The button still takes this press, so it is the running save that has to ignore it.
  ASSERT_TRUE(save->Press());
  ASSERT_TRUE(RunUntil([&] { return !Grid().IsSaving(); }, 5.0));
  // Runs well past the reply delay, so that a second request sent late would be counted too.
  RunFor(1.5);
  EXPECT_EQ(Payloads("update_formation_of_user").size(), 1u);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Grid().IsSaving());
}

// The same helpers and grid checks as above, pointed at the arena's defence editor. It needs
// isInPvp set, because the grid chooses its stored team by that context.
class DefenceSave : public FormationTest {
 protected:
  DefenceSave() {
    holder->isInPvp = true;
    defence = scenes::BuildDefenseTeamSetup(registry->gameObject())->GetComponent<LobbyDefenseTeamSetup>();
    Step();
    Use(defence);
  }
  LobbyDefenseTeamSetup* defence = nullptr;
};

TEST_F(DefenceSave, SendsTheDefenceTeamThenFetchesTheOpponents) {
  // The attack team is given a dragon so that a save writing to the wrong arena team would show.
  Hero().pvpAttackTeam = Team({"d4"});
  Open(defence);
  Place("d1", 3);
  Save();
  EXPECT_EQ(
      Payloads("update_pvp_arena_formation"),
      std::vector<std::string>{R"({"team_state":"DEFENSE","dragon_ids":["","","d1","","","","","",""]})"});
  EXPECT_EQ(Payloads("get_arena_opponents").size(), 1u);
  EXPECT_EQ(Box(), kSuccess);
  EXPECT_EQ(Joined(Hero().pvpAttackTeam), "d4,,,,,,,,") << "the attack team is not this grid's";
  EXPECT_FALSE(OverlayShown());
}

TEST_F(DefenceSave, RefusedOrEmptySavePutsBackTheDefenceTeam) {
  // The kept team is d2 in slot 1. The refused d1 in slot 3 must leave the stored team, the grid
  // and the battle positions alike.
  Hero().pvpDefenseTeam = Team({"d2"});
  Open(defence);
  Place("d1", 3);
  Refuse("update_pvp_arena_formation", "Refused.");
  Save();
  EXPECT_EQ(Joined(Hero().pvpDefenseTeam), "d2,,,,,,,,");
  EXPECT_EQ(GridShows(), "d2@1");
  EXPECT_EQ(Positions(), "d2@1");
  EXPECT_EQ(Payloads("get_arena_opponents").size(), 1u) << "the opponents come again all the same";
  EXPECT_FALSE(OverlayShown());

  // A team emptied is never sent: the gateway says so, and the kept team comes back.
  ASSERT_TRUE(Remove(1));
  // The refusal set above is still in place, but the box text shows that the request was stopped
  // earlier, for being empty.
  Save();
  EXPECT_EQ(Box(), "Error|Team cannot be empty");
  EXPECT_EQ(Joined(Hero().pvpDefenseTeam), "d2,,,,,,,,");
  EXPECT_EQ(GridShows(), "d2@1");
}

}  // namespace
