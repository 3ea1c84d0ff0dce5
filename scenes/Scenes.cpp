/*
 * Ties the names of scenes and interface templates to the functions that build them. RegisterAll
 * hands the engine one builder per scene, gives the resource registry one per template path, and
 * then installs the remote content.
 */
#include "scenes/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "scenes/BattleScene.h"
#include "scenes/BuildingScene.h"
#include "scenes/GameScene.h"
#include "scenes/content/RemoteContent.h"
#include "scenes/templates/DragonDetailPanelTemplate.h"
#include "scenes/templates/MailPopupTemplate.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "scenes/templates/SettingPopupTemplate.h"
#include "scenes/templates/SkillConfigPanelTemplate.h"
#include "scenes/templates/SkillInfoPreviewPopupTemplate.h"
#include "scenes/templates/DialogueTemplate.h"
#include "scenes/templates/TutorialFocusTemplate.h"

namespace scenes {

// The builders are passed as functions and not called here, so scenes and templates are built when
// something asks for them by name.
void RegisterAll(engine::Engine& engine) {
  engine.RegisterScene(kGame, BuildGameScene);
  engine.RegisterScene(kBattle, BuildBattleScene);
  engine.RegisterScene(kBuilding, BuildBuildingScene);
  // The path string is the key of the template, so renaming one means changing every place that
  // loads it.
  engine::Resources::Register("UI/MessageBox", BuildMessageBoxTemplate);
  engine::Resources::Register("UI/DragonDetailPanel", BuildDragonDetailPanelTemplate);
  engine::Resources::Register("UI/SkillConfigPanel", BuildSkillConfigPanelTemplate);
  engine::Resources::Register("UI/SkillInfoPreviewPopup", BuildSkillInfoPreviewPopupTemplate);
  engine::Resources::Register("UI/MailPopup", BuildMailPopupTemplate);
  engine::Resources::Register("UI/SettingPopup", BuildSettingPopupTemplate);
  engine::Resources::Register("UI/UI_Dialogue", BuildDialogueTemplate);
  engine::Resources::Register("UI/UI_TutorialFocus", BuildTutorialFocusTemplate);
  content::InstallRemoteContent();
}

}  // namespace scenes
