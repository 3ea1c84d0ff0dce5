// The elemental upgrade popup's leader dragon on the real scene: the automatic leader, the
// leader list and its single mark, the confirmation's requests and refusals; and the level-up
// announcements, one at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/GameData.h"
#include "city/UI_LeaderCardList.h"
#include "city/UI_LeaderDragonCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/city/CityPopupFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_popup_test::CityPopupTest;
using city_popup_test::Dragon;
using city_scene_test::FixturePlayer;
using gateway_test::Outcome;

// Each test enters the scene with building records, fills in the hero's dragons where it needs
// them, opens the temple popup or the level-up popup, and then checks widgets together with the
// recorded backend calls. The record at index 4 is the fire temple throughout, so changing its
// leader, level or flag sets up the case. Canned replies go in before the action that sends the
// request, and entering comes before setting the dragons and opening the popup. Payload and call
// checks read the client's recorded calls, so they depend on everything sent earlier in the same
// test.
inline const char* kLeaderChosen = R"({"status":true,"message":"Leader chosen","data":{"any":1}})";
inline const char* kLeaderRefused = R"({"status":false,"message":"dragon is busy"})";

std::vector<std::string> IdsOf(const std::vector<QV::Building::UI_LeaderDragonCard*>& cards) {
  std::vector<std::string> ids;
  for (const auto* card : cards) ids.push_back(card->Dragon ? card->Dragon->ID : "<none>");
  return ids;
}

// ---- the automatic leader ----

struct AutoLeaderCase {
  const char* name;
  // Goes into the fire temple's user_dragon_id; an empty string means the building has no leader
  // yet.
  const char* recordedLeader;
  // The order matters: the expected leader is the first entry of the temple's element, not the
  // lowest ID.
  std::vector<std::shared_ptr<DragonInfo>> dragons;
  const char* chosen;  // "" for none
  // With 0 the payload is not looked at, since no request exists to read.
  int requests;
  bool listButtonOn;
  bool iconShown;
};
QV_PRINT_CASE(AutoLeaderCase, c.name)

class AutomaticLeader : public CityPopupTest, public ::testing::WithParamInterface<AutoLeaderCase> {};

// Opening the popup is the sole trigger here: nothing is clicked, so any request counted comes
// from the automatic choice.
TEST_P(AutomaticLeader, PicksTheFirstDragonOfTheElementOnlyWhenTheBuildingHasNone) {
  const AutoLeaderCase& c = GetParam();
  // Must be in place before the popup opens, because opening alone can send this request.
  Reply("choose_dragon_leader", kLeaderChosen);
  auto players = FixturePlayer();
  players[4].user_dragon_id = c.recordedLeader;
  EnterWith(players);
  SetDragons(c.dragons);
  auto* popup = OpenTemple();
  // Lets the automatic request and its follow-ups finish, so the count below is final.
  RunUntilCalm();

  EXPECT_EQ(popup->ChooseDragon ? popup->ChooseDragon->ID : "", c.chosen);
  EXPECT_EQ(CallsTo("choose_dragon_leader"), c.requests);
  if (c.requests > 0) {
    EXPECT_EQ(LastPayloadOf("choose_dragon_leader"),
              std::string(R"({"user_dragon_id":")") + c.chosen + R"(","user_building_id":"ub-FIRE_TEMPLE"})");
  }
  EXPECT_EQ(popup->buttonDragonList->interactable, c.listButtonOn);
  EXPECT_EQ(ShownAt(popup, "Content/Icon"), c.iconShown);
  // An empty chosen still has its terminator at index 0, so the test for none is well defined.
  // Leader d-f2 gives avatar_d-f2, no leader gives an empty sprite name.
  EXPECT_EQ(popup->buildingIcon->sprite.name, c.chosen[0] != '\0' ? std::string("avatar_") + c.chosen : "");
  // The list was only built to find the leader: it is hidden again.
  EXPECT_FALSE(LeaderList()->IsShowContent());
}

// In the second case d-w1 is skipped for its element and d-f2 wins over d-f1 by position, with one
// request. In the third d-f2 again comes first, so a choice that ignored the record would show
// d-f2 and send a request; the recorded d-f1 must stay with none.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomaticLeader,
    ::testing::Values(
        AutoLeaderCase{"NoDragonOfTheElement", "", {Dragon("d-w1", ::Element::Water)}, "", 0, false, false},
        AutoLeaderCase{"TwoFireDragonsFirstInTheHerosOrder",
                       "",
                       {Dragon("d-w1", ::Element::Water), Dragon("d-f2", ::Element::Fire), Dragon("d-f1", ::Element::Fire)},
                       "d-f2",
                       1,
                       true,
                       true},
        AutoLeaderCase{"RecordedLeaderKept",
                       "d-f1",
                       {Dragon("d-f2", ::Element::Fire), Dragon("d-f1", ::Element::Fire)},
                       "d-f1",
                       0,
                       true,
                       true}),
    testing_support::CaseName());

