/*
 * Fills a battle log card in one pass: the shared player part and dragon slots first, then the
 * result icon and the rank change. IsWin decides both the icon and the text color, so the two
 * agree.
 */
#include "lobby/arena/ArenaOpponentLogItem.h"

#include <string>

#include "backend/records/ArenaRecords.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/arena/ArenaCardFilling.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr engine::Color kGainColor{0, 1, 0, 1};
constexpr engine::Color kLossColor{1, 0, 0, 1};

}  // namespace

void ArenaOpponentLogItem::Install(const ArenaLog& arenaLog) {
  const OpponentArenaInfo& opponent = arenaLog.Opponent;
  FillArenaPlayer({avatar, playerName, teamPower, ranking, level},
                  {opponent.Name, opponent.TeamPower, "Rank " + std::to_string(opponent.Rank),
                   opponent.HeroLevel, opponent.HeroType});
  FillArenaDragonSlots(dragons, opponent.DragonInfo);

  // All four go off first, so a card filled again does not keep the icon of its earlier entry.
  for (const auto* icon : {&winAttackIcon, &winDefenseIcon, &loseAttackIcon, &loseDefenseIcon}) {
    SetActive(*icon, false);
  }
  // A lost defence, for example, ends with loseDefenseIcon shown and the change text in red.
  const bool defended = arenaLog.IsDefense();
  if (arenaLog.IsWin) {
    SetActive(defended ? winDefenseIcon : winAttackIcon, true);
  } else {
    SetActive(defended ? loseDefenseIcon : loseAttackIcon, true);
  }
  if (ui::Text* change = rankChangeText.Get()) {
    change->color = arenaLog.IsWin ? kGainColor : kLossColor;
    change->text = arenaLog.Gap;
  }
}
