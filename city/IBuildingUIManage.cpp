/*
 * Fallbacks for zones that do not override the two hand-overs: each logs a line and returns false,
 * telling the caller nothing opened.
 */
#include "city/IBuildingUIManage.h"

#include "platform/engine/Log.h"

namespace QV::Building {

bool IBuildingUIManage::ShowUpgradePopup(IBuilding& /*building*/) {
  engine::Log::Info("ShowUpgradePopup: " + NoPopupLine("UI_UpgradePopup"));
  return false;
}

bool IBuildingUIManage::ShowSkipFlow(IBuilding& /*building*/) {
  engine::Log::Info("ShowHarvestPopup: " + NoPopupLine("UI_UpgradePopup"));
  return false;
}

}  // namespace QV::Building
