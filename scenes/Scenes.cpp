#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "scenes/GameScene.h"
#include "scenes/content/RemoteContent.h"
#include "scenes/templates/MailPopupTemplate.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "scenes/templates/SettingPopupTemplate.h"

namespace scenes {

void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene(kGame, BuildGameScene);
  engine::Resources::Register("UI/MessageBox", BuildMessageBoxTemplate);
  engine::Resources::Register("UI/MailPopup", BuildMailPopupTemplate);
  engine::Resources::Register("UI/SettingPopup", BuildSettingPopupTemplate);
  content::InstallRemoteContent();
}

}  // namespace scenes
