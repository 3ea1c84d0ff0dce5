#pragma once
// The sound player of the "Game" scene: the SoundsManager root with its music and effects
// sources and every named clip. Build it as a root of the scene, so it survives scene loads.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildSoundsManager();

}  // namespace scenes
