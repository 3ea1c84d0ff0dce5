#pragma once
// The city's top bar, in the city canvas: the four resource counters (Vyre, gold, iron, wood),
// the worker panel with its two rows, and the back and refresh buttons. The builder sets the
// UI root's counters, worker panel and back button, and binds BACK to the root's BackToHome
// and REFRESH to the scene controller's throttled refresh:
//
//   CityHud/Counters/Vyre, Gold, Iron, Wood       (UI_ResourceNode, "Amount" label)
//   CityHud/Worker                                (UI_WorkerNode: "Amount", "Detail/Row1..2")
//   CityHud/BackButton, CityHud/RefreshButton
namespace engine {
class GameObject;
}
namespace QV::Building {
class BuildingSceneController;
class UI_BuildingSceneController;
}  // namespace QV::Building

namespace scenes {

engine::GameObject* BuildCityHud(engine::GameObject* canvas, QV::Building::UI_BuildingSceneController& root,
                                 QV::Building::BuildingSceneController& scene);

}  // namespace scenes
