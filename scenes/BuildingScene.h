#pragma once
// The city scene "Building": the map camera, the city store with its picture tables, the
// scene controller, the resource zone's map (scenes/CityMapBuilder) with its nature
// decoration, and the city canvas with the UI root and its panel registry (busy overlay,
// message box, icon templates), the resource zone's popup registry and icon layer, the
// elemental zone, and the top bar. The resource zone is shown until the city entry's load
// picks a zone. The singletons of "Game" (the holders, the gateway, the sound player, the rig
// registry, the scene flow) survive into it.
namespace engine {
class Scene;
}

namespace scenes {

void BuildBuildingScene(engine::Scene& scene);

}  // namespace scenes
