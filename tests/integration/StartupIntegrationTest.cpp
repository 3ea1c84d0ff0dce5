#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BackendChoice.h"
#include "app/GameStart.h"
#include "app/ScreenPrinter.h"
#include "backend/BackendConnection.h"
#include "frame/Constant.h"
#include "frame/startup/LoadManager.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tools/devserver/DevServer.h"

namespace {

// The app's start-up against the embedded dev server: the logo, the first-start bar counting
// while the templates load, the overlay gone once they are in, and the version check.
class StartupIntegration : public testing_support::NetworkTest {
 protected:
  StartupIntegration() : server(app::StartEmbeddedBackend()) { app::StartGame(engine()); }
  std::string Screen() { return app::RenderScreen(engine()); }
  static bool Has(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }

  testing_support::SavedEndpoints saved;
  std::unique_ptr<devserver::DevServer> server;
};

TEST_F(StartupIntegration, RunsThroughLogoFirstStartBarDownloadsAndVersionCheck) {
  Step();  // "Game" activates; the loader shows the overlay with the bar and starts the downloads
  EXPECT_TRUE(LogContains("Attribution event: downloadapp"));
  std::string screen = Screen();
  EXPECT_TRUE(Has(screen, "LOADING 0%")) << screen;
  EXPECT_FALSE(Has(screen, "QUORVANE")) << "the logo starts transparent\n" << screen;

  RunFor(1.0);
  screen = Screen();
  EXPECT_TRUE(Has(screen, "QUORVANE")) << screen;
  EXPECT_TRUE(Has(screen, "busy_spinner")) << screen;
  EXPECT_FALSE(Has(screen, "LOADING 0%")) << "the bar counts\n" << screen;
  EXPECT_FALSE(LogContains("first_open_completed_download"));

  // The version check goes 1 s after the first frame and answers over real sockets.
  ASSERT_TRUE(PumpUntil([&] { return LogContains("GetGameVersion: "); })) << Screen();
  EXPECT_TRUE(LogContains("\"android\":\"1.0.0\""));
  EXPECT_FALSE(LogContains("Uncaught error"));

  RunFor(2.5);  // the downloads take 3 s of frames in all; the logo is done after 2.5 s
  screen = Screen();
  EXPECT_FALSE(Has(screen, "QUORVANE")) << screen;
  EXPECT_TRUE(LogContains("Analytics event: first_open_start_download"));
  EXPECT_TRUE(LogContains("Analytics event: first_open_completed_download"));
  EXPECT_FALSE(Has(screen, "busy_spinner")) << screen;
  EXPECT_EQ(LoadManager::Instance()->CountFailed(), 0);
  RunFor(1.0);
  screen = Screen();
  EXPECT_FALSE(Has(screen, "LOADING")) << "the bar completed and hid\n" << screen;
}

}  // namespace
