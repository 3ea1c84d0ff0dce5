/*
 * Rebuilds the ranking list: the cards of the last call are destroyed and forgotten, then the
 * template is copied under the container and filled once per profile.
 */
#include "lobby/arena/ArenaRankingPopup.h"

#include "lobby/arena/ArenaRankingItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

void ArenaRankingPopup::Install(const std::vector<RankingArenaProfile>& profiles) {
  for (auto card = arenaOpponentLogItems.rbegin(); card != arenaOpponentLogItems.rend(); ++card) {
    // A card may already be gone, destroyed with its parent for instance, so the reference is
    // tested first.
    if (ArenaRankingItem* live = card->Get()) engine::Destroy(live->gameObject());
  }
  arenaOpponentLogItems.clear();
  const ArenaRankingItem* cardTemplate = arenaRankingItem.Get();
  ui::RectTransform* container = opponentContainer.Get();
  if (cardTemplate == nullptr || container == nullptr) {
    // With no profiles there was nothing to show, so nothing is reported.
    if (!profiles.empty()) engine::Log::Warning("ArenaRankingPopup: no card template or container; no cards");
    return;
  }
  for (const RankingArenaProfile& profile : profiles) {
    ArenaRankingItem* card = engine::Instantiate(cardTemplate, container->gameObject());
    card->Install(profile);
    arenaOpponentLogItems.emplace_back(card);
  }
}
