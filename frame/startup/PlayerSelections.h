#pragma once
// PlayerSelections: what the scene flow and the offline guard read and clear of the player's
// campaign and arena selections. Those live in the game-data holder (backend/state), a layer
// above this one, which installs its view of them with Install when it is created. Until then
// NoPlayerSelections answers what a fresh holder would: not in the arena, map 0.
#include <memory>

class PlayerSelections {
 public:
  virtual ~PlayerSelections() = default;

  // The game-data holder's arena flag.
  virtual bool IsInPvp() = 0;
  virtual void SetInPvp(bool inPvp) = 0;
  // The campaign map the player last opened.
  virtual int CurrentMap() = 0;

  static PlayerSelections& Installed();
  // None puts NoPlayerSelections back.
  static void Install(std::shared_ptr<PlayerSelections> selections);
};

class NoPlayerSelections final : public PlayerSelections {
 public:
  bool IsInPvp() override { return false; }
  void SetInPvp(bool /*inPvp*/) override {}
  int CurrentMap() override { return 0; }
};