// ---- the leader list ----

TEST_F(CityPopupTest, TheLeaderListShowsTheElementsDragonsInBothViewsWithoutInfoButtons) {
  auto players = FixturePlayer();
  players[4].user_dragon_id = "d-f1";
  EnterWith(players);
  // The water dragon sits between the two fire ones, so the expected d-f1, d-f2 needs both the
  // filter and the kept order.
  SetDragons({Dragon("d-f1", ::Element::Fire), Dragon("d-w1", ::Element::Water), Dragon("d-f2", ::Element::Fire)});
  auto* popup = OpenTemple();
  popup->ChangeDragonLeaderClick();
  Step();
  auto* list = LeaderList();
  ASSERT_TRUE(list->IsShowContent());
  const std::vector<std::string> expected{"d-f1", "d-f2"};
  EXPECT_EQ(IdsOf(list->DragonRecruitList()), expected);
  // Both views must agree card by card, since other tests pick by index in either of them.
  EXPECT_EQ(IdsOf(list->dragonListPanelExpand->Cards()), expected);
  for (auto* view : {list->dragonListPanel.Get(), list->dragonListPanelExpand.Get()})
    for (auto* card : view->Cards()) EXPECT_FALSE(card->infoButton->activeSelf()) << card->Dragon->ID;
  // Opening it again rebuilds the cards rather than adding to them.
  popup->ChangeDragonLeaderClick();
  Step();
  // Two IDs again rather than four: the old cards are gone from the list.
  EXPECT_EQ(IdsOf(list->DragonRecruitList()), expected);
}

TEST_F(CityPopupTest, ASecondPickMovesTheSingleMarkAndShowsThatDragon) {
  auto players = FixturePlayer();
  players[4].user_dragon_id = "d-f1";
  EnterWith(players);
  // The dragons differ in attack bonus, so the bonus marks reveal which one the popup is drawing.
  SetDragons({Dragon("d-f1", ::Element::Fire), Dragon("d-f2", ::Element::Fire, /*attackBonus=*/3)});
  auto* popup = OpenTemple();
  popup->ChangeDragonLeaderClick();
  auto* list = LeaderList();
  auto* first = list->DragonRecruitList()[0];
  // Taken from the expanded view while the first pick uses the other one, so the single mark has
  // to move across views and not just within one.
  auto* secondExpanded = list->dragonListPanelExpand->Cards()[1];

  ASSERT_TRUE(first->selectButton->Press());
  EXPECT_TRUE(first->IsChecked());
  EXPECT_FALSE(ShownAt(popup, "Content/BonusMarks/Bonus0"));  // no attack bonus
  EXPECT_TRUE(ShownAt(popup, "Content/ConfirmLeaderButton"));
  ASSERT_TRUE(secondExpanded->selectButton->Press());
  EXPECT_FALSE(first->IsChecked());
  EXPECT_TRUE(secondExpanded->IsChecked());
  EXPECT_EQ(popup->ChooseDragon->ID, "d-f2");
  EXPECT_EQ(popup->buildingIcon->sprite.name, "avatar_d-f2");
  // Marks count from 0, so a bonus of 3 reaches Bonus2.
  EXPECT_TRUE(ShownAt(popup, "Content/BonusMarks/Bonus2"));
  // Nothing is sent until the confirmation.
  EXPECT_EQ(CallsTo("choose_dragon_leader"), 0);
}

