// The campaign screen: the hub's campaign button, showing and hiding, the layout by camera
// aspect, the fight button's dragon count, the fight's stamina floor, request order, level id
// and 0.4 s wait, a press while a fight is under way, and the scene flow's calls.
#include <gtest/gtest.h>

#include <string>

#include "frame/startup/SceneLoadManager.h"
#include "lobby/LobbyMainMenu.h"
#include "platform/engine/Screen.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/lobby/campaign/CampaignFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using campaign_test::CampaignTest;

TEST_F(CampaignTest, TheHubsCampaignButtonOpensTheScreenOnTheWorldMap) {
  hub->Show();
  RunFor(0.5);
  // Leftovers of an earlier fight: the PvP flag, one stage monster and two arena enemies. All
  // three are set before the click, so the checks after it prove that entering the campaign clears
  // them rather than that they were empty anyway.
  holder->isInPvp = true;
  holder->StageInfo = std::make_shared<StageInfo>();
  holder->StageInfo->StageMonsters.emplace_back();
  holder->arenaStage->StageDragonEnemies.resize(2);
  HeroManager::Instance()->PlayerHero().Stamina = 23;

  hub->OnClickStage();  // CAMPAIGN (shown once the hub knows the hero)
  EXPECT_FALSE(hub->IsShown());
  EXPECT_TRUE(screen->m_content->activeSelf());
  EXPECT_TRUE(Active(World()));
  EXPECT_TRUE(World()->worldMap->activeInHierarchy());
  EXPECT_FALSE(Active(Chapter()));
  EXPECT_FALSE(Active(Mini()));
  EXPECT_FALSE(holder->isInPvp);
  EXPECT_EQ(screen->m_staminaText->text, "23");
  EXPECT_TRUE(holder->StageInfo->StageMonsters.empty()) << "the last fight's enemies are forgotten";
  EXPECT_TRUE(holder->arenaStage->StageDragonEnemies.empty());
  const auto events = services::CloudAnalytics::Current().events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) { return e.name == "enter_campaign"; }));

  // The balances change after the screen is already open. The texts must follow within one Step,
  // so reading them once when the screen is shown would not be enough.
  holder->draw = 41;
  holder->vyre = 8;
  Step();
  EXPECT_EQ(screen->m_TokenText->text, "41");
  EXPECT_EQ(screen->m_TokenVyreText->text, "8");

  screen->Back();
  EXPECT_FALSE(screen->m_content->activeSelf());
  EXPECT_FALSE(Active(World()));
  EXPECT_TRUE(hub->IsShown());
}

TEST_F(CampaignTest, WithoutACampaignScreenTheHubsButtonOnlyLogs) {
  // The raw `screen` pointer must not be used after this. The hub has to look for the panel before
  // it hides itself, or the player would be left with neither view.
  engine::Destroy(screen->gameObject());
  Step();
  hub->Show();
  RunFor(0.5);
  hub->OnClickStage();
  EXPECT_TRUE(LogContains("OnClickStage: no LobbyLevelSelect panel in this scene"));
  EXPECT_TRUE(hub->IsShown());
}

TEST_F(CampaignTest, ShowingAMiniMapHidesTheOtherViewsAndHideClosesEveryView) {
  screen->Show();
  screen->ShowMiniMap(3);
  EXPECT_TRUE(Active(Mini()));
  EXPECT_FALSE(Active(World()));
  EXPECT_FALSE(Active(Chapter()));
  ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 5.0));
  // The scripted reply describes map 2 whatever map is asked for, so the request's payload, not
  // the drawn content, shows that number 3 became "WC1_M3".
  EXPECT_EQ(LastPayload("get_pve_user_map"), R"({"name_of_map":"WC1_M3"})");

  screen->Hide();
  EXPECT_FALSE(screen->m_content->activeSelf());
  // activeSelf is read here instead of Active(), which is also false when just a parent is
  // switched off. This proves that Hide turns off each view itself, so none reappears by itself
  // when the content is next shown.
  EXPECT_FALSE(Mini()->gameObject()->activeSelf());
  EXPECT_FALSE(World()->gameObject()->activeSelf());
  EXPECT_THROW(screen->Next(), std::logic_error);
}

// ---- layout ----

struct LayoutCase {
  const char* name;
  int width;  // over 1000 high
  float listWidth;
  // The test places the frame at x 10 beforehand, so an expected 10 means the layout left it
  // alone; the same goes for 1 in vsX.
  float formationX;
  float vsX;
};
QV_PRINT_CASE(LayoutCase, c.name)

