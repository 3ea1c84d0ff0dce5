// The first screens of the app against the embedded dev server: the start-up ends on the
// sign-in panel, the guest button of tools/scripts/guest-sign-in.txt leads to the hub filled
// with the fixture player's hero, stamina, tokens and mail badge, and a return to the home
// scene re-checks the session and brings the new scene's hub back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/Login.h"
#include "app/BackendChoice.h"
#include "app/CommandInterpreter.h"
#include "app/CommandSource.h"
#include "app/GameStart.h"
#include "app/ScreenPrinter.h"
#include "frame/Constant.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/UI_HUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {

// The script the README names, beside the dev server's fixtures in the source tree.
std::filesystem::path GuestSignInScript() {
  return std::filesystem::path(QV_DEVSERVER_FIXTURES).parent_path().parent_path() / "scripts" /
         "guest-sign-in.txt";
}

std::string Text(const engine::Ref<ui::Text>& label) {
  return label ? label->text : "<no label>";
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

class FirstScreensIntegration : public testing_support::NetworkTest {
 protected:
  FirstScreensIntegration() : server(app::StartEmbeddedBackend()) { app::StartGame(engine()); }
  ~FirstScreensIntegration() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  std::string Screen() { return app::RenderScreen(engine()); }
  static bool Has(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }

  // The current scene's panel of type T.
  template <class T>
  T* Panel() {
    return UIHandler::Active() ? UIHandler::Instance()->GetUI<T>() : nullptr;
  }

  // The hub shown and its sync chain through: the top bar holds the fixture player's draw
  // tokens and the busy overlay is down.
  bool HubSynced() {
    LobbyMainMenu* hub = Panel<LobbyMainMenu>();
    UI_HUD* hud = Panel<UI_HUD>();
    UI_Progressing* overlay = Panel<UI_Progressing>();
    return hub != nullptr && hub->IsShown() && hud != nullptr && Text(hud->m_tokenText) == "12" &&
           overlay != nullptr && !Shown(overlay->content) && Shown(hub->m_mailNotifyOutside);
  }

  // The fixture player (tools/devserver/fixtures): "ember_rider", a level 7 Dark Elf hero with
  // 340 of the 800 experience of level 7, 37 stamina, 12 draw tokens, 340 vyre and an unread
  // welcome mail.
  void ExpectFixturePlayersHub() {
    LobbyMainMenu* hub = Panel<LobbyMainMenu>();
    UI_HUD* hud = Panel<UI_HUD>();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hub->IsShown());
    EXPECT_EQ(Text(hub->m_heroNameText), "ember_rider");
    EXPECT_EQ(Text(hub->m_levelValueText), "7");
    EXPECT_EQ(Text(hub->m_currentEXPText), "340") << "progress within level 7";
    EXPECT_EQ(Text(hub->m_totalEXPText), "800");
    ASSERT_TRUE(hub->m_heroImage);
    EXPECT_EQ(hub->m_heroImage->sprite.name, "HeroAvatarDarkElf");
    EXPECT_TRUE(Shown(hub->m_heroAvatar)) << "a player with a hero";
    EXPECT_FALSE(Shown(hub->m_recuitCharacterButton->gameObject())) << "no recruit button with a hero";
    EXPECT_EQ(Text(hud->m_staminaText), "37");
    EXPECT_EQ(Text(hud->m_totalStaminaText), "50");
    EXPECT_EQ(Text(hud->m_tokenText), "12");
    EXPECT_EQ(Text(hud->m_tokenVyreText), "340");
    EXPECT_TRUE(Shown(hud->m_staminaBar));
    EXPECT_TRUE(Shown(hub->m_mailNotifyOutside)) << "the unread welcome mail";
    Login* login = Panel<Login>();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->gameObject()->activeSelf());
    EXPECT_FALSE(LogContains("Uncaught error"));
  }

  testing_support::SavedEndpoints saved;
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(FirstScreensIntegration, TheGuestScriptShowsTheSignInPanelThenTheFixturePlayersHub) {
  std::string error;
  std::unique_ptr<app::ScriptSource> script = app::ScriptSource::Open(GuestSignInScript(), error);
  ASSERT_NE(script, nullptr) << error;

  // Runs the script as the front end does, on the virtual clock; the screen after the tap is
  // taken once the sign-in and the sync chain have had their answers over the sockets.
  app::CommandInterpreter interpreter(engine());
  std::vector<std::string> screens;
  bool tapped = false;
  bool quit = false;
  Step();
  while (!quit && !script->finished()) {
    const std::optional<std::string> line = script->Next();
    if (!line) continue;
    const app::CommandResult result = interpreter.Execute(*line);
    for (const std::string& output : result.output) ADD_FAILURE() << *line << ": " << output;
    if (line->starts_with("tap")) tapped = true;
    if (result.waitSeconds > 0) RunFor(result.waitSeconds);
    if (result.printScreen) {
      if (tapped) {
        EXPECT_TRUE(PumpUntil([&] { return HubSynced(); })) << Screen();
      }
      screens.push_back(Screen());
    }
    quit = result.quit;
    Step();
  }
  EXPECT_TRUE(quit) << "the script ends with quit";
  ASSERT_EQ(screens.size(), 2u);

  const std::string& signIn = screens[0];
  EXPECT_TRUE(Has(signIn, "PLAY AS GUEST")) << signIn;
  EXPECT_TRUE(Has(signIn, "LOGIN")) << signIn;
  EXPECT_FALSE(Has(signIn, "QUORVANE")) << "the logo is done\n" << signIn;
  EXPECT_FALSE(Has(signIn, "lobby_background")) << "no hub before the sign-in\n" << signIn;
  EXPECT_FALSE(Has(signIn, "icon_draw_token")) << "no top bar before the sign-in\n" << signIn;

  const std::string& hub = screens[1];
  EXPECT_FALSE(Has(hub, "PLAY AS GUEST")) << hub;
  EXPECT_TRUE(Has(hub, "HeroAvatarDarkElf")) << hub;
  EXPECT_TRUE(Has(hub, "\"ember_rider\"")) << hub;
  EXPECT_TRUE(Has(hub, "Stamina  \"37\"")) << hub;
  EXPECT_TRUE(Has(hub, "Tokens  \"12\"")) << hub;
  EXPECT_TRUE(Has(hub, "Vyre  \"340\"")) << hub;
  EXPECT_TRUE(Has(hub, "MailBadge  image badge_red_dot")) << hub;
  ExpectFixturePlayersHub();
}

