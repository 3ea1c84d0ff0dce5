#pragma once
// The arena's cards and popups, for the arena screen to place: the opponent card
// (ArenaOpponentItem, its fight button bound to FightOpponent), the battle log card
// (ArenaOpponentLogItem, with its four result icons and the win and lose labels), each with
// a row of dragon slots (dragon cards of the dragon list's kind, without their info buttons),
// the ranking card (ArenaRankingItem, its three badges off), and the two popups that copy
// their card template under a container: the top rankings (ArenaRankingPopup) and the battle
// log (BattleLogPopup, with its no-record label).
#include <string_view>

namespace engine {
class GameObject;
}
class ArenaOpponentItem;
class ArenaOpponentLogItem;
class ArenaRankingItem;
class ArenaRankingPopup;
class BattleLogPopup;

namespace scenes {

// The arena cards show this many dragons.
inline constexpr int kArenaCardDragonSlots = 5;

ArenaOpponentItem* BuildArenaOpponentCard(std::string_view name, engine::GameObject* parent);
// The opponent card as a template (outside the scene), for the arena to copy.
ArenaOpponentItem* BuildArenaOpponentCardTemplate();
ArenaOpponentLogItem* BuildArenaLogCard(std::string_view name, engine::GameObject* parent);
ArenaRankingItem* BuildArenaRankingCard(std::string_view name, engine::GameObject* parent);
// The popups below parent, their card templates kept as templates (outside the scene).
ArenaRankingPopup* BuildArenaRankingPopup(engine::GameObject* parent);
BattleLogPopup* BuildBattleLogPopup(engine::GameObject* parent);

}  // namespace scenes
