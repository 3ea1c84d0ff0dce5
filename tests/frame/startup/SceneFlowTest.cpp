/*
 * Plays the routes between the home, login and battle screens in a simulated engine, together with
 * the box raised when the connection drops and the recovery when a server task answers false. The
 * fixture registers a home scene and a recording lobby, so a route shows up as an ordered list of
 * calls plus a count of home-scene loads. The offline and recovery fixtures build on the same
 * scene, because OK in either box starts one of these routes. Loading the home scene again
 * replaces its panels, so the accessors look them up at each use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/LoadLogo.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/services/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingLobby.h"

namespace {
using engine::GameObject;
using testing_support::Calls;
using testing_support::RecordingLobby;

// A home scene "Game" with its registry, logo and busy overlay (shown, as around a server
// call), the scene flow, the offline guard and the game-data holder; the lobby is recorded.
class SceneFlow : public testing_support::EngineTest {
 protected:
  SceneFlow() {
    // Registered before the home scene loads, so the message box can be built whenever a flow asks
    // for one.
    engine::Resources::Register("UI/MessageBox", scenes::BuildMessageBoxTemplate);
    lobby = std::make_shared<RecordingLobby>(calls);
    SceneLoadManager::SetLobbyScreens(lobby);
    // This builder runs again at each load of "Game", which makes gameLoads the number of
    // home-scene loads and gives each load a fresh logo, overlay and registry.
    engine().RegisterScene("Game", [this](engine::Scene&) {
      ++gameLoads;
      auto* canvas = GameObject::Create("Canvas");
      auto* logoObject = GameObject::Create("LoadLogo", canvas);
      auto* logo = logoObject->AddComponent<LoadLogo>();
      logo->m_content = GameObject::Create("Content", logoObject);
      auto* overlayObject = GameObject::Create("Progressing", canvas);
      auto* overlay = overlayObject->AddComponent<UI_Progressing>();
      overlay->content = GameObject::Create("Content", overlayObject);
      canvas->AddComponent<UIHandler>();
      GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
      GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
      GameObject::Create("InternetConnectivityCheck")->AddComponent<InternetConnectivityCheck>();
    });
    // The battle scene has no UIHandler, and a test uses that to tell that the home scene is gone.
    engine().RegisterScene("Battle", [](engine::Scene&) { GameObject::Create("Battle field"); });
    engine().LoadScene("Game");
    Step();
    RunFor(3);  // the first logo is done
    // Drops what the start-up recorded, so each test's list begins with its own route.
    calls.clear();
  }
  // The lobby is registered statically and would outlive the fixture, still writing into a
  // destroyed call list, if it were not withdrawn here.
  ~SceneFlow() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  static SceneLoadManager& Flow() { return *SceneLoadManager::Instance(); }
  static GameDataManager& Data() { return *GameDataManager::Instance(); }
  static LoadLogo* Logo() { return UIHandler::Instance()->GetUI<LoadLogo>(); }
  static MessageBox* Box() { return UIHandler::Instance()->messageBoxPanel(); }
  static bool OverlayShown() { return UIHandler::Instance()->GetUI<UI_Progressing>()->content->activeSelf(); }
  // Runs until the route has reached its last call.
  void RunUntilCalls(std::size_t count, double limit = 10) {
    // A failed ASSERT leaves only this helper, not the calling test, so the message prints the
    // calls made so far. The test is "at least count", so surplus calls are left for the caller's
    // comparison to catch.
    ASSERT_TRUE(RunUntil([&] { return calls.size() >= count; }, limit)) << ::testing::PrintToString(calls);
  }

  // Declared before the lobby that writes into it, so it is destroyed after the fixture's own
  // reference to that lobby.
  Calls calls;
  std::shared_ptr<RecordingLobby> lobby;
  int gameLoads = 0;
};

// One route and what it must do. The arena flag is set before the route starts, waitsForLogo tells
// whether the calls after the first one are held back until the new scene's logo is done, and
// steps is the complete list of calls in order.
struct RouteCase {
  const char* name;
  std::function<void(SceneLoadManager&)> start;
  bool arenaFlag;
  bool waitsForLogo;
  Calls steps;
};
QV_PRINT_CASE(RouteCase, c.name)

class SceneFlowRoutes : public SceneFlow, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(SceneFlowRoutes, ReloadTheHomeSceneThenRunTheirStepsInOrder) {
  const RouteCase& route = GetParam();
  Data().isInPvp = route.arenaFlag;
  // A recognisable map number: the campaign route must hand it on as "ShowMiniMap 7".
  Data().currentMap = 7;
  const int loadsBefore = gameLoads;
  route.start(Flow());
  RunUntil([&] { return gameLoads > loadsBefore; });
  ASSERT_EQ(gameLoads, loadsBefore + 1);
  // Taken after the load, because the route waits for the new scene's logo and the one shown
  // before the load is gone.
  LoadLogo* newLogo = Logo();
  ASSERT_NE(newLogo, nullptr);
  ASSERT_FALSE(newLogo->isLoadDone);

  RunUntilCalls(1);
  EXPECT_EQ(calls.front(), "Login.DisableLoginButton");
  // Replay does not wait, so its whole list is already there when the first call is seen.
  if (!route.waitsForLogo) {
    EXPECT_EQ(calls, route.steps) << "in the frame the load finished";
  }
  if (route.waitsForLogo) {
    // The logo is still up after 2.3 seconds, so only the first call has been made. It must then
    // finish within one more second, and the remaining calls follow.
    RunFor(2.3);
    EXPECT_EQ(calls.size(), 1u) << "waits while the new logo shows";
    RunUntil([&] { return newLogo->isLoadDone; }, 1);
  }
  RunUntilCalls(route.steps.size());
  // One more frame, so that a surplus call after the last expected step would show in the
  // comparison.
  Step();
  EXPECT_EQ(calls, route.steps);
  EXPECT_EQ(gameLoads, loadsBefore + 1);
}

// The calls of a refresh to the hub. Two routes contain them after their load, and RefreshToHome
// makes them with no load at all.
const Calls kRefreshToHome = {"LobbyCharacter.Hide", "LobbyFormationSetup.Hide", "LobbyLevelSelect.Hide",
                              "LobbyDragon.Hide",    "LobbyArena.Hide",          "LobbyMainMenu.Show"};
// Takes the first list by value, so joining never changes a shared constant such as
// kRefreshToHome.
Calls Then(Calls first, const Calls& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// BackToHome is listed twice with only the arena flag changed: it ends at the level select with
// map 7, or at the arena screen. BackToHomeFromBuilding checks the login before the refresh calls,
// BackToLogin after them.
INSTANTIATE_TEST_SUITE_P(
    Routes, SceneFlowRoutes,
    ::testing::Values(
        RouteCase{"BackToHomeCampaign",
                  [](SceneLoadManager& flow) { flow.BackToHome(); },
                  false,
                  true,
                  {"Login.DisableLoginButton", "Login.CheckLogin", "LobbyMainMenu.SyncData",
                   "LobbyMainMenu.Hide", "LobbyLevelSelect.Show", "LobbyLevelSelect.ShowMiniMap 7"}},
        RouteCase{"BackToHomeArena",
                  [](SceneLoadManager& flow) { flow.BackToHome(); },
                  true,
                  true,
                  {"Login.DisableLoginButton", "Login.CheckLogin", "LobbyMainMenu.SyncData",
                   "LobbyMainMenu.Hide", "LobbyArena.Show"}},
        RouteCase{"Replay",
                  [](SceneLoadManager& flow) { flow.Replay(); },
                  false,
                  false,
                  {"Login.DisableLoginButton", "LobbyMainMenu.SyncData", "LobbyMainMenu.Hide",
                   "LobbyLevelSelect.OpenBattleScene"}},
        RouteCase{"BackToHomeFromBuilding", [](SceneLoadManager& flow) { flow.BackToHomeFromBuilding(); },
                  false, true, Then({"Login.DisableLoginButton", "Login.CheckLogin"}, kRefreshToHome)},
        RouteCase{"BackToLogin", [](SceneLoadManager& flow) { flow.BackToLogin(); }, false, true,
                  Then(Then({"Login.DisableLoginButton"}, kRefreshToHome), {"Login.CheckLogin"})}),
    testing_support::CaseName());

// The flag changes back before any frame runs, yet the route still ends at the arena. The arena
// route has five calls and the campaign route six, so the extra Step would reveal a wrong turn.
TEST_F(SceneFlow, TheArenaFlagIsReadWhenTheReturnIsCalled) {
  Data().isInPvp = true;
  Flow().BackToHome();
  Data().isInPvp = false;
  RunUntilCalls(5);
  Step();
  EXPECT_EQ(calls.back(), "LobbyArena.Show");
}

TEST_F(SceneFlow, RefreshToHomeHidesTheScreensAndTheOverlayAndShowsTheHubWithoutALoad) {
  ASSERT_TRUE(OverlayShown());
  const int loadsBefore = gameLoads;
  Flow().RefreshToHome();
  // Compared without running a frame: the refresh makes all its calls before it returns.
  EXPECT_EQ(calls, kRefreshToHome);
  EXPECT_FALSE(OverlayShown());
  RunFor(0.2);
  EXPECT_EQ(gameLoads, loadsBefore);
}

// Unlike the refresh to home, this one hides the main menu too, and it shows the sign-in last.
TEST_F(SceneFlow, RefreshToLoginHidesTheLobbyAndShowsTheSignIn) {
  Flow().RefreshToLogin();
  EXPECT_EQ(calls, (Calls{"LobbyCharacter.Hide", "LobbyFormationSetup.Hide", "LobbyLevelSelect.Hide",
                          "LobbyDragon.Hide", "LobbyArena.Hide", "LobbyMainMenu.Hide", "Login.Show"}));
}

TEST_F(SceneFlow, LoadSceneBattleLoadsTheBattleAndNothingMore) {
  Flow().LoadSceneBattle();
  ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<UIHandler>() == nullptr; }, 1));
  // About as long as a logo is waited for elsewhere, so a late lobby call of the route would have
  // been recorded by now.
  RunFor(3);
  EXPECT_TRUE(calls.empty());
}

// Battles can be left paused at 0 or sped up at 4. Four routes at two scales make eight loads, and
// each must find the scale back at 1 in the frame its load is seen.
TEST_F(SceneFlow, EveryRouteHomeRunsTheHomeSceneAtNormalSpeed) {
  const std::pair<const char*, void (SceneLoadManager::*)()> routes[] = {
      {"BackToHome", &SceneLoadManager::BackToHome},
      {"Replay", &SceneLoadManager::Replay},
      {"BackToHomeFromBuilding", &SceneLoadManager::BackToHomeFromBuilding},
      {"BackToLogin", &SceneLoadManager::BackToLogin},
  };
  for (const auto& [name, route] : routes) {
    for (float leftAt : {0.0f, 4.0f}) {
      SCOPED_TRACE(std::string(name) + " left at time scale " + std::to_string(leftAt));
      engine::Time::SetTimeScale(leftAt);
      const int loadsBefore = gameLoads;
      (Flow().*route)();
      ASSERT_TRUE(RunUntil([&] { return gameLoads > loadsBefore; }, 2));
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
      RunFor(3);  // the route's end, before the next one
    }
  }
}

// The status is logged either way, but only true leads to a lobby call.
TEST_F(SceneFlow, TheLoginStatusEventIsLoggedAndTrueShowsTheHub) {
  lobby->loginStatus.Invoke(false);
  EXPECT_TRUE(LogContains("OnLoginStatus = False"));
  EXPECT_TRUE(calls.empty());
  lobby->loginStatus.Invoke(true);
  EXPECT_TRUE(LogContains("OnLoginStatus = True"));
  EXPECT_EQ(calls, (Calls{"LobbyMainMenu.Show"}));
}

// The second call neither replaces nor is swallowed by the first. Only the number of login checks
// is compared, since the calls of two running routes may interleave.
TEST_F(SceneFlow, TwoRoutesStartedTogetherBothRun) {
  Flow().BackToHomeFromBuilding();
  Flow().BackToHomeFromBuilding();
  RunFor(4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Login.CheckLogin"), 2);
}

// ---- the offline guard ----

class OfflineGuard : public SceneFlow {
 protected:
  // Changes only the simulated network state. The guard notices it when a frame runs, so tests
  // step before they look for the box.
  static void SetOnline(bool online) {
    services::Reachability::Current().Set(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable);
  }
  static InternetConnectivityCheck& Guard() { return *InternetConnectivityCheck::Instance(); }
};

TEST_F(OfflineGuard, ShowsTheBoxOnceWhileOfflineAndReportsTheFlag) {
  EXPECT_TRUE(Guard().getInternetStatus());
  SetOnline(false);
  Step();
  EXPECT_FALSE(Guard().getInternetStatus());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->titleText->text, "No Internet Connection");
  EXPECT_EQ(Box()->messageText->text, "Internet connection is lost. Please try again later!");
  EXPECT_EQ(Box()->OKText->text, "OK");
  // The reference turns null if its box is destroyed, so a guard that kept replacing the box would
  // fail the comparison below.
  engine::Ref<MessageBox> first(Box());
  RunFor(1);
  EXPECT_EQ(Box(), first.Get()) << "one box, not one a frame";
  SetOnline(true);
  Step();
  EXPECT_TRUE(Guard().getInternetStatus());
}

// The guard asks whether a box exists, not whether it is visible. Hiding the other flow's box is
// therefore not enough; it has to be destroyed before the guard shows its own.
TEST_F(OfflineGuard, WaitsWhileAnotherBoxExistsEvenHidden) {
  UIHandler::Instance()->ShowMessageBox("Notice", "another flow");
  SetOnline(false);
  RunFor(0.5);
  EXPECT_EQ(Box()->titleText->text, "Notice");
  Box()->Hide();
  RunFor(1);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->titleText->text, "Notice") << "a hidden box still counts";
  UIHandler::Instance()->DestroyMessageBox();
  Step();  // destroyed at the end of this frame
  Step();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->titleText->text, "No Internet Connection");
}

TEST_F(OfflineGuard, OkClearsTheArenaFlagRestoresTimeAndTakesTheOfflineRoute) {
  Data().isInPvp = true;
  engine::Time::SetTimeScale(0);  // a paused battle
  SetOnline(false);
  Step();
  ASSERT_NE(Box(), nullptr);
  // Back online before OK is pressed. Otherwise the guard would raise a new box and the check for
  // none would fail.
  SetOnline(true);
  const int loadsBefore = gameLoads;
  Box()->ok->onClick.Invoke();
  // The flag and the time scale are restored inside the click itself, before the next frame.
  EXPECT_FALSE(Data().isInPvp);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Step();
  EXPECT_EQ(Box(), nullptr);
  // Eight calls in all: disabling the login button, the six of the refresh, and the login check.
  RunUntilCalls(8, 5);
  EXPECT_EQ(gameLoads, loadsBefore + 1);
  EXPECT_EQ(calls, Then(Then({"Login.DisableLoginButton"}, kRefreshToHome), {"Login.CheckLogin"}));
}

TEST_F(OfflineGuard, OkWhileStillOfflineBringsTheBoxBackAndEachOkStartsARoute) {
  SetOnline(false);
  Step();
  const int loadsBefore = gameLoads;
  Box()->ok->onClick.Invoke();
  // The old box goes at the end of the first frame, and the guard finds none and shows a new one
  // in the second.
  Step();
  Step();
  ASSERT_NE(Box(), nullptr) << "back one frame later";
  EXPECT_EQ(Box()->titleText->text, "No Internet Connection");
  RunUntil([&] { return gameLoads > loadsBefore; });
  Step();
  ASSERT_NE(Box(), nullptr) << "the new scene's registry shows it again";
  Box()->ok->onClick.Invoke();
  RunFor(4);
  // The first OK's route made one load and the second OK's route another, so neither press was
  // dropped.
  EXPECT_EQ(gameLoads, loadsBefore + 2);
}

// ---- the data-changed recovery ----

engine::Task<bool> Answer(bool answer) {
  co_return answer;
}
engine::Task<bool> Throwing() {
  throw std::runtime_error("the call broke");
  // Never reached, but it makes this function a coroutine. Without it the exception would leave
  // the plain call, before RunTask was even entered, and the test would not exercise a failing
  // task.
  co_return true;
}

class DataChangedRecovery : public SceneFlow {
 protected:
  std::optional<bool> Run(engine::Task<bool> task) {
    auto* gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    // Stays empty if the task does not answer within a second, so a call that hangs is told apart
    // from one that answers false.
    std::optional<bool> answer;
    // Everything the coroutine needs is passed as a parameter and so kept in its frame. Captures
    // would belong to the temporary lambda, which is gone once this statement ends.
    engine::Spawn([](BackendConnection* connection, engine::Task<bool> inner,
                     std::optional<bool>* out) -> engine::Task<void> {
      *out = co_await connection->RunTask(std::move(inner));
    }(gateway, std::move(task), &answer));
    RunUntil([&] { return answer.has_value(); }, 1);
    return answer;
  }
};

// A true answer has no side effects: no box appears, and the overlay stays as the caller left it.
TEST_F(DataChangedRecovery, ATrueAnswerPassesThrough) {
  EXPECT_EQ(Run(Answer(true)), std::optional<bool>(true));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(OverlayShown());
}

TEST_F(DataChangedRecovery, AFalseAnswerHidesTheOverlayAndOkReturnsToTheHub) {
  Data().isInPvp = true;
  // The caller gets its false while the box is still open, so RunTask does not wait for OK.
  EXPECT_EQ(Run(Answer(false)), std::optional<bool>(false));
  EXPECT_FALSE(OverlayShown());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->titleText->text, "Data Changed");
  EXPECT_EQ(Box()->messageText->text, "Your data has changed, game will be refresh!");
  EXPECT_TRUE(calls.empty()) << "nothing before OK";
  // Stands for a paused battle, to show that OK sets the time running again.
  engine::Time::SetTimeScale(0);
  Box()->ok->onClick.Invoke();
  EXPECT_FALSE(Data().isInPvp);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The refresh runs within the click, with no frame and no scene load in between.
  EXPECT_EQ(calls, kRefreshToHome);
}

// A broken call is not treated as changed data: the exception passes through RunTask and no box is
// shown. The coroutine is written out here because the one in Run does not catch.
TEST_F(DataChangedRecovery, AnErrorOfTheTaskReachesTheCaller) {
  auto* gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
  std::string error;
  engine::Spawn([](BackendConnection* connection, std::string* out) -> engine::Task<void> {
    try {
      co_await connection->RunTask(Throwing());
    } catch (const std::runtime_error& e) {
      *out = e.what();
    }
  }(gateway, &error));
  RunFor(0.1);
  EXPECT_EQ(error, "the call broke");
  EXPECT_EQ(Box(), nullptr);
}

}  // namespace