// ---- the confirmation ----

struct ConfirmCase {
  const char* name;
  bool accepted;
  // The complete, ordered list of calls from the confirmation on; an extra, lost or reordered call
  // fails the case.
  std::vector<std::string> callsAfter;
  const char* title;  // after the answer: the fetched record's level once the buildings are fetched again
};
QV_PRINT_CASE(ConfirmCase, c.name)

class LeaderConfirmation : public CityPopupTest, public ::testing::WithParamInterface<ConfirmCase> {};

// Both outcomes send the same payload and end with the popup open and the list hidden. They differ
// in the refetches, and so in the level shown.
TEST_P(LeaderConfirmation, RefetchesDragonsThenBuildingsOnlyWhenTaken) {
  const ConfirmCase& c = GetParam();
  Reply("choose_dragon_leader", c.accepted ? kLeaderChosen : kLeaderRefused);
  auto players = FixturePlayer();
  players[4].user_dragon_id = "d-f1";
  EnterWith(players);
  SetDragons({Dragon("d-f1", ::Element::Fire), Dragon("d-f2", ::Element::Fire, 3)});
  auto* popup = OpenTemple();
  popup->ChangeDragonLeaderClick();
  LeaderList()->DragonRecruitList()[1]->selectButton->Press();
  // Counted after the pick, so the calls made by entering and opening stay out of the comparison.
  const std::size_t before = client->rpcCalls().size();
  if (c.accepted) {
    // The new level exists solely in the reply to the next buildings fetch. Level 7 in the title
    // therefore proves that the popup was redrawn from the refetched record and not from the one
    // it opened with.
    players[4].building_level = 7;
    Reply("get_user_building_info", city_test::BuildingsReply(players));
  }

  ASSERT_TRUE(ButtonAt(popup, "Content/ConfirmLeaderButton")->Press());
  RunUntilCalm();

  std::vector<std::string> after;
  for (std::size_t i = before; i < client->rpcCalls().size(); ++i) after.push_back(client->rpcCalls()[i].id);
  EXPECT_EQ(after, c.callsAfter);
  EXPECT_EQ(LastPayloadOf("choose_dragon_leader"), R"({"user_dragon_id":"d-f2","user_building_id":"ub-FIRE_TEMPLE"})");
  EXPECT_FALSE(LeaderList()->IsShowContent());
  // Shown again for the same building; the marks only for the leader the record names.
  EXPECT_TRUE(popup->IsShowContent());
  // The cast brings both pointers to the same base type, so the comparison is about the same
  // building object.
  EXPECT_EQ(popup->ChooseBuilding(), static_cast<QV::Building::IBuilding*>(TempleOf("FIRE_TEMPLE")));
  EXPECT_EQ(TextAt(popup, "Content/Title"), c.title);
  // Redrawn at once: the pick is not the recorded leader, so no marks.
  if (!c.accepted) {
    // The picked d-f2 has a bonus of 3, so Bonus0 would show if the pick decided the marks. The
    // record still names d-f1, which has none.
    EXPECT_FALSE(ShownAt(popup, "Content/BonusMarks/Bonus0"));
  }
  EXPECT_FALSE(OverlayShown());
  // Has to clear after a refusal too: while it is set, a further confirmation sends nothing.
  EXPECT_FALSE(popup->IsConfirmingLeader());
}

// Taken goes from level 0 to the refetched 7; Refused makes one call and keeps the fixture's level
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LeaderConfirmation,
    ::testing::Values(ConfirmCase{"Taken", true, {"choose_dragon_leader", "get_user_dragons", "get_user_building_info"},
                                  "FIRE_TEMPLE name\n<size=60%>Level 7"},
                      ConfirmCase{"Refused", false, {"choose_dragon_leader"}, "FIRE_TEMPLE name\n<size=60%>Level 0"}),
    testing_support::CaseName());

