// The activation confirm on the real scene: what it shows for a temple and for a resource
// building, the accepted and the refused activation of each, one request per press while it
// runs, and the building kept when the popup is closed meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/CameraController.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_ResourceCostItem.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Image.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using city_scene_test::FixturePlayer;
using QV::Building::UI_ConfirmActive;

// Runs an activation from the tap to the server's answer: replies are scripted, Enter() loads the
// city from them, a tap opens the zone's confirm popup, and its button sends spend_user_resource.
// After an accepted answer the buildings are fetched a second time and the building turns active;
// a refusal shows the server's message and leaves the popup open. A shown popup holds the camera
// flag, and a temple is also kept in ChooseBuilding until the popup closes. A reply or delay has
// to be set before the press that uses it.
constexpr const char* kTable =
    R"({"status":true,"message":"","data":[)"
    R"({"building_code":"WATER_TEMPLE","building_type":"ATTACK","description":"Springs of Vyre","vyre_cost_active":300},)"
    R"({"building_code":"GOLD_MINE","building_type":"RESOURCE_GOLD","description":"Gold from the hills","gold_cost_active":500},)"
    R"({"building_code":"IRON_MINE","building_type":"RESOURCE_IRON","description":"Iron from the rock","gold_cost_active":200,"wood_cost_active":150}]})";
// The totals here are the player's after the payment: gold 14500 is the fixture's 15000 less the
// mine's 500, and vyre 40 is read back from the counter in the mine test.
constexpr const char* kAccepted =
    R"({"status":true,"message":"Activated","data":{"gold":14500,"iron":8200,"wood":9100,"vyre":40}})";
// The message is in lower case on purpose for the check: the notice box is expected to show it
// with a capital first letter.
constexpr const char* kRefused = R"({"status":false,"message":"not enough vyre","data":null})";

class ActivationConfirm : public CitySceneTest {
 protected:
  // The city with the building table above; the gold mine not yet owned when asked.
  void Enter(bool ownGold = true) {
    // Both replies must be scripted before EnterCity(), which loads the city from them.
    Reply("get_building_info", kTable);
    auto players = FixturePlayer();
    // This relies on the gold mine being the first entry of FixturePlayer(). If that order
    // changes, another building goes missing and the mine tests lose their unowned mine.
    if (!ownGold) players.erase(players.begin());
    Reply("get_user_building_info", city_test::BuildingsReply(players));
    EnterCity();
  }
  static UI_ConfirmActive* ResourcePopup() { return Root()->GetResourceZoneUI<UI_ConfirmActive>(); }
  static UI_ConfirmActive* TemplePopup() { return Root()->GetElementalUI<UI_ConfirmActive>(); }
  static bool Shown(const UI_ConfirmActive* popup) { return popup->contentNode->activeSelf(); }
  static bool CameraFrozen() {
    return engine::Camera::main()->gameObject()->GetComponent<QV::Building::CameraController>()->isOpenPopup;
  }
  // The caption is the text on the button's first child, so the order of the button's children
  // matters here.
  static std::string Caption(const UI_ConfirmActive* popup) {
    return popup->button->gameObject()->GetChild(0)->GetComponent<ui::Text>()->text;
  }
  static void Close(UI_ConfirmActive* popup) {
    popup->contentNode->Find("CloseButton")->GetComponent<ui::Button>()->Press();
  }
  // Collects the payloads of one call id in the order sent. A call without a payload still adds an
  // empty string, so comparing with a one-element list checks the number of requests and their
  // content together.
  std::vector<std::string> Payloads(const std::string& id) const {
    std::vector<std::string> payloads;
    for (const auto& call : client->rpcCalls())
      if (call.id == id) payloads.push_back(call.payload.value_or(""));
    return payloads;
  }
};

struct TempleCase {
  std::string name;
  std::string code;
  std::string title;
  std::string description;
};
QV_PRINT_CASE(TempleCase, c.name)

class TempleConfirm : public ActivationConfirm, public ::testing::WithParamInterface<TempleCase> {};

TEST_P(TempleConfirm, ShowsItsTitleAndTheLevelRuleAndFreezesTheCamera) {
  const TempleCase& c = GetParam();
  Enter();
  // For these four temples the click leads to the confirm, while the same call on FIRE_TEMPLE
  // opens the building menu.
  TempleOf(c.code)->OnBuildingClick();
  UI_ConfirmActive* popup = TemplePopup();
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->ChooseBuilding.Get(), TempleOf(c.code));
  EXPECT_EQ(popup->title->text, c.title);
  EXPECT_EQ(popup->description->text, c.description);
  EXPECT_TRUE(CameraFrozen());
  Close(popup);
  EXPECT_FALSE(Shown(popup));
  EXPECT_FALSE(CameraFrozen());
  // Closing drops the temple as well as hiding the popup, which matters to a request still running
  // at that moment.
  EXPECT_EQ(popup->ChooseBuilding.Get(), nullptr);
}

