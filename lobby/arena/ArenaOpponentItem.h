#pragma once
// ArenaOpponentItem: an opponent's card in the arena's opponent list: portrait, name, power,
// rank, level, the defence dragons in the card's slots, and the fight button, whose action
// opens the pre-battle selection against this opponent.
#include <vector>

#include "backend/records/OpponentArenaInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DragonRecuitItem;

namespace ui {
class Image;
class Text;
}  // namespace ui

class ArenaOpponentItem : public engine::Behaviour {
 public:
  // Keeps the opponent and fills the card ("Rank " and the rank).
  void Install(const OpponentArenaInfo& opponent);
  // The fight button's action: the arena's pre-battle selection against this opponent.
  void FightOpponent();

  const OpponentArenaInfo& PlayerArenaProfile() const { return playerArenaProfile; }

  // Scene-set.
  engine::Ref<ui::Image> avatar;
  engine::Ref<ui::Text> playerName;
  engine::Ref<ui::Text> teamPower;
  engine::Ref<ui::Text> ranking;
  engine::Ref<ui::Text> level;
  engine::Ref<engine::GameObject> fightButton;
  std::vector<engine::Ref<DragonRecuitItem>> dragons;  // the dragon slots, in order

 private:
  OpponentArenaInfo playerArenaProfile;
};
