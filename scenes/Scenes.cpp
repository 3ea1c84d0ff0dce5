#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "scenes/GameScene.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) { engine.RegisterScene(kGame, BuildGameScene); }

}  // namespace scenes
