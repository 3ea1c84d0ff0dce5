#pragma once
// The battle scene "Battle": the camera with its shake, the battle field with its unit slots
// and pivots, and the overlay canvas with its panel registry, the battle screen, the result
// panel and the loading screen. The singletons of "Game" (the holders, the gateway, the sound
// player, the rig registry, the scene flow) survive into it. The director that plays the turns
// is not part of it yet: the scene shows its field, its overlay and the versus intro.
namespace engine {
class Scene;
}

namespace scenes {

void BuildBattleScene(engine::Scene& scene);

}  // namespace scenes
