#pragma once
// The development scenes: one per developer tool or bench that has something to show, each
// named after the tool it carries. They are registered apart from the game's scenes, and the
// front end opens one with --dev-scene NAME; none of them needs a server.
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace scenes::dev {

inline constexpr std::string_view kQVChangeScene = "QVChangeScene";
inline constexpr std::string_view kPanelController = "PanelController";
inline constexpr std::string_view kHTestAnimManager = "HTestAnimManager";
inline constexpr std::string_view kGoogleSheetReader = "GoogleSheetReader";
inline constexpr std::string_view kShowoffDragon = "ShowoffDragon";
inline constexpr std::string_view kScriptTestNewSke = "ScriptTestNewSke";
inline constexpr std::string_view kTutorial = "Tutorial";

// Every development scene, in the order --help lists them.
const std::vector<std::string_view>& DevSceneNames();
bool IsDevScene(std::string_view name);

void RegisterDevScenes(engine::Engine& engine);

}  // namespace scenes::dev
