/*
 * Drives a development scene through the terminal front end with scripted lines, and checks the
 * flag that selects such a scene. The scripted test reads what the front end printed and then the
 * state of the scene's own component, so input is followed from the command to the game object.
 * The flag tests need no engine: they compare the usage text and the error for an unknown name
 * with the list of scene names.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/CommandSource.h"
#include "app/GameStart.h"
#include "app/TerminalFrontEnd.h"
#include "battle/benches/ShowoffDragon.h"
#include "platform/engine/Engine.h"
#include "scenes/dev/DevScenes.h"
#include "tests/support/EngineTest.h"

namespace {

// The front end on a development scene, as `quorvane --dev-scene NAME --script FILE` runs it,
// in frames of the wall clock's length without sleeping.
class DevSceneFrontEnd : public testing_support::EngineTest {
 protected:
  // Starts the scene first, then lets the front end consume the lines, with each tick stepping the
  // engine by a fixed frame. Returns what was printed; the script needs a final quit to end the
  // run.
  std::string Run(const std::string& scene, std::deque<std::string> lines) {
    app::StartDevScene(engine(), scene);
    std::ostringstream out;
    app::TerminalFrontEnd frontEnd(engine(), std::make_unique<app::ScriptSource>(std::move(lines)), out,
                                   [&] { engine().StepNs(kWallClockFrameNs); });
    EXPECT_EQ(frontEnd.Run(), 0);
    return out.str();
  }
};

TEST_F(DevSceneFrontEnd, OpensTheBenchWhereKeysAndTapsReachIt) {
  const std::string out =
      Run("ShowoffDragon", {"key 1", "wait 0.5", "tap ButtonMagicArmor", "wait 2", "screen", "quit"});
  EXPECT_NE(out.find("== ShowoffDragon =="), std::string::npos) << out;
  // Refused commands answer with their own name and a colon, so finding neither prefix means that
  // the key and the tap were accepted.
  EXPECT_EQ(out.find("tap:"), std::string::npos) << out;
  EXPECT_EQ(out.find("key:"), std::string::npos) << out;
  // The last screen: the Uncommon parts and the skill's hit, as the readout shows them.
  const std::string last = out.substr(out.rfind("== ShowoffDragon =="));
  // The search is limited to the text from the last header on, so an earlier screen could not
  // satisfy it.
  EXPECT_NE(last.find("Parts UncommonHorn UncommonEye"), std::string::npos) << last;
  EXPECT_NE(last.find("affectionMagicArmor Hit_B Hit_F"), std::string::npos) << last;
  EXPECT_TRUE(engine::FindObjectOfType<ShowoffDragon>()->isUncommon);
}

TEST(DevSceneFlag, NamesTheSceneOrSaysWhatIsMissing) {
  EXPECT_EQ(app::ParseCommandLine({"--dev-scene", "ShowoffDragon", "--fast"}).options.devScene,
            "ShowoffDragon");
  EXPECT_EQ(app::ParseCommandLine({"--fast"}).options.devScene, std::nullopt);
  EXPECT_EQ(app::ParseCommandLine({"--dev-scene"}).error, "--dev-scene needs a value");
}

TEST(DevSceneFlag, HelpAndAnUnknownNameListEveryDevelopmentScene) {
  const std::string usage = app::UsageText();
  // "Showoff" is only the beginning of a real name, so this also shows that a prefix is not
  // enough.
  const std::string unknown = app::DevSceneError("Showoff");
  EXPECT_NE(usage.find("--dev-scene NAME"), std::string::npos);
  EXPECT_NE(unknown.find("no development scene Showoff"), std::string::npos);
  for (std::string_view name : scenes::dev::DevSceneNames()) {
    // The usage text must give each name a line of its own, indented by two spaces; the error need
    // only contain it.
    EXPECT_NE(usage.find("  " + std::string(name) + "\n"), std::string::npos) << name;
    EXPECT_NE(unknown.find(name), std::string::npos) << name;
    EXPECT_EQ(app::DevSceneError(std::string(name)), "");
  }
  // The game's own scene is not one of them.
  EXPECT_NE(app::DevSceneError("Game"), "");
}

}  // namespace
