#pragma once
// LobbyPopups: what the panel registry's popup factory asks of the dragon and skill popups
// it makes (UIHandler::ShowDragonPreviewInfo, ShowSkillPoppInfo, ShowSkillPreviewInfo). Their
// classes belong to the lobby, which installs the implementation (lobby/LobbyPopupsInScene);
// the factory makes, keeps and activates the popups itself and only hands each one its data
// through here. Until one is installed the popups open without their data.
#include <memory>

#include "backend/records/DragonInfo.h"
#include "backend/records/DragonSkillInfo.h"
#include "frame/Seam.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Component.h"

class LobbyPopups {
 public:
  virtual ~LobbyPopups() = default;

  // The dragon detail popup ("UI/DragonDetailPanel"): its dragon.
  virtual void InstallDragonPreview(UIBase& popup, std::shared_ptr<DragonInfo> dragon) = 0;
  // The skill popup ("UI/SkillConfigPanel"): the dragon and the slot (a dragon screen's skill
  // slot component) it edits.
  virtual void InstallSkillConfig(UIBase& popup, std::shared_ptr<DragonInfo> dragon,
                                  engine::Component& slot) = 0;
  // The skill info popup ("UI/SkillInfoPreviewPopup"): the skill kind it shows.
  virtual void InstallSkillPreview(UIBase& popup, const DragonSkillInfo& info) = 0;
};

class NoLobbyPopups final : public LobbyPopups {
 public:
  void InstallDragonPreview(UIBase& /*popup*/, std::shared_ptr<DragonInfo> /*dragon*/) override {}
  void InstallSkillConfig(UIBase& /*popup*/, std::shared_ptr<DragonInfo> /*dragon*/,
                          engine::Component& /*slot*/) override {}
  void InstallSkillPreview(UIBase& /*popup*/, const DragonSkillInfo& /*info*/) override {}
};

using LobbyPopupsSeam = Seam<LobbyPopups, NoLobbyPopups>;
