/*
 * Hides the same panel it showed, through a reference that tolerates the panel being destroyed;
 * End clears it, so the destructor does nothing after an early End.
 */
#include "city/CityBusyOverlay.h"

#include "city/UI_BuildingSceneController.h"
#include "frame/ui/UI_Progressing.h"

namespace QV::Building {

CityBusyOverlay::CityBusyOverlay() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  overlay_ = engine::Ref<UI_Progressing>(root != nullptr ? root->GetUI<UI_Progressing>() : nullptr);
  if (UI_Progressing* live = overlay_.Get()) live->Show();
}

void CityBusyOverlay::End() {
  if (UI_Progressing* live = overlay_.Get()) live->Hide();
  overlay_ = {};
}

}  // namespace QV::Building
