#pragma once
// ArenaRankingPopup: the arena's top rankings: one card per profile, in the server's order,
// made from the card template under the container. Each Install replaces the cards of the
// one before; an empty list leaves no card.
#include <vector>

#include "backend/records/OpponentArenaInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ArenaRankingItem;

namespace ui {
class RectTransform;
}

class ArenaRankingPopup : public engine::Behaviour {
 public:
  void Install(const std::vector<RankingArenaProfile>& profiles);

  // Scene-set.
  engine::Ref<ArenaRankingItem> arenaRankingItem;  // the card template
  engine::Ref<ui::RectTransform> opponentContainer;
  // The cards shown (named as the scene names them; they are ranking cards).
  std::vector<engine::Ref<ArenaRankingItem>> arenaOpponentLogItems;
};
