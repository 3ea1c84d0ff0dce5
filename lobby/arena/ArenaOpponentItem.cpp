/*
 * Keeps an opponent with its card, so that the fight button can later hand the same record to the
 * arena panel. Install has to run before FightOpponent, which otherwise passes a default record.
 */
#include "lobby/arena/ArenaOpponentItem.h"

#include <string>

#include "frame/ui/PanelAccess.h"
#include "lobby/arena/ArenaCardFilling.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ArenaOpponentItem::Install(const OpponentArenaInfo& opponent) {
  playerArenaProfile = opponent;
  // The label struct holds references to this card's members and serves only for this call.
  FillArenaPlayer({avatar, playerName, teamPower, ranking, level},
                  {opponent.Name, opponent.TeamPower, "Rank " + std::to_string(opponent.Rank),
                   opponent.HeroLevel, opponent.HeroType});
  FillArenaDragonSlots(dragons, opponent.DragonInfo);
}

void ArenaOpponentItem::FightOpponent() {
  LobbyArena* arena = Panel<LobbyArena>();
  if (arena == nullptr) {
    engine::Log::Info("FightOpponent: no LobbyArena panel in this scene");
    return;
  }
  arena->OpenPrepareBattle(playerArenaProfile);
}
