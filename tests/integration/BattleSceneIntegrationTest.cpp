// The way into scene "Battle" and back against the embedded dev server: after the guest
// sign-in, the campaign battle's reply ("start_battle") is stored, the scene flow loads
// "Battle", the front end's screen shows the battle overlay after the versus intro, the director
// plays the stored turns to the result panel, and the route home loads "Game" again at normal
// speed even from a paused battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BackendChoice.h"
#include "app/CommandInterpreter.h"
#include "app/GameStart.h"
#include "app/ScreenPrinter.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/director/BattleTeamManager.h"
#include "battle/units/Dragon.h"
#include "battle/units/Monster.h"
#include "battle/ui/BattleTeamUI.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_Map.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {

class BattleSceneIntegration : public testing_support::NetworkTest {
 protected:
  BattleSceneIntegration() : server(app::StartEmbeddedBackend()) { app::StartGame(engine()); }
  ~BattleSceneIntegration() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  std::string Screen() { return app::RenderScreen(engine()); }
  static bool Has(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }
  template <class T>
  static T* Panel() {
    return UIHandler::Active() ? UIHandler::Instance()->GetUI<T>() : nullptr;
  }
  std::string DebugLog() {
    std::string out;
    for (const auto& line : logLines()) out += line.text + "\n";
    return out;
  }
  std::string SceneName() { return engine().activeScene().name(); }

  // Signs in as a guest and waits for the hub, as tools/scripts/guest-sign-in.txt does.
  void SignInToTheHub() {
    RunFor(4.0);
    app::CommandInterpreter interpreter(engine());
    ASSERT_TRUE(interpreter.Execute("tap Login/Frame/LoginContent/GuestButton").output.empty());
    ASSERT_TRUE(PumpUntil([&] {
      LobbyMainMenu* hub = Panel<LobbyMainMenu>();
      return hub != nullptr && hub->IsShown();
    })) << Screen();
    // The hub's sync chain answers in real time; the battle's banner shows the hero it fetched.
    ASSERT_TRUE(PumpUntil([] { return HeroManager::Instance()->PlayerHero().Level > 0; }));
  }

  // The stage and the team, as the campaign's stage screen and team selection leave them: the
  // stage record of the dev server and the two dragons its stored battle names on "1" and "4".
  void SelectTheStageAndTheTeam() {
    engine::Task<bool> stage = BackendConnection::Instance()->FetchStageInfo(1, 10);
    ASSERT_TRUE(Finish(stage));
    ASSERT_TRUE(stage.Result());
    auto& placed = GameDataManager::Instance()->battleFormation->BattlePos.ListOfDragonPos;
    placed.push_back({"d-1001", "1"});
    placed.push_back({"d-1002", "4"});
  }

  // Stores the campaign battle's reply and loads "Battle" through the scene flow.
  void EnterTheBattle() {
    engine::Task<bool> start = BackendConnection::Instance()->FetchDataBattle(1, 1, 10);
    ASSERT_TRUE(Finish(start));
    ASSERT_TRUE(start.Result());
    ASSERT_FALSE(GameDataManager::Instance()->Battle->ListOfBattleTurn.empty());
    SceneLoadManager::Instance()->LoadSceneBattle();
    ASSERT_TRUE(PumpUntil([&] { return Panel<BattleTeamUI>() != nullptr; })) << Screen();
  }

