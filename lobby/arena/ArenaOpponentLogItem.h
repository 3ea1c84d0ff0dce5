#pragma once
// ArenaOpponentLogItem: one card of the battle log popup, filled from a log entry: the
// opponent's portrait, name, power, rank ("Rank "), level and defence dragons, the one result
// icon of the four (won or lost, attacking or defending) and the rank change as sent, green
// on a win and red on a loss.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct ArenaLog;
class DragonRecuitItem;

namespace ui {
class Image;
class Text;
}  // namespace ui

class ArenaOpponentLogItem : public engine::Behaviour {
 public:
  void Install(const ArenaLog& arenaLog);

  // Scene-set.
  engine::Ref<ui::Image> avatar;
  engine::Ref<ui::Text> playerName;
  engine::Ref<ui::Text> teamPower;
  engine::Ref<ui::Text> ranking;
  engine::Ref<ui::Text> level;
  engine::Ref<ui::Text> rankChangeText;
  engine::Ref<engine::GameObject> winAttackIcon;
  engine::Ref<engine::GameObject> winDefenseIcon;
  engine::Ref<engine::GameObject> loseAttackIcon;
  engine::Ref<engine::GameObject> loseDefenseIcon;
  engine::Ref<engine::GameObject> winText;             // left as the template has it
  engine::Ref<engine::GameObject> loseText;            // left as the template has it
  std::vector<engine::Ref<DragonRecuitItem>> dragons;  // the dragon slots, in order
};
