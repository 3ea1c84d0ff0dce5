/*
 * Lists the development scene names, tests a name against that list and registers a builder for
 * each with the engine. The list and the registrations are written out separately, so a new scene
 * needs a line in both: listed alone it has no builder, registered alone IsDevScene denies it.
 */
#include "scenes/dev/DevScenes.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "scenes/dev/DevSceneBuilders.h"

namespace scenes::dev {

const std::vector<std::string_view>& DevSceneNames() {
  static const std::vector<std::string_view> names{kQVChangeScene,     kPanelController, kHTestAnimManager,
                                                   kGoogleSheetReader, kShowoffDragon,   kScriptTestNewSke,
                                                   kTutorial};
  return names;
}

// An exact, case-sensitive comparison: "Tutorial" is found, while "tutorial" and an empty name are
// not.
bool IsDevScene(std::string_view name) {
  const auto& names = DevSceneNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

void RegisterDevScenes(engine::Engine& engine) {
  engine.RegisterScene(std::string(kQVChangeScene), BuildQVChangeScene);
  engine.RegisterScene(std::string(kPanelController), BuildPanelControllerScene);
  engine.RegisterScene(std::string(kHTestAnimManager), BuildHTestAnimManagerScene);
  engine.RegisterScene(std::string(kGoogleSheetReader), BuildGoogleSheetReaderScene);
  engine.RegisterScene(std::string(kShowoffDragon), BuildShowoffDragonScene);
  engine.RegisterScene(std::string(kScriptTestNewSke), BuildScriptTestNewSkeScene);
  engine.RegisterScene(std::string(kTutorial), BuildTutorialScene);
}

}  // namespace scenes::dev