  testing_support::SavedEndpoints saved;
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(BattleSceneIntegration, TheBattleShowsItsOverlayAfterTheIntroAndTheRouteHomeRunsAtNormalSpeed) {
  SignInToTheHub();
  EnterTheBattle();
  EXPECT_EQ(SceneName(), "Battle");
  RunFor(1.2);  // the versus parts open after 1 s
  const std::string intro = Screen();
  EXPECT_TRUE(Has(intro, "== Battle ==")) << intro;
  EXPECT_TRUE(Has(intro, "vs_icon")) << intro;
  EXPECT_FALSE(Has(intro, "SKIP")) << "no button during the intro\n" << intro;

  RunFor(BattleTeamUI::kIntroSeconds - 1.2 + 0.05);
  const std::string overlay = Screen();
  EXPECT_FALSE(Has(overlay, "vs_icon")) << overlay;
  for (const char* part :
       {"SPEED", "PAUSE", "SKIP", "HeroName  \"Dark Elf\"", "HeroLevel  \"7\"", "StageName"}) {
    EXPECT_TRUE(Has(overlay, part)) << part << "\n" << overlay;
  }
  EXPECT_FALSE(Has(overlay, "LOADING")) << "the battle's loading screen stays hidden\n" << overlay;

  // Paused, then home: the home scene comes back at normal speed.
  app::CommandInterpreter interpreter(engine());
  ASSERT_TRUE(interpreter.Execute("tap PauseButton").output.empty());
  ASSERT_TRUE(Panel<BattleTeamUI>()->IsPaused());
  engine::Time::SetTimeScale(0);  // what the director does on the pause event
  SceneLoadManager::Instance()->BackToHome();
  ASSERT_TRUE(PumpUntil([&] { return SceneName() == "Game" && Panel<LobbyMainMenu>() != nullptr; }));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Panel<BattleTeamUI>(), nullptr);
  RunFor(3.0);  // the logo, then the campaign route's steps
  auto* campaign = Panel<LobbyLevelSelect>();
  ASSERT_NE(campaign, nullptr);
  EXPECT_TRUE(campaign->m_miniMap->gameObject()->activeInHierarchy()) << "back on the mini map\n" << Screen();
  EXPECT_FALSE(LogContains("Uncaught error"));
}

TEST_F(BattleSceneIntegration, TheDirectorPlaysTheStoredTurnsToTheResultPanel) {
  SignInToTheHub();
  SelectTheStageAndTheTeam();
  EnterTheBattle();
  const std::size_t turns = GameDataManager::Instance()->Battle->ListOfBattleTurn.size();
  ASSERT_TRUE(PumpUntil([&] { return Panel<BattleTeamUI>()->IsResultShown(); }))
      << GameDataManager::Instance()->Battle->ListOfBattleTurn.size() << " turns left at "
      << engine::Time::unscaledTimeNs() / 1'000'000 << " ms\n" << DebugLog();
  EXPECT_TRUE(GameDataManager::Instance()->Battle->ListOfBattleTurn.empty());
  EXPECT_TRUE(LogContains("FightMelee"));
  EXPECT_TRUE(LogContains("DetectMyturn attackerID = d-1001"));
  EXPECT_GE(turns, 2u);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The field the director built: the team on its pivots, the stage's monsters on theirs.
  auto* director = engine::FindObjectOfType<BattleTeamManager>();
  ASSERT_NE(director, nullptr);
  engine::GameObject* ember = director->FindDragonWithID("d-1001");
  ASSERT_NE(ember, nullptr);
  ASSERT_NE(ember->GetComponent<Dragon>()->DragonBodyManager(), nullptr) << "the dragon took its rig";
  EXPECT_EQ(ember->GetComponent<Dragon>()->Pos(), "1");
  const engine::Vector3 at = ember->transform().position();
  const engine::Vector3 home = ember->GetComponent<Dragon>()->CachePivot()->transform().position();
  EXPECT_NEAR(at.x, home.x, 1e-4) << at.x << "," << at.y << " vs " << home.x << "," << home.y;
  EXPECT_NEAR(at.y, home.y, 1e-4);
  Monster* monster = director->m_listOfMonster[0]->GetComponent<Monster>();
  ASSERT_NE(monster->CreepBodyManager(), nullptr);
  EXPECT_EQ(monster->MonsterData().ID, "m-wc1-01");
  EXPECT_EQ(monster->CurrentHP(), 0) << "the last turn's skill kills it";
  EXPECT_FALSE(LogContains("Uncaught error"));
}

}  // namespace
