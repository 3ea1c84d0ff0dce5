/*
 * Hands each lobby popup the data it opens with, after casting its base reference to the concrete
 * panel type. Install places one shared instance behind LobbyPopupsSeam; the other calls receive
 * the popup as a UIBase, and a cast that fails ends in a warning with nothing handed over.
 */
#include "lobby/LobbyPopupsInScene.h"

#include "lobby/dragons/UI_DragonPreviewInfoPanel.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillInfoPreviewPopup.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Log.h"

void LobbyPopupsInScene::Install() {
  LobbyPopupsSeam::Install(std::make_shared<LobbyPopupsInScene>());
}

void LobbyPopupsInScene::InstallDragonPreview(UIBase& popup, std::shared_ptr<DragonInfo> dragon) {
  if (auto* preview = dynamic_cast<UI_DragonPreviewInfoPanel*>(&popup)) {
    preview->Install(std::move(dragon));
  } else {
    engine::Log::Warning("the dragon detail popup is no UI_DragonPreviewInfoPanel");
  }
}

void LobbyPopupsInScene::InstallSkillConfig(UIBase& popup, std::shared_ptr<DragonInfo> dragon,
                                            engine::Component& slot) {
  auto* panel = dynamic_cast<SkillConfigPanel*>(&popup);
  auto* skillSlot = dynamic_cast<UI_SkillItemPreview*>(&slot);
  // All three are checked before anything is handed over, so the right panel with an empty dragon
  // pointer is also left untouched.
  if (panel == nullptr || skillSlot == nullptr || !dragon) {
    engine::Log::Warning("the skill popup was opened without a SkillConfigPanel, a dragon and a skill slot");
    return;
  }
  panel->Install(std::move(dragon), *skillSlot);
}

void LobbyPopupsInScene::InstallSkillPreview(UIBase& popup, const DragonSkillInfo& info) {
  if (auto* preview = dynamic_cast<UI_SkillInfoPreviewPopup*>(&popup)) {
    preview->Install(info);
  } else {
    engine::Log::Warning("the skill info popup is no UI_SkillInfoPreviewPopup");
  }
}
