// The pre-battle team selection as the campaign and arena screens embed it: what its Show
// fetches and draws (cards, grid, enemy avatars, counters) in each context, a failed fetch, the
// first frame's battle formation, the closed instance, and Back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/StageDragonEnemy.h"
#include "frame/assets/LoadCreep.h"
#include "frame/assets/LoadDragon.h"
#include "lobby/formation/SelectDragon.h"
#include "platform/ui/Image.h"
#include "scenes/panels/SelectDragonBuilder.h"
#include "tests/lobby/formation/FormationFixture.h"

namespace {

using formation_test::FormationTest;
using formation_test::Joined;
using formation_test::Team;

// The campaign teams as the server writes them: team 1 holds d1 in slot 1 and d3 in slot 4.
constexpr const char* kFormations = R"([{"teamIndex":1,"formation":["d1","","","d3","","","","",""]},)"
                                    R"({"teamIndex":2,"formation":["","d2","","","","","","",""]},)"
                                    R"({"teamIndex":3,"formation":["","","","","","","","",""]}])";

// The type and class are fire and Tanker for each monster made here, so they cannot tell two
// monsters apart; only id, symbol and slot vary. WTMGCR01 is still expected as WaterCreepMage,
// which shows that the avatar follows boSymbol. The slot number goes out as a quoted string.
std::string Monster(const std::string& id, const std::string& symbol, const std::string& slot) {
  return R"({"data":{"stat":{"hp":{"value":800,"unit":""}},"name":"Imp )" + id +
         R"(","type":"fire","class":"Tanker","id":")" + id + R"(","boSymbol":")" + symbol +
         R"("},"slotNumber":")" + slot + R"("})";
}
// The demons text is pasted in raw: a caller with two monsters writes the comma between them
// itself, and an empty string gives an empty list_demons array.
std::string Stage(const std::string& demons) {
  return R"({"name":"WC1_M3_ST7","list_demons":[)" + demons +
         R"(],"stage_reward":{"rewards":[]},"stage_history":{"current_stage":"","stage_star":"3"}})";
}

// Builds the panel once per test with its replies, sprites and counters ready, so that a test has
// only to change what it is about before it calls Show.
class PreBattleSelection : public FormationTest {
 protected:
  PreBattleSelection() {
    // The avatar row can only show sprites listed in these two collections, and Avatars() compares
    // their names letter by letter, upper and lower case included.
    LoadCreep::Instance()->AvatarCreep = {engine::Sprite{"FireCreepTanker", {64, 64}},
                                          engine::Sprite{"WaterCreepMage", {64, 64}}};
    LoadDragon::Instance()->AvatarDragon = {engine::Sprite{"commonfiredragontanker", {64, 64}},
                                            engine::Sprite{"EpicWaterDragonMage", {64, 64}}};
    Reply("get_formation_of_user", kFormations);
    Reply("get_pve_user_stage",
          Stage(Monster("m-1", "FRTKCR01", "4") + "," + Monster("m-2", "WTMGCR01", "6")));
    // Map 3 and stage 7 are what the stage request must turn into WC1_M3_ST7, the name the stage
    // reply also carries.
    holder->currentMap = 3;
    holder->currentStage = 7;
    // The counters differ from each other (7, 12 and 37), so a label fed from the wrong one fails
    // its check.
    holder->draw = 7;
    holder->vyre = 12;
    Hero().Stamina = 37;
    panel = scenes::BuildSelectDragon("SelectDragon", registry->gameObject());
    // The panel's first frame runs here, before any Show, so each test starts with a panel that
    // has been through it.
    Step();
    Use(nullptr);
  }

