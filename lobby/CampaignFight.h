#pragma once
// CampaignFight: the campaign's way into scene "Battle" (the fight of the campaign screen,
// LobbyLevelSelect.OpenBattleScene): with enough stamina it saves the three campaign teams,
// starts the stage's battle on the server for the selected map and stage, and 0.4 s later
// (scaled) loads "Battle" through the scene flow. The scene flow's replay runs it through the
// lobby screens; the campaign screen's fight button will run it too once that screen exists.
//
// Failure policy: below 5 stamina the player gets "Not Enough Stamina" and nothing is sent; a
// save or start that fails shows nothing more (the loading screen hides itself after its
// time) and the player stays where they were. The busy overlay comes down either way.
#include "platform/engine/Task.h"

namespace lobby {

inline constexpr int kFightStaminaFloor = 5;  // below this a fight is refused
inline constexpr double kBattleLoadDelaySeconds = 0.4;
// The campaign team fought with until the formation grid, which chooses it, exists.
inline constexpr int kDefaultCampaignTeam = 1;

// Answers whether the battle was started (and its scene load is under way).
engine::Task<bool> OpenBattleScene(int teamIndex);

}  // namespace lobby
