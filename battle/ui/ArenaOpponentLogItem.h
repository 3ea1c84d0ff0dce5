#pragma once
// ArenaOpponentLogItem: one row of the arena's battle-log list, filled from a log entry: the
// opponent's name, "Power ", "Rank " and "Level " lines, the portrait of the opponent's race,
// the result icon (won or lost, attacking or defending) and the rank change, green on a win
// and red on a loss.
//
// Kept in battle/ui for now because the battle log popup is its only user; the lobby's arena
// screens cannot reach the battle layer, so the row moves below both once they need it. The
// row's dragon cards are not built yet: they need the lobby's dragon card widget.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct ArenaLog;

namespace ui {
class Image;
class Text;
}  // namespace ui

class ArenaOpponentLogItem : public engine::Behaviour {
 public:
  void Install(const ArenaLog& arenaLog);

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
  engine::Ref<engine::GameObject> winText;   // left as the template has it
  engine::Ref<engine::GameObject> loseText;  // left as the template has it
};
