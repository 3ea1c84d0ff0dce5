#pragma once
// The builders of the development scenes, one per scene, each in a file of its own.
namespace engine {
class Scene;
}

namespace scenes::dev {

// The prototype click-through: the fourteen screens and the buttons that switch them.
void BuildQVChangeScene(engine::Scene& scene);
// Six panels and a button per panel that shows it alone.
void BuildPanelControllerScene(engine::Scene& scene);
// The layout probe with its camera, canvas rectangle and world object.
void BuildHTestAnimManagerScene(engine::Scene& scene);
// The spreadsheet reader, its address taken from the local settings.
void BuildGoogleSheetReaderScene(engine::Scene& scene);
// The rarity and skill bench: the dragon, seventeen skill buttons and their effects.
void BuildShowoffDragonScene(engine::Scene& scene);
// The skill and sound bench: dragon, creep, ten skills with clips, five dragon actions.
void BuildScriptTestNewSkeScene(engine::Scene& scene);
// The tutorial played on a canvas of its own: a bubble, the fight button highlighted, a bubble.
void BuildTutorialScene(engine::Scene& scene);

}  // namespace scenes::dev
