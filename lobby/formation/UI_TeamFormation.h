#pragma once
// UI_TeamFormation: the nine-slot grid in which the player places up to five dragons for a
// stored team. The campaign screen reads which campaign team is in use and listens for every
// change of the placed dragons.
//
// Declared here with what the screens around it read; the grid's placement logic follows.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class UI_TeamFormation : public engine::Behaviour {
 public:
  // The campaign team in use (1, 2 or 3), shared by every grid; 1 when the process starts.
  static inline int currentTeamIndex = 1;
  // Raised after every reset, placement and removal.
  static inline engine::Event<> OnSelectingFinished;

  static int GetCurrentTeamIndex() { return currentTeamIndex; }
};