  // Opens the panel and lets every fetch it starts end.
  void ShowAndSettle() {
    panel->Show();
    // Both conditions are needed: the overlay is also down before the fetch has begun, and the
    // call count alone says nothing about the answer. A failed ASSERT leaves this helper but not
    // the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !OverlayShown() && CallsOf("get_formation_of_user") > 0; }, 5.0));
    RunFor(0.2);
  }
  UI_TeamFormation& PanelGrid() const { return *panel->GetTeamFormation(); }
  // Lists filled slots in slot order as dragon@slot, for example "d1@1 d3@4". The number comes
  // from the slot itself and not from its index, and an empty grid gives an empty string.
  std::string PanelGridShows() const {
    std::string text;
    for (const auto& slot : PanelGrid().m_slots) {
      if (!slot->IsEmpty())
        text += (text.empty() ? "" : " ") + slot->Dragon()->ID + "@" + std::to_string(slot->SlotID());
    }
    return text;
  }
  // The enemy avatars' sprites, in row order.
  std::string Avatars() const {
    // Besides collecting names, this checks that each avatar is active and sits directly under the
    // enemy list. The sprite is read from the avatar's first child, so a changed avatar layout
    // breaks here first.
    std::string text;
    for (const auto& avatar : panel->EnemyAvatars()) {
      EXPECT_TRUE(avatar->activeSelf());
      EXPECT_EQ(avatar->parent(), panel->m_enemyList.Get());
      text += (text.empty() ? "" : " ") + avatar->GetChild(0)->GetComponent<ui::Image>()->sprite.name;
    }
    return text;
  }
  static std::string Text(const engine::Ref<ui::Text>& label) { return label->text; }
  // Presses the card's own button, as a player would. False means either that no card holds the id
  // or that the press was not taken.
  bool PickInPanel(const std::string& id) const {
    for (const auto& card : panel->GetDragonsList()->m_List) {
      if (card->DragonInfo()->ID == id) return card->m_button->Press();
    }
    return false;
  }

  SelectDragon* panel = nullptr;
};

TEST_F(PreBattleSelection, FirstFrameGivesTheHolderAnEmptyBattleFormationUnlessOneHoldsDragons) {
  // The fixture's panel has already had its first frame, so the formation is cleared and another
  // panel built to watch that frame again.
  holder->battleFormation = nullptr;
  auto* second = scenes::BuildSelectDragon("SelectDragon2", registry->gameObject());
  Step();
  ASSERT_NE(holder->battleFormation, nullptr);
  EXPECT_TRUE(holder->battleFormation->BattlePos.ListOfDragonPos.empty());
  EXPECT_FALSE(second->IsOpen());

  // The scene built again to replay a battle: the replay's launch reads the battle's positions.
  holder->battleFormation->BattlePos.ListOfDragonPos.push_back({"d1", "1"});
  const auto played = holder->battleFormation;
  scenes::BuildSelectDragon("SelectDragon3", registry->gameObject());
  Step();
  // The first check fails if the formation was replaced by a new one, the second if the same one
  // was emptied.
  EXPECT_EQ(holder->battleFormation, played);
  ASSERT_EQ(holder->battleFormation->BattlePos.ListOfDragonPos.size(), 1u);
}

TEST_F(PreBattleSelection, CampaignShowLoadsTeamOneTheStagesMonstersAndTheCounters) {
  // Team 3 is empty in the reply, so an opening that kept this index would leave the grid empty
  // and fail below as well.
  UI_TeamFormation::currentTeamIndex = 3;
  ShowAndSettle();

  EXPECT_TRUE(panel->IsOpen());
  // The list keeps seven cards although d1 and d3 already stand in the grid.
  EXPECT_EQ(panel->GetDragonsList()->m_List.size(), 7u);
  EXPECT_TRUE(panel->GetDragonsList()->m_List.front()->m_infoButton->gameObject()->activeSelf());
  EXPECT_EQ(PanelGridShows(), "d1@1 d3@4");
  EXPECT_EQ(Positions(), "d1@1 d3@4");
  EXPECT_EQ(Joined(Hero().teams.team2), ",d2,,,,,,,") << "the fetch filled every team";
  EXPECT_EQ(UI_TeamFormation::currentTeamIndex, 1) << "every campaign opening starts on team 1";
  EXPECT_EQ(Payloads("get_pve_user_stage"), std::vector<std::string>{R"({"name_of_level":"WC1_M3_ST7"})"});
  EXPECT_EQ(Avatars(), "FireCreepTanker WaterCreepMage");
  EXPECT_EQ(Text(panel->staminaText), "37");
  EXPECT_EQ(Text(panel->tokenText), "7");
  EXPECT_EQ(Text(panel->tokenVyreText), "12");
  EXPECT_EQ(Box(), "");
}

TEST_F(PreBattleSelection, ArenaShowLoadsTheAttackTeamAndTheOpponentsDragonsWithoutAStage) {
  holder->isInPvp = true;
  // The reply still holds d1 and d3 for campaign team 1, so d5@2 can only come from this attack
  // team.
  Hero().pvpAttackTeam = Team({"", "d5"});
  StageDragonEnemy fire;
  fire.BoSymbol = "CFRTKDR_CCCCCC_1";
  StageDragonEnemy water;
  water.BoSymbol = "EWTMGDR_CCCCCC_1";
  panel->Show();
  // As the arena does: right after Show returned, before the fetch has answered.
  panel->SetupPvpEnemyTeam({fire, water, fire});
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown() && CallsOf("get_formation_of_user") > 0; }, 5.0));
  RunFor(0.2);

  EXPECT_EQ(PanelGridShows(), "d5@2");
  EXPECT_EQ(Positions(), "d5@2");
  EXPECT_EQ(CallsOf("get_pve_user_stage"), 0);
  // The row keeps the order given, and the dragon passed twice gets two avatars.
  EXPECT_EQ(Avatars(), "commonfiredragontanker EpicWaterDragonMage commonfiredragontanker");
}

