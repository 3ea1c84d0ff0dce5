#pragma once
// The city's busy overlay (the UI_Progressing of the city's own panel registry), shown for a
// scope: shown when made, hidden when it ends, on a throw too, so a failed sync never leaves
// the city covered. Like the home scene's overlay it counts nothing: the first scope to end
// hides it while another may still run.
#include "platform/engine/Ref.h"

class UI_Progressing;

namespace QV::Building {

class CityBusyOverlay {
 public:
  CityBusyOverlay();
  ~CityBusyOverlay() { End(); }
  CityBusyOverlay(const CityBusyOverlay&) = delete;
  CityBusyOverlay& operator=(const CityBusyOverlay&) = delete;

  // Hides it now (once).
  void End();

 private:
  engine::Ref<UI_Progressing> overlay_;
};

}  // namespace QV::Building
