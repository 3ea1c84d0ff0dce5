// A 200-turn battle replayed headless on the virtual clock as fast as the CPU allows: the
// stored campaign battle's team and stage, its eight turns before the kill played 25 times over,
// in the real scene "Battle" opened from "Game" with the embedded dev server, at speed 1 and
// 60 frames a second. The counters: how many times faster than real time the battle plays
// (speedup) and the wall time per turn (per_turn, seconds).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/BackendChoice.h"
#include "app/GameStart.h"
#include "backend/records/StoredBattle.h"
#include "battle/director/StoreBattle.h"
#include "battle/ui/BattleTeamUI.h"
#include "frame/DragonDefine.h"
#include "frame/startup/LoadManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/json/JsonUtility.h"
#include "tools/devserver/DevServer.h"

namespace {

constexpr int kTurns = 200;
constexpr int kTurnsBeforeTheKill = 8;
// A sixtieth of a second rounded up to whole nanoseconds; sixty steps come to 1,000,000,020 ns.
constexpr std::int64_t kFrameNs = 16'666'667;

// The first eight turns are copied out before the list is cleared, then put back in order: index 8
// gets round[8 % 8] = round[0] and index 199 gets round[7]. The stored battle must hold at least
// eight turns, or the copy would run past its list.
StoredBattle LongBattle() {
  std::ifstream file(std::string(QV_SOURCE_DIR) + "/tools/devserver/fixtures/battles/campaign-battle.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  StoredBattle stored = json::JsonUtility::FromJson<StoredBattle>(text).value();
  const std::vector<BattleTurn> round(stored.Battle.ListOfBattleTurn.begin(),
                                      stored.Battle.ListOfBattleTurn.begin() + kTurnsBeforeTheKill);
  stored.Battle.ListOfBattleTurn.clear();
  for (int i = 0; i < kTurns; ++i) stored.Battle.ListOfBattleTurn.push_back(round[i % kTurnsBeforeTheKill]);
  return stored;
}

// Tests before each step, so a condition that already holds costs no frame. The predicate runs
// once more after the loop to give the result, so it must bear repeated calls. The limit counts
// simulated frames, not wall time: 60 * 30 is thirty seconds.
template <class Predicate>
bool StepUntil(engine::Engine& e, Predicate done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) e.StepNs(kFrameNs);
  return done();
}

void BM_Replay200Turns(benchmark::State& state) {
  const StoredBattle battle = LongBattle();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "quorvane-bench-battle";
  // Empty sinks keep the cost of writing log lines out of the measured battle.
  engine::Log::SetEngineSink([](engine::LogLevel, std::string_view) {});
  engine::Log::SetOutputSink([](std::string_view) {});
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration starts from an empty data folder, so nothing saved by the battle before
    // carries over.
    std::filesystem::remove_all(data);
    engine::Engine e;
    engine::Application::SetPersistentDataPath(data);
    engine::PlayerPrefs::UseFile(data / "settings.json");
    // Declared after the engine, so a break out of the loop destroys the server first, the same
    // order as the reset at the end of a full iteration.
    std::unique_ptr<devserver::DevServer> server = app::StartEmbeddedBackend();
    app::StartGame(e);
    DragonDefine::SetSpeedUp(1);
    const bool loaded = StepUntil(
        e,
        [] {
          // Active() is asked first, so Instance() is not called while no manager is active.
          LoadManager* load = LoadManager::Active() ? LoadManager::Instance() : nullptr;
          return load != nullptr && load->m_isLoadDragonComplete && load->m_isLoadCreepComplete &&
                 load->m_isLoadSkillComplete;
        },
        60 * 30);
    if (!loaded) {
      state.SkipWithError("the game's templates never loaded");
      break;
    }
    battle::StoreBattle(battle);
    SceneLoadManager::Instance()->LoadSceneBattle();
    BattleTeamUI* screen = nullptr;
    StepUntil(
        e, [&] { return (screen = engine::FindObjectOfType<BattleTeamUI>()) != nullptr; }, 60 * 30);
    if (screen == nullptr) {
      state.SkipWithError("scene Battle never opened");
      break;
    }
    const std::int64_t startNs = engine::Time::unscaledTimeNs();
    state.ResumeTiming();
    const auto wallStart = std::chrono::steady_clock::now();
    // 60 * 60 * 60 = 216,000 frames, an hour on the virtual clock, bounds a battle that never
    // shows its result.
    const bool shown = StepUntil(
        e, [&] { return screen->IsResultShown(); }, 60 * 60 * 60);
    const auto wallEnd = std::chrono::steady_clock::now();
    state.PauseTiming();
    if (!shown) {
      state.SkipWithError("no result after an hour of battle");
      break;
    }
    simulated += static_cast<double>(engine::Time::unscaledTimeNs() - startNs) / 1e9;
    wall += std::chrono::duration<double>(wallEnd - wallStart).count();
    server.reset();
    state.ResumeTiming();
  }
  engine::Log::SetEngineSink({});
  engine::Log::SetOutputSink({});
  // Zero when no battle finished, which would make the division meaningless. With 600 simulated
  // and 6 wall seconds over 3 iterations, speedup is 100 and per_turn is 6 / 3 / 200 = 0.01 s.
  if (wall > 0) {
    state.counters["speedup"] = simulated / wall;
    state.counters["per_turn"] = wall / static_cast<double>(state.iterations()) / kTurns;
    state.counters["battle_seconds"] = simulated / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_Replay200Turns)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