TEST_F(PreBattleSelection, StageWithoutMonstersEmptiesTheAvatarRow) {
  ShowAndSettle();
  ASSERT_EQ(panel->EnemyAvatars().size(), 2u);
  // The reference outlives its object and then tests false, which is how the last check sees that
  // the old avatar was destroyed and not just hidden.
  const engine::Ref<engine::GameObject> old = panel->EnemyAvatars().front();
  // This reply takes the place of the one the constructor set, so the second opening gets a stage
  // with no monsters.
  Reply("get_pve_user_stage", Stage(""));
  ShowAndSettle();
  EXPECT_EQ(Avatars(), "");
  EXPECT_FALSE(old) << "the old avatars are destroyed";
}

TEST_F(PreBattleSelection, FailedFetchOnlyTakesTheOverlayDown) {
  ShowAndSettle();
  // A full opening comes first, so there are cards and a filled grid that the failed one could
  // wrongly clear.
  const engine::Ref<DragonRecuitItem> firstCard = panel->GetDragonsList()->m_List.front();
  Fail("get_formation_of_user");
  panel->Show();
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 5.0));
  RunFor(0.2);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_TRUE(firstCard) << "the cards of the last opening stay";
  // The same card object must still lead the list; a rebuilt card for the same dragon would not be
  // equal.
  EXPECT_EQ(panel->GetDragonsList()->m_List.front(), firstCard);
  EXPECT_EQ(PanelGridShows(), "d1@1 d3@4");
  EXPECT_EQ(Box(), "");
}

TEST_F(PreBattleSelection, ShowingAgainWhileOpenKeepsOneHandlerOfEachKind) {
  ShowAndSettle();
  ShowAndSettle();
  // With a second handler, one change or one tap would be handled twice, so a repeated Show must
  // not add to the first one's handlers.
  EXPECT_EQ(PanelGrid().OnChangeFormation.listenerCount(), 1);
  EXPECT_EQ(panel->GetDragonsList()->m_List.front()->OnSelectToggleDragonItem.listenerCount(), 1);
  EXPECT_EQ(PanelGrid().m_slots.front()->OnSelect.listenerCount(), 1);
}

TEST_F(PreBattleSelection, PickThenSlotPlacesAndBackClosesKeepingThePlacement) {
  int finished = 0;
  // OnSelectingFinished is static and outlives this test, while the handler writes to a local by
  // reference. It has to be removed before the test ends.
  const engine::ListenerId id = SelectDragon::OnSelectingFinished.AddListener([&] { ++finished; });
  ShowAndSettle();
  ASSERT_TRUE(PickInPanel("d2"));
  EXPECT_EQ(panel->GetSelectedDragon()->DragonInfo()->ID, "d2");
  // Index 1 is slot 2. The tap places the dragon picked just before.
  ASSERT_TRUE(PanelGrid().m_slots.at(1)->GetComponent<ui::Button>()->Press());
  // Positions keep placement order, so d2@2 comes last although its slot lies between the other
  // two. The stored team checked further down is in slot order instead: "d1,d2,,d3".
  EXPECT_EQ(Positions(), "d1@1 d3@4 d2@2");

  ASSERT_TRUE(panel->gameObject()->Find("Content/CloseButton")->GetComponent<ui::Button>()->Press());
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PanelGrid().OnChangeFormation.listenerCount(), 0);
  EXPECT_EQ(PanelGrid().m_slots.front()->OnSelect.listenerCount(), 0) << "the slots went with the content";
  EXPECT_EQ(Positions(), "d1@1 d3@4 d2@2");
  EXPECT_EQ(Joined(Hero().teams.team1), "d1,d2,,d3,,,,,");

  // The closed instance's cards change nothing.
  panel->GetDragonsList()->m_List.at(4)->OnClickOnDragon();
  // The card just clicked stands at index 4, and the selection from before the closing is still
  // d2.
  EXPECT_EQ(panel->GetSelectedDragon()->DragonInfo()->ID, "d2");
  SelectDragon::OnSelectingFinished.RemoveListener(id);
}

}  // namespace
