/*
 * Loads each dev scene, runs it for a second and checks what it logged, then checks that the
 * game's own registration leaves those scenes out.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "scenes/Scenes.h"
#include "scenes/dev/DevScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using DevScenes = testing_support::EngineTest;

TEST_F(DevScenes, EveryOneBuildsAndRunsWithoutAWarning) {
  scenes::RegisterAll(engine());
  scenes::dev::RegisterDevScenes(engine());
  for (std::string_view name : scenes::dev::DevSceneNames()) {
    SCOPED_TRACE(std::string(name));
    engine().LoadScene(name);
    RunFor(1);
    EXPECT_EQ(engine().activeScene().name(), name);
    EXPECT_FALSE(engine().activeScene().GetRootGameObjects().empty());
    // The loop never empties the log, so lines from registration and earlier scenes are checked
    // again under the current scene's trace.
    for (const auto& line : logLines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
}

TEST_F(DevScenes, StayOutOfTheGamesSceneList) {
  // RegisterDevScenes is not called here, so a dev name found registered below would come from
  // RegisterAll.
  scenes::RegisterAll(engine());
  EXPECT_TRUE(engine::SceneManager::IsRegistered(scenes::kGame));
  for (std::string_view name : scenes::dev::DevSceneNames()) {
    EXPECT_FALSE(engine::SceneManager::IsRegistered(name)) << name;
    EXPECT_TRUE(scenes::dev::IsDevScene(name));
  }
  EXPECT_FALSE(scenes::dev::IsDevScene(scenes::kGame));
}

}  // namespace
