// The scene flow's calls on the home scene's real panels: each call reaches the panel of the
// scene loaded at that moment, a scene without the panel only logs, and the login-status
// event the scene flow subscribed to once still hears the sign-in panel of a reloaded scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/Login.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "lobby/LobbyScreensInScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/Scenes.h"
#include "scenes/panels/LoginPanelBuilder.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;

// A home scene with the sign-in panel under its registry (no hub), and the scene flow.
class LobbyScreensInSceneTest : public testing_support::EngineTest {
 protected:
  LobbyScreensInSceneTest() {
    scenes::RegisterAll(engine());
    engine().RegisterScene("Game", [](engine::Scene&) {
      auto* canvas = GameObject::Create("Canvas");
      Login* login = scenes::BuildLoginPanel(canvas);
      LobbyScreensInScene::ForwardLoginStatus(*login);
      canvas->AddComponent<UIHandler>();
      LobbyScreensInScene::Install();
      GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
    });
    engine().LoadScene("Game");
    Step();
    Step();
  }
  ~LobbyScreensInSceneTest() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  static Login* CurrentLogin() { return UIHandler::Instance()->GetUI<Login>(); }
  static LobbyScreens& Lobby() { return SceneLoadManager::Lobby(); }

  void Reload() {
    engine().LoadScene("Game");
    Step();
    Step();
  }
};

TEST_F(LobbyScreensInSceneTest, TheSignInCallsReachTheCurrentScenesPanel) {
  Reload();  // the calls go to the new panel, not to the first scene's
  Login* login = CurrentLogin();
  ASSERT_NE(login, nullptr);

  Lobby().DisableLoginButton();
  EXPECT_FALSE(login->m_homepageButton->interactable);
  EXPECT_FALSE(login->m_marketplaceButton->interactable);

  login->Hide();
  Lobby().ShowLogin();
  EXPECT_TRUE(login->gameObject()->activeSelf());

  Lobby().StartCheckLogin();
  EXPECT_TRUE(LogContains("AccessAccountWeb Check Login"));
  EXPECT_TRUE(LogContains("Check Login: no session"));
}

TEST_F(LobbyScreensInSceneTest, InstallingAgainKeepsTheOneInstance) {
  LobbyScreens* installed = &Lobby();
  ASSERT_NE(dynamic_cast<LobbyScreensInScene*>(installed), nullptr);
  Reload();
  EXPECT_EQ(&Lobby(), installed);
}

TEST_F(LobbyScreensInSceneTest, TheScreensNotInTheSceneOnlyLog) {
  struct Case {
    const char* call;
    std::function<void(LobbyScreens&)> run;
    const char* line;
  };
  const Case cases[] = {
      {"ShowMainMenu", [](LobbyScreens& s) { s.ShowMainMenu(); },
       "LobbyScreens: no LobbyMainMenu panel in the scene"},
      {"HideMainMenu", [](LobbyScreens& s) { s.HideMainMenu(); },
       "LobbyScreens: no LobbyMainMenu panel in the scene"},
      {"StartSyncData", [](LobbyScreens& s) { s.StartSyncData(); },
       "LobbyScreens: no LobbyMainMenu panel in the scene"},
      {"ShowLevelSelect", [](LobbyScreens& s) { s.ShowLevelSelect(); },
       "LobbyScreens: no LobbyLevelSelect panel in the scene"},
      {"ShowMiniMap", [](LobbyScreens& s) { s.ShowMiniMap(2); },
       "LobbyScreens: no LobbyLevelSelect panel in the scene"},
      {"StartShowArena", [](LobbyScreens& s) { s.StartShowArena(); },
       "LobbyScreens: no LobbyArena panel in the scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    const std::size_t before = logLines().size();
    c.run(Lobby());
    ASSERT_GT(logLines().size(), before);
    EXPECT_TRUE(LogContains(c.line));
  }

  // Without a registry at all (a battle scene) the sign-in calls only log too.
  engine().RegisterScene("Battle", [](engine::Scene&) {});
  engine().LoadScene("Battle");
  Step();
  ASSERT_FALSE(UIHandler::Active());
  Lobby().DisableLoginButton();
  Lobby().StartCheckLogin();
  Lobby().ShowLogin();
  Lobby().Hide(LobbyScreen::LobbyArena);
  EXPECT_TRUE(LogContains("LobbyScreens: no Login panel in the scene"));
  EXPECT_FALSE(LogContains("Check Login"));
}

TEST_F(LobbyScreensInSceneTest, AReloadedSignInPanelsStatusReachesTheSceneFlow) {
  Reload();
  Reload();  // the scene flow survived both loads and subscribed once
  CurrentLogin()->onLoginStatus.Invoke(false);
  EXPECT_TRUE(LogContains("OnLoginStatus = False"));
  CurrentLogin()->onLoginStatus.Invoke(true);
  EXPECT_TRUE(LogContains("OnLoginStatus = True"));
  EXPECT_TRUE(LogContains("LobbyScreens: no LobbyMainMenu panel in the scene")) << "true shows the hub";
}

}  // namespace
