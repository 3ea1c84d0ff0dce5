#pragma once
// The home scene "Game": sign-in, the lobby and the persistent panels.
namespace engine {
class Scene;
}

namespace scenes {

void BuildGameScene(engine::Scene& scene);

}  // namespace scenes
