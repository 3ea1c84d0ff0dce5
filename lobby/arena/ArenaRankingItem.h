#pragma once
// ArenaRankingItem: one card of the top rankings popup: portrait, name, power, the rank as a
// bare number, level, and the badge of the first three ranks (the template has them off;
// every card is new, so a badge is never turned off).
#include "backend/records/OpponentArenaInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class ArenaRankingItem : public engine::Behaviour {
 public:
  void Install(const RankingArenaProfile& profile);

  // Scene-set.
  engine::Ref<ui::Image> avatar;
  engine::Ref<ui::Text> playerName;
  engine::Ref<ui::Text> teamPower;
  engine::Ref<ui::Text> ranking;
  engine::Ref<ui::Text> level;
  engine::Ref<engine::GameObject> rank1Icon;
  engine::Ref<engine::GameObject> rank2Icon;
  engine::Ref<engine::GameObject> rank3Icon;
};
