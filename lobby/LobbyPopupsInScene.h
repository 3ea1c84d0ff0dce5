#pragma once
// LobbyPopupsInScene: the popup factory's LobbyPopups for the lobby's own popups: the dragon
// detail popup, the skill popup and the skill info popup get the data they open with. A popup
// or slot of another kind is left as it is (and logged). Installed once by the "Game" builder.
#include "frame/ui/LobbyPopups.h"

class LobbyPopupsInScene final : public LobbyPopups {
 public:
  static void Install();

  void InstallDragonPreview(UIBase& popup, std::shared_ptr<DragonInfo> dragon) override;
  void InstallSkillConfig(UIBase& popup, std::shared_ptr<DragonInfo> dragon,
                          engine::Component& slot) override;
  void InstallSkillPreview(UIBase& popup, const DragonSkillInfo& info) override;
};
