#include "scenes/GameScene.h"

#include "platform/engine/Engine.h"

namespace scenes {

void BuildGameScene(engine::Scene& /*scene*/) {
  // The home scene holds no objects yet; its panels come with the subsystems.
}

}  // namespace scenes
