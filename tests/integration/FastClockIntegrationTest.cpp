// The guest sign-in on the fast clock against a dev server whose answers each take 200 ms of
// wall time: the start-up's version check, the sign-in and the hub's fetches are held for, so
// a second of game time after the tap still ends on the fixture player's hub. Run free, the
// clock would pass many seconds of game time while each answer is on its way.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/BackendChoice.h"
#include "app/CommandSource.h"
#include "app/FastClock.h"
#include "app/GameStart.h"
#include "app/TerminalFrontEnd.h"
#include "frame/Constant.h"
#include "frame/startup/SceneLoadManager.h"
#include "platform/engine/Application.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {

class FastClockIntegration : public testing_support::NetworkTest {
 protected:
  ~FastClockIntegration() override { SceneLoadManager::SetLobbyScreens(nullptr); }
  testing_support::SavedEndpoints saved;
};

TEST_F(FastClockIntegration, AnswersDelayedOnTheWallClockLandWithinASecondOfGameTime) {
  devserver::DevServer::Options options;
  options.serverKey = Constant::backend_serverKey_mainnet;
  options.signInUnknownDevices = true;
  options.faults = true;
  devserver::DevServer server(options);
  server.Start();
  app::PointEndpointBlocksAt({"http", options.host, server.port()}, options.serverKey);
  for (const char* function :
       {"auth/device", "get_lastest_version", "get_user_dragons", "get_user_info", "get_user_heros"}) {
    server.SetFault(function, devserver::Fault::Delay(200));
  }
  app::StartGame(engine());

  std::ostringstream out;
  app::FastClock clock(engine());
  app::TerminalFrontEnd frontEnd(
      engine(),
      std::make_unique<app::ScriptSource>(std::deque<std::string>{
          "wait 4", "tap Login/Frame/LoginContent/GuestButton", "wait 1", "screen", "quit"}),
      out, [&] {
        clock.Tick();
        if (engine().unscaledTimeNs() > engine::SecondsToNs(60)) engine::Application::Quit();
      });
  EXPECT_EQ(frontEnd.Run(), 0);

  const std::string written = out.str();
  const std::string lastScreen = written.substr(written.rfind("== "));
  for (const char* shown : {"HeroAvatarDarkElf", "Stamina  \"37\"", "Tokens  \"12\"", "MailBadge"}) {
    EXPECT_NE(lastScreen.find(shown), std::string::npos) << shown << " missing from\n" << lastScreen;
  }
  EXPECT_EQ(lastScreen.find("PLAY AS GUEST"), std::string::npos) << lastScreen;
  EXPECT_TRUE(LogContains("devserver: POST /v1/rpc/get_user_heros 200"));
}

}  // namespace