TEST_F(FirstScreensIntegration, AReturnToTheHomeSceneRechecksTheSessionAndShowsTheNewHub) {
  RunFor(4.0);
  app::CommandInterpreter interpreter(engine());
  ASSERT_TRUE(interpreter.Execute("tap Login/Frame/LoginContent/GuestButton").output.empty());
  ASSERT_TRUE(PumpUntil([&] { return HubSynced(); })) << Screen();
  const UIHandler* firstRegistry = UIHandler::Instance();

  // The city's back button: "Game" again with new panels; after the logo the session check
  // finds the session valid and hands over to the new hub.
  SceneLoadManager::Instance()->BackToHomeFromBuilding();
  RunFor(1.0);
  ASSERT_TRUE(UIHandler::Active());
  EXPECT_NE(UIHandler::Instance(), firstRegistry) << "the reload brings a new registry";
  Login* login = Panel<Login>();
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(login->m_homepageButton);
  EXPECT_FALSE(login->m_homepageButton->interactable) << "the route disables the login buttons";
  EXPECT_FALSE(Panel<LobbyMainMenu>()->IsShown()) << "the route waits for the logo";

  RunFor(2.0);
  EXPECT_TRUE(LogContains("AccessAccountWeb Check Login"));
  ASSERT_TRUE(PumpUntil([&] { return HubSynced(); })) << Screen();
  ExpectFixturePlayersHub();
  EXPECT_TRUE(login->IsAlreadyLogin());
}

}  // namespace
