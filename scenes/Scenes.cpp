#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"
#include "scenes/content/RemoteContent.h"
#include "scenes/templates/MessageBoxTemplate.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene(kGame, BuildGameScene);
  engine.RegisterScene(kBattle, BuildBattleScene);
  engine::Resources::Register("UI/MessageBox", BuildMessageBoxTemplate);
  content::InstallRemoteContent();
}

}  // namespace scenes