class CampaignLayout : public CampaignTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CampaignLayout, SizesAndMovesTheSelectionFramesByAspect) {
  const LayoutCase& c = GetParam();
  // The fixture built its own screen before this resolution was set, so a second one is built
  // here. Its frames get distinct coordinates before the first Step, which lets the checks tell a
  // kept axis from a replaced one.
  engine::Screen::SetResolution(c.width, 1000);
  engine::GameObject* canvas = registry->gameObject();
  auto* laidOut = scenes::BuildLevelSelect(canvas)->GetComponent<LobbyLevelSelect>();
  laidOut->m_Formation->gameObject()->transform().SetLocalPosition({10, 20, 30});
  laidOut->m_VSText->gameObject()->transform().SetLocalPosition({1, 2, 3});
  Step();
  EXPECT_EQ(laidOut->m_UI_DragonListPanel->sizeDelta.x, c.listWidth);
  EXPECT_EQ(laidOut->m_UI_DragonListPanel->sizeDelta.y, 1210.0f);
  const engine::Vector3 formation = laidOut->m_Formation->gameObject()->transform().localPosition();
  EXPECT_EQ(formation.x, c.formationX);
  EXPECT_EQ(formation.y, 20.0f);
  // Where the formation frame is moved to x 250 its z becomes 0 as well; elsewhere the 30 set
  // above stays. The y of 20 is kept in every case.
  EXPECT_EQ(formation.z, c.formationX == 250.0f ? 0.0f : 30.0f);
  EXPECT_EQ(laidOut->m_VSText->gameObject()->transform().localPosition().x, c.vsX);
}

INSTANTIATE_TEST_SUITE_P(Table, CampaignLayout,
                         ::testing::Values(LayoutCase{"Wide", 1800, 720, 10, 1},
                                           LayoutCase{"SixteenByTen", 1600, 720, 250, 1},
                                           LayoutCase{"ThreeByTwo", 1500, 490, 10, 700},
                                           LayoutCase{"JustBelowThreeByTwo", 1499, 490, 10, 640}),
                         testing_support::CaseName());

// ---- the fight button ----

TEST_F(CampaignTest, TheFightButtonIsUsableWithOneToFiveDragonsPlaced) {
  // The last row goes back from six dragons to three, so the button must also recover after being
  // disabled.
  const std::pair<int, bool> rows[] = {{0, false}, {1, true}, {5, true}, {6, false}, {3, true}};
  for (const auto& [dragons, usable] : rows) {
    SCOPED_TRACE(dragons);
    PlaceDragons(dragons);
    EXPECT_EQ(screen->m_fightButton->interactable, usable);
  }
  PlaceDragons(2);
  // Emptying the list directly raises no event, so the button still reflects two dragons until
  // Show counts again.
  holder->battleFormation->BattlePos.ListOfDragonPos.clear();
  screen->Show();
  EXPECT_FALSE(screen->m_fightButton->interactable) << "showing counts again";
}

TEST_F(CampaignTest, ADestroyedScreenNoLongerListensToTheFormationGrid) {
  // The event is static and outlives the screen. The count is compared with its earlier value, not
  // with zero, because other objects may listen too.
  const int listening = UI_TeamFormation::OnSelectingFinished.listenerCount();
  engine::Destroy(screen->gameObject());
  Step();
  EXPECT_EQ(UI_TeamFormation::OnSelectingFinished.listenerCount(), listening - 1);
  PlaceDragons(1);  // nothing left to reach
}

// ---- the fight ----

enum class Refused { None, Save, Start };

struct FightCase {
  const char* name;
  int stamina;
  Refused refused;
  const char* calls;  // the save and start calls, in order
  bool battleLoads;
  const char* box;  // "title|text" or ""
};
QV_PRINT_CASE(FightCase, c.name)

class CampaignFight : public CampaignTest, public ::testing::WithParamInterface<FightCase> {};

// A fight runs through the stamina check, the formation save, the battle start and the scene load,
// and each step depends on the one before. The cases stop the chain at different points and check
// which calls went out and what the player sees.
TEST_P(CampaignFight, SavesStartsAndLoadsTheBattleOnlyWhenEveryStepHolds) {
  const FightCase& c = GetParam();
  HeroManager::Instance()->PlayerHero().Stamina = c.stamina;
  if (c.refused == Refused::Save) Refuse("update_formation_of_user", "busy");
  if (c.refused == Refused::Start) Refuse("start_battle", "no such stage");
  holder->currentMap = 3;
  holder->currentStage = 10;
  holder->currentChapter = 4;  // the level id's chapter is 1 whatever this holds
  // This static index must appear as teamIndex in the start request. The fixture's savedTeam holds
  // the earlier value, so the change does not have to be undone here.
  UI_TeamFormation::currentTeamIndex = 2;
  screen->Show();
  screen->ShowMiniMap(3);
  ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 5.0));
  // Set a second time because drawing the map preselects a stage: the reply has three starred
  // stages, so the drawing chose stage 4. Without this line the level id would end in ST4 instead
  // of ST10.
  holder->currentStage = 10;
  PlaceDragons(3);
  int formationSignals = 0;
  const engine::ListenerId signal = LobbyLevelSelect::FormationSucessful.AddListener([&] {
    ++formationSignals;
    EXPECT_EQ(battleLoads, 0) << "raised before the scene load";
  });
  const std::size_t before = RpcIds().size();

  ASSERT_TRUE(screen->m_fightButton->Press());
  EXPECT_TRUE(OverlayShown() || !Box().empty());
  // A started battle loads "Battle", which replaces every object of this scene: what the
  // screen shows is read before the load.
  ASSERT_TRUE(RunUntil([&] { return formationSignals > 0 || !screen->IsLaunching(); }, 5.0));
  // The listener captures locals by reference and the event is static, so it has to be removed
  // before this test body returns.
  LobbyLevelSelect::FormationSucessful.RemoveListener(signal);
  EXPECT_EQ(CallsFrom(before, {"update_formation_of_user", "start_battle"}), c.calls);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Box(), c.box);
  if (c.battleLoads) {
    EXPECT_EQ(LastPayload("start_battle"), R"({"level_id":"WC1_M3_ST10","teamIndex":2,"battleMode":"PVE"})");
    ASSERT_TRUE(RunUntil([&] { return battleLoads > 0; }, 2.0));
  } else {
    // Longer than the 0.4 s wait before a load, so a battle wrongly started after a refusal would
    // be counted below.
    RunFor(0.5);
    EXPECT_TRUE(screen->m_content->activeSelf()) << "the player stays on the campaign screen";
    EXPECT_TRUE(Active(Mini()));
  }
  EXPECT_EQ(battleLoads, c.battleLoads ? 1 : 0);
  EXPECT_EQ(formationSignals, c.battleLoads ? 1 : 0);
}

