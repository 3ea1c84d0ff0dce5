/*
 * Fills one ranking card from a profile through FillArenaPlayer, then turns on the badge whose
 * number equals the rank, so a rank of 4 gets no badge.
 */
#include "lobby/arena/ArenaRankingItem.h"

#include <string>

#include "frame/ui/PanelAccess.h"
#include "lobby/arena/ArenaCardFilling.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ArenaRankingItem::Install(const RankingArenaProfile& profile) {
  FillArenaPlayer(
      {avatar, playerName, teamPower, ranking, level},
      {profile.Name, profile.TeamPower, std::to_string(profile.Rank), profile.HeroLevel, profile.HeroType});
  if (profile.Rank == 1) SetActive(rank1Icon, true);
  if (profile.Rank == 2) SetActive(rank2Icon, true);
  if (profile.Rank == 3) SetActive(rank3Icon, true);
}
