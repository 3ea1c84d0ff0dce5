#pragma once
// PlayerSelections: what the scene flow and the offline guard read and clear of the player's
// campaign and arena selections. Those live in the game-data holder (backend/state), a layer
// above this one, which installs its view of them in PlayerSelectionsSeam when it is created.
// Until then NoPlayerSelections answers what a fresh holder would: not in the arena, map 0.
#include "frame/Seam.h"

class PlayerSelections {
 public:
  virtual ~PlayerSelections() = default;

  // The game-data holder's arena flag.
  virtual bool IsInPvp() = 0;
  virtual void SetInPvp(bool inPvp) = 0;
  // The campaign map the player last opened.
  virtual int CurrentMap() = 0;
};

class NoPlayerSelections final : public PlayerSelections {
 public:
  bool IsInPvp() override { return false; }
  void SetInPvp(bool /*inPvp*/) override {}
  int CurrentMap() override { return 0; }
};

using PlayerSelectionsSeam = Seam<PlayerSelections, NoPlayerSelections>;