// Five stamina is enough and four is not, and the latter stops before any server call. A refused
// save never reaches start_battle; a refused start comes after the save has already been made.
INSTANTIATE_TEST_SUITE_P(
    Table, CampaignFight,
    ::testing::Values(
        FightCase{"FiveStamina", 5, Refused::None, "update_formation_of_user,start_battle", true, ""},
        FightCase{"FourStamina", 4, Refused::None, "", false, "Not Enough Stamina|Not Enough Stamina"},
        FightCase{"SaveRefused", 20, Refused::Save, "update_formation_of_user", false,
                  "Notice|Can't connect to the server!"},
        FightCase{"StartRefused", 20, Refused::Start, "update_formation_of_user,start_battle", false,
                  "Notice|Can't connect to the server!"}),
    testing_support::CaseName());

TEST_F(CampaignTest, TheBattleLoadsFourTenthsOfASecondAfterTheStartAndASecondPressDoesNothing) {
  HeroManager::Instance()->PlayerHero().Stamina = 20;
  screen->Show();
  screen->ShowMiniMap(2);
  ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 5.0));
  PlaceDragons(1);
  // The scripted battle reply says IsWin true, so starting from false turns this field into the
  // sign that the reply has arrived and the wait has begun.
  holder->Battle->Result.IsWin = false;

  ASSERT_TRUE(screen->m_fightButton->Press());
  // Press succeeds again because the button is not disabled during a launch. The screen itself has
  // to refuse the second fight, which the direct OpenBattleScene call below tests without the
  // button.
  EXPECT_TRUE(screen->m_fightButton->Press()) << "the button stays usable";
  ASSERT_TRUE(RunUntil([&] { return holder->Battle->Result.IsWin; }, 5.0));
  EXPECT_TRUE(loading->m_content->activeSelf()) << "the loading screen covers the wait";
  screen->OpenBattleScene();  // during the wait
  // The two runs bracket the wait: nothing is loaded after 0.35 s, one battle after 0.45 s. The
  // further 0.5 s would reveal a second load queued by the extra attempts.
  RunFor(0.35);
  EXPECT_EQ(battleLoads, 0);
  RunFor(0.1);
  EXPECT_EQ(battleLoads, 1);
  RunFor(0.5);
  EXPECT_EQ(battleLoads, 1);
  EXPECT_EQ(CallsOf("start_battle"), 1);
  EXPECT_EQ(CallsOf("update_formation_of_user"), 1);
  EXPECT_TRUE(LogContains("LobbyLevelSelect: a fight is already being started"));
}

// ---- the scene flow ----

TEST_F(CampaignTest, TheSceneFlowsCampaignCallsReachTheScreen) {
  LobbyScreens& lobby = SceneLoadManager::Lobby();
  lobby.ShowLevelSelect();
  EXPECT_TRUE(screen->m_content->activeSelf());
  lobby.ShowMiniMap(2);
  EXPECT_TRUE(Active(Mini()));
  ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 5.0));

  // One below the needed stamina, so the call is seen to reach the screen through its message box,
  // while no battle load replaces the scene before the Hide check.
  HeroManager::Instance()->PlayerHero().Stamina = 4;
  lobby.StartOpenBattleScene();
  ASSERT_TRUE(RunUntil([&] { return !screen->IsLaunching(); }, 5.0));
  EXPECT_EQ(Box(), "Not Enough Stamina|Not Enough Stamina");

  lobby.Hide(LobbyScreen::LobbyLevelSelect);
  EXPECT_FALSE(screen->m_content->activeSelf());
  EXPECT_FALSE(Active(Mini()));
}

}  // namespace
