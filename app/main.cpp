// quorvane: the game client in a terminal.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TerminalFrontEnd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Settings.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "quorvane: " << parsed.error << "\n\n" << app::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::UsageText();
    return 0;
  }

  std::unique_ptr<app::CommandSource> source;
  if (parsed.options.script) {
    std::string error;
    source = app::ScriptSource::Open(*parsed.options.script, error);
    if (!source) {
      std::cerr << "quorvane: " << error << '\n';
      return 2;
    }
  } else {
    source = std::make_unique<app::StdinSource>();
  }

  engine::Engine engine;
  app::TerminalFrontEnd frontEnd(engine, std::move(source), std::cout);
  engine::Log::SetEngineSink([&frontEnd](engine::LogLevel, std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    frontEnd.RememberLogLine(std::string(line));
  });

  if (parsed.options.dataDir) engine::Application::SetPersistentDataPath(*parsed.options.dataDir);
  engine::PlayerPrefs::UseFile(engine::Application::persistentDataPath() / "settings.json");

  scenes::RegisterAll(engine);
  engine.LoadScene(scenes::kGame);
  const int code = frontEnd.Run();
  engine::PlayerPrefs::Save();
  engine::Log::SetEngineSink({});
  return code;
}