// Only the water temple has a row in the building table. The others show an empty description
// followed by the level rule, while their titles still appear, as the titles do not come from the
// table.
INSTANTIATE_TEST_SUITE_P(
    Table, TempleConfirm,
    ::testing::Values(TempleCase{"Water", "WATER_TEMPLE", "Eternal Spring", "Springs of Vyre\nUnlock at level 5"},
                      TempleCase{"Earth", "EARTH_TEMPLE", "Ancient Mountain", "\nUnlock at level 5"},
                      TempleCase{"Thunder", "THUNDER_TEMPLE", "Thunder Vortex", "\nUnlock at level 5"},
                      TempleCase{"Wood", "WOOD_TEMPLE", "Tree of Wisdom", "\nUnlock at level 5"}),
    testing_support::CaseName());

TEST_F(ActivationConfirm, TheTemplesButtonOpensAboveLevelFourAndShowsTheVyreCost) {
  // The two levels sit on either side of the limit: 4 leaves the button off, 5 turns it on, in
  // line with the text "Unlock at level 5". The cost is shown in both cases.
  for (int level : {4, 5}) {
    // Set before the popup opens, so the level is already in place when the button's state is
    // decided.
    HeroManager::Instance()->PlayerHero().Level = level;
    Enter();
    TempleOf("WATER_TEMPLE")->OnBuildingClick();
    EXPECT_EQ(TemplePopup()->button->interactable, level > 4) << "level " << level;
    EXPECT_EQ(Caption(TemplePopup()), "300 <sprite index=0>");
  }
}

TEST_F(ActivationConfirm, AnAcceptedTempleActivationUnlocksItOnceTheResyncArrives) {
  Enter();
  auto* water = TempleOf("WATER_TEMPLE");
  water->OnBuildingClick();
  UI_ConfirmActive* popup = TemplePopup();
  Reply("spend_user_resource", kAccepted);
  // The 0.3 seconds keep the request in flight, so the second press really falls inside it.
  // Without the delay the answer could arrive early and the test would not cover the double press.
  client->DelayRepliesTo("spend_user_resource", 0.3);
  popup->button->Press();
  popup->button->Press();  // while the request runs
  EXPECT_TRUE(popup->Activating());
  RunFor(0.5);  // the delayed answer, then the resync
  RunUntilCalm();
  // The comparison is on the raw text, so even the spacing inside the JSON has to match. The
  // single element also proves that the second press sent nothing.
  ASSERT_EQ(Payloads("spend_user_resource"), std::vector<std::string>{R"({"action": "ACTIVE", "building_code":"WATER_TEMPLE"})"});
  EXPECT_FALSE(popup->Activating());
  EXPECT_FALSE(water->LockState());
  EXPECT_EQ(water->BuildingState, BuildingState::Active);
  EXPECT_FALSE(Shown(popup));
  EXPECT_FALSE(popup->button->interactable) << "until the next temple opens it";
  // One call came from entering the city, the other is the resync after the accepted answer.
  EXPECT_EQ(CallsTo("get_user_building_info"), 2);
}

TEST_F(ActivationConfirm, ATempleClosedWhileItsActivationRunsIsStillActivated) {
  Enter();
  auto* water = TempleOf("WATER_TEMPLE");
  water->OnBuildingClick();
  Reply("spend_user_resource", kAccepted);
  client->DelayRepliesTo("spend_user_resource", 0.3);
  TemplePopup()->button->Press();
  // Closing clears ChooseBuilding, so the answer that arrives later cannot depend on that field to
  // find the temple it should activate.
  Close(TemplePopup());
  RunFor(0.5);
  RunUntilCalm();
  EXPECT_EQ(water->BuildingState, BuildingState::Active);
  EXPECT_FALSE(Shown(TemplePopup())) << "it does not reopen empty";
}

TEST_F(ActivationConfirm, ARefusedTempleActivationKeepsThePopupOpenWithTheServersReason) {
  Enter();
  TempleOf("WATER_TEMPLE")->OnBuildingClick();
  Reply("spend_user_resource", kRefused);
  TemplePopup()->button->Press();
  RunUntilCalm();
  EXPECT_TRUE(Shown(TemplePopup()));
  EXPECT_EQ(BoxText(), "Notice / Not enough vyre");
  EXPECT_TRUE(TempleOf("WATER_TEMPLE")->LockState());
  EXPECT_EQ(CallsTo("get_user_building_info"), 1) << "no resync";
  // The refusal must have ended the running request and left the button usable, or this press
  // would be swallowed like the second one in the accepted case.
  TemplePopup()->button->Press();
  RunUntilCalm();
  EXPECT_EQ(CallsTo("spend_user_resource"), 2) << "the next press tries again";
}

struct CostCase {
  std::string name;
  std::string code;
  std::string title;
  std::string description;
  std::vector<bool> shown;  // gold, iron, wood
  // A hidden line is still written, with "0", so no amount from a previously shown building is
  // left in it.
  std::vector<std::string> amounts;
};
QV_PRINT_CASE(CostCase, c.name)

class ResourceConfirm : public ActivationConfirm, public ::testing::WithParamInterface<CostCase> {};

