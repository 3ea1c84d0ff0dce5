// quorvane: the game client in a terminal.
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BackendChoice.h"
#include "app/CommandLine.h"
#include "app/EscapeControls.h"
#include "app/FastClock.h"
#include "app/GameStart.h"
#include "app/SocialSignInChoice.h"
#include "app/TerminalFrontEnd.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Settings.h"
#include "frame/Constant.h"
#include "platform/services/Reachability.h"
#include "tools/devserver/DevServer.h"

namespace {

// A log line as the terminal may show it (the game logs server texts and players' names).
void WriteLine(std::FILE* stream, std::string_view line) {
  const std::string shown = app::EscapeControls(line);
  std::fprintf(stream, "%s\n", shown.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "quorvane: " << app::EscapeControls(parsed.error) << "\n\n" << app::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::UsageText();
    return 0;
  }

  if (parsed.options.devScene) {
    const std::string error = app::DevSceneError(*parsed.options.devScene);
    if (!error.empty()) {
      std::cerr << "quorvane: " << app::EscapeControls(error) << '\n';
      return 2;
    }
  }

  std::unique_ptr<app::CommandSource> source;
  if (parsed.options.script) {
    std::string error;
    source = app::ScriptSource::Open(*parsed.options.script, error);
    if (!source) {
      std::cerr << "quorvane: " << app::EscapeControls(error) << '\n';
      return 2;
    }
  } else {
    source = std::make_unique<app::StdinSource>();
  }

  engine::Engine engine;
  // Real time for a person at the terminal; the fast clock for scripts that wait minutes.
  std::optional<app::FastClock> fastClock;
  if (parsed.options.fast) fastClock.emplace(engine);
  // Under --fast the device's calendar clock and the embedded server's run on game time too,
  // so that the end of an upgrade the server took comes in a script's wait.
  std::function<std::chrono::system_clock::time_point()> calendar;
  if (fastClock) {
    calendar = [&fastClock] { return fastClock->Now(); };
    engine::SetDeviceClock(calendar);
  }
  app::TerminalFrontEnd frontEnd(engine, std::move(source), std::cout,
                                 fastClock ? app::TerminalFrontEnd::FrameStep([&] { fastClock->Tick(); })
                                           : app::TerminalFrontEnd::FrameStep{});
  engine::Log::SetEngineSink([&frontEnd](engine::LogLevel, std::string_view line) {
    WriteLine(stderr, line);
    frontEnd.RememberLogLine(std::string(line));
  });
  engine::Log::SetOutputSink([](std::string_view line) {
    WriteLine(stdout, line);
    std::fflush(stdout);
  });

  if (parsed.options.dataDir) engine::Application::SetPersistentDataPath(*parsed.options.dataDir);
  if (parsed.options.socialAnswer || parsed.options.socialPlayer) {
    app::ChooseSocialSignIn(app::ParseSocialAnswer(parsed.options.socialAnswer.value_or("success"))
                                .value_or(app::SocialAnswer::Success),
                            parsed.options.socialPlayer);
  }

  if (parsed.options.endpoints && !Constant::LoadEndpointSettings(*parsed.options.endpoints)) return 2;
  std::unique_ptr<devserver::DevServer> embedded;
  if (parsed.options.devScene) {
    // The development scenes talk to no backend, so none is started.
  } else if (parsed.options.backend) {
    const auto url = app::ParseBackendUrl(*parsed.options.backend);
    if (!url) {
      std::cerr << "quorvane: --backend wants http://host:port or https://host[:port]\n";
      return 2;
    }
    app::PointEndpointBlocksAt(*url, std::nullopt);
    // The offline guard reads the device's real network state for a remote backend.
    services::Reachability::Current().FollowDeviceFor(url->host);
  } else {
    try {
      embedded = app::StartEmbeddedBackend(parsed.options.newPlayer, parsed.options.issuedSecrets.value_or(""),
                                           calendar);
    } catch (const std::exception& e) {
      std::cerr << "quorvane: the embedded dev server did not start: " << app::EscapeControls(e.what())
                << '\n';
      return 1;
    }
  }
  if (embedded) {
    frontEnd.SetMailCodes([server = embedded.get()](const std::string& email) { return server->MailCode(email); });
  }
  engine::PlayerPrefs::UseFile(engine::Application::persistentDataPath() / "settings.json");

  if (parsed.options.devScene) {
    app::StartDevScene(engine, *parsed.options.devScene);
  } else {
    app::StartGame(engine);
  }
  const int code = frontEnd.Run();
  engine::PlayerPrefs::Save();
  engine::Log::SetEngineSink({});
  engine::Log::SetOutputSink({});
  embedded.reset();  // its I/O threads may read the fast clock
  engine::SetDeviceClock({});
  return code;
}
