#pragma once
// The battle scene "Battle": the camera with its shake, the battle field with its unit slots
// and pivots, and the overlay canvas with its panel registry, the battle screen, the result
// panel and the loading screen. The singletons of "Game" (the holders, the gateway, the sound
// player, the rig registry, the scene flow) survive into it. The battle director sits on the
// field's root and is given the camera's shake here.
namespace engine {
class Scene;
}

namespace scenes {

void BuildBattleScene(engine::Scene& scene);

}  // namespace scenes