TEST_P(ResourceConfirm, ListsOnlyTheCostsTheTableAsks) {
  const CostCase& c = GetParam();
  Enter(false);
  // Only the gold mine is taken out of the player's buildings. The iron mine is owned, and its tap
  // would open the building menu, so its state is set by hand to reach the confirm.
  Mine(c.code)->BuildingState = BuildingState::UnActive;
  Mine(c.code)->PointerClickHandler({});
  UI_ConfirmActive* popup = ResourcePopup();
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->title->text, c.title);
  EXPECT_EQ(popup->description->text, c.description);
  EXPECT_EQ(popup->ChooseBuilding.Get(), nullptr) << "only a temple is kept";
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(popup->resourceCostItems[i]->gameObject()->activeSelf(), c.shown[i]) << "line " << i;
    EXPECT_EQ(popup->resourceCostItems[i]->textAmount->text, c.amounts[i]) << "line " << i;
  }
  EXPECT_TRUE(CameraFrozen());
}

// The lines keep fixed places: with no iron cost, wood stays at index 2 and the line at index 1 is
// switched off, so the list does not close up.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceConfirm,
    ::testing::Values(CostCase{"GoldOnly", "GOLD_MINE", "Gold Foundry", "Gold from the hills", {true, false, false}, {"500", "0", "0"}},
                      CostCase{"GoldAndWood", "IRON_MINE", "Iron Mine", "Iron from the rock", {true, false, true}, {"200", "0", "150"}}),
    testing_support::CaseName());

TEST_F(ActivationConfirm, AnAcceptedMineActivationHidesThePopupAndActivatesItAfterTheResync) {
  Enter(false);
  auto* gold = Mine("GOLD_MINE");
  // No state is set by hand here: being absent from the player's buildings is enough for the tap
  // to open the confirm.
  gold->PointerClickHandler({});
  Reply("spend_user_resource", kAccepted);
  client->DelayRepliesTo("spend_user_resource", 0.3);
  ResourcePopup()->button->Press();
  ResourcePopup()->button->Press();  // while the request runs
  RunFor(0.5);
  RunUntilCalm();
  EXPECT_EQ(Payloads("spend_user_resource"), std::vector<std::string>{R"({"action": "ACTIVE", "building_code":"GOLD_MINE"})"});
  EXPECT_FALSE(Shown(ResourcePopup()));
  EXPECT_FALSE(CameraFrozen());
  EXPECT_EQ(gold->BuildingState, BuildingState::Active);
  // This value comes from the accepted answer, so it shows that the totals in it reach the
  // counters on screen.
  EXPECT_EQ(Counter("Vyre"), "40");
}

TEST_F(ActivationConfirm, ARefusedMineActivationKeepsThePopupOpen) {
  Enter(false);
  Mine("GOLD_MINE")->PointerClickHandler({});
  Reply("spend_user_resource", R"({"status":false,"message":"not enough gold","data":null})");
  ResourcePopup()->button->Press();
  RunUntilCalm();
  EXPECT_TRUE(Shown(ResourcePopup()));
  EXPECT_EQ(BoxText(), "Notice / Not enough gold");
  EXPECT_EQ(Mine("GOLD_MINE")->BuildingState, BuildingState::UnActive);
}

TEST_F(ActivationConfirm, OpeningWithoutAnActionKeepsTheButtonsPreviousOne) {
  Enter(false);
  int ran = 0;
  ResourcePopup()->Show(*Mine("GOLD_MINE"), [&ran] { ++ran; });
  // An empty action replaces the text but not the handler: the popup now reads "Iron Mine", yet
  // the press still runs the gold mine's action.
  ResourcePopup()->Show(*Mine("IRON_MINE"), {});
  ResourcePopup()->button->Press();
  EXPECT_EQ(ran, 1);
  // The popup sends nothing on its own. The request belongs to the action handed in by whoever
  // opens it, and this test's action only counts.
  EXPECT_EQ(CallsTo("spend_user_resource"), 0);
  EXPECT_EQ(ResourcePopup()->title->text, "Iron Mine");
}

TEST_F(ActivationConfirm, TheTypeAndCodeOfEachKindOfBuilding) {
  Enter();
  struct Row {
    QV::Building::IBuilding* building;
    int type;
    const char* code;
  };
  for (const Row& row : {Row{Mine("GOLD_MINE"), 1, "GF1"}, Row{Mine("IRON_MINE"), 2, "IM1"},
                         Row{Mine("LUMBER_MILL"), 3, "LM1"}, Row{Storage(), 0, ""},
                         Row{TempleOf("FIRE_TEMPLE"), 0, ""}}) {
    // Neither start value appears in a row, so a match proves that both outputs were written,
    // including the 0 and empty code of the warehouse and the temple.
    int type = -1;
    std::string code = "x";
    UI_ConfirmActive::GetBuildingTypeAndCode(*row.building, type, code);
    EXPECT_EQ(type, row.type) << row.code;
    EXPECT_EQ(code, row.code);
  }
}

}  // namespace