TEST_F(CityPopupTest, ASecondConfirmWhileTheChoiceRunsSendsNothingAndAClosedPopupStaysClosed) {
  Reply("choose_dragon_leader", kLeaderChosen);
  // Holds the answer back for 2 seconds, which leaves room for the second confirmation and the
  // hiding; the 3 seconds run below carry the test past it.
  client->DelayRepliesTo("choose_dragon_leader", 2.0);
  auto players = FixturePlayer();
  players[4].user_dragon_id = "d-f1";
  EnterWith(players);
  SetDragons({Dragon("d-f1", ::Element::Fire)});
  auto* popup = OpenTemple();
  // No card was picked, so the confirmation goes out with the recorded leader d-f1 as the choice.
  popup->OnConfirmChooseDragonClick();
  Step();
  EXPECT_TRUE(popup->IsConfirmingLeader());
  popup->OnConfirmChooseDragonClick();
  // Hidden while the request is still out. The late answer redraws an open popup, but here it must
  // neither show it again nor bring back its building.
  popup->Hide();
  RunFor(3.0);
  RunUntilCalm();
  EXPECT_EQ(CallsTo("choose_dragon_leader"), 1);
  EXPECT_FALSE(popup->IsShowContent());
  EXPECT_EQ(popup->ChooseBuilding(), nullptr);
}

// ---- level-up announcements ----

TEST_F(CityPopupTest, LevelUpsAreAnnouncedOneAtATimeInTheStoresOrder) {
  auto players = FixturePlayer();
  auto water = city_scene_test::Temple("WATER_TEMPLE", 0, 50);
  players[4].is_lvl_up = true;
  players[4].building_level = 3;
  players[4].building_exp = 40;
  players[4].max_exp = 100;
  water.is_lvl_up = true;
  water.building_level = 5;
  // Appended after the fire temple, which is why fire is announced first and water waits in the
  // queue.
  players.push_back(water);
  EnterWith(players);
  auto* levelUp = LevelUp();

  ASSERT_TRUE(levelUp->IsShowContent());
  EXPECT_EQ(TextAt(levelUp, "Content/Name"), "FIRE_TEMPLE name");
  // The record holds the level already reached: 3 is shown as going from 2 to 3.
  EXPECT_EQ(TextAt(levelUp, "Content/Info"), "Level 2 <color=\"green\">→<color=\"white\"> Level 3");
  EXPECT_EQ(TextAt(levelUp, "Content/ExpBar/Text"), "Exp:40/100");
  EXPECT_TRUE(ShownAt(levelUp, "Content/Icons/FIRE_TEMPLE"));
  EXPECT_FALSE(ShownAt(levelUp, "Content/Icons/WATER_TEMPLE"));

  ASSERT_TRUE(ButtonAt(levelUp, "Content/CloseButton")->Press());
  // No frame runs between the press and this check: closing one announcement shows the next at
  // once.
  EXPECT_TRUE(levelUp->IsShowContent());
  EXPECT_EQ(TextAt(levelUp, "Content/Name"), "WATER_TEMPLE name");
  EXPECT_EQ(TextAt(levelUp, "Content/Info"), "Level 4 <color=\"green\">→<color=\"white\"> Level 5");
  EXPECT_TRUE(ShownAt(levelUp, "Content/Icons/WATER_TEMPLE"));
  EXPECT_FALSE(ShownAt(levelUp, "Content/Icons/FIRE_TEMPLE"));

  ButtonAt(levelUp, "Content/CloseButton")->Press();
  EXPECT_FALSE(levelUp->IsShowContent());
  // The second close finds nothing waiting, so the popup hides with an empty queue.
  EXPECT_EQ(levelUp->QueuedCount(), 0u);

  // A flag the server keeps set is announced again at the next redraw.
  Resync(players);
  EXPECT_TRUE(levelUp->IsShowContent());
  EXPECT_EQ(TextAt(levelUp, "Content/Name"), "FIRE_TEMPLE name");
}

TEST_F(CityPopupTest, NoFlaggedBuildingShowsNoAnnouncement) {
  EnterWith(FixturePlayer());
  EXPECT_FALSE(LevelUp()->IsShowContent());
  EXPECT_EQ(LevelUp()->QueuedCount(), 0u);
}

}  // namespace
