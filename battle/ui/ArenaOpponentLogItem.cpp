/*
 * Fills one battle-log row from a log entry. Install writes the opponent's labels, has
 * ShowPortrait turn the hero type text into a race and look up its sprite, then picks one result
 * icon and colours the rank change.
 */
#include "battle/ui/ArenaOpponentLogItem.h"

#include <stdexcept>
#include <string>

#include "backend/records/ArenaRecords.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/json/EnumExtension.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr engine::Color kGainColor{0, 1, 0, 1};
constexpr engine::Color kLossColor{1, 0, 0, 1};

// The portrait of the race the opponent's HeroType names; none for another text.
void ShowPortrait(const engine::Ref<ui::Image>& avatar, const std::string& heroType) {
  HeroRace race{};
  try {
    // ParseEnum throws when the text names no race. Catching it here lets Install carry on with
    // the icons, and the portrait keeps the sprite it had.
    race = EnumExtension::ParseEnum<HeroRace>(heroType);
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("ArenaOpponentLogItem: no portrait for hero type '" + heroType + "'");
    return;
  }
  for (const HeroAvatar& entry : HeroManager::Instance()->heroAvatars) {
    if (entry.race == race) {
      SetSprite(avatar, entry.sprite);
      return;
    }
  }
}

}  // namespace

void ArenaOpponentLogItem::Install(const ArenaLog& arenaLog) {
  const OpponentArenaInfo& opponent = arenaLog.Opponent;
  SetText(playerName, opponent.Name);
  SetText(teamPower, "Power " + std::to_string(opponent.TeamPower));
  SetText(ranking, "Rank " + std::to_string(opponent.Rank));
  SetText(level, "Level " + std::to_string(opponent.HeroLevel));
  ShowPortrait(avatar, opponent.HeroType);

  // All four go off first, so a row installed again does not keep the icon of its previous entry.
  for (const auto* icon : {&winAttackIcon, &winDefenseIcon, &loseAttackIcon, &loseDefenseIcon}) {
    SetActive(*icon, false);
  }
  // The side picks within the pair and the result picks the pair: a lost fight with IsDefense true
  // shows loseDefenseIcon alone.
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
