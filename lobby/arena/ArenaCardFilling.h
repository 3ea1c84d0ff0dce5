#pragma once
// What every arena card shows of a player (the opponent card, the battle log card, the
// ranking card): the name, "Power " and the team power, the rank line the card chooses,
// "Level " and the hero level, and the portrait of the hero's race from the hero holder's
// avatar table. The opponent and log cards also fill their dragon slots from the player's
// defence dragons.
//
// Another player's name goes into a rich-text label escaped, so it never formats the card. A
// hero type that names no race, a race without a portrait, or a dragon text that names no
// member of its enumeration leaves that portrait, badge or the stars empty, with a log line;
// the rest of the card, and every other card, is filled.
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/StageDragonEnemy.h"
#include "platform/engine/Ref.h"

class DragonRecuitItem;

namespace ui {
class Image;
class Text;
}  // namespace ui

struct ArenaPlayerLabels {
  const engine::Ref<ui::Image>& avatar;
  const engine::Ref<ui::Text>& playerName;
  const engine::Ref<ui::Text>& teamPower;
  const engine::Ref<ui::Text>& ranking;
  const engine::Ref<ui::Text>& level;
};

struct ArenaPlayerShown {
  std::string_view name;
  int teamPower = 0;
  std::string rankText;
  int heroLevel = 0;
  std::string_view heroType;
};

void FillArenaPlayer(const ArenaPlayerLabels& labels, const ArenaPlayerShown& player);

// Slot k shows dragon k and is active while k is below the number of dragons; the slots left
// over are hidden, and dragons beyond the slots are not shown.
void FillArenaDragonSlots(const std::vector<engine::Ref<DragonRecuitItem>>& slots,
                          const std::vector<StageDragonEnemy>& dragons);
