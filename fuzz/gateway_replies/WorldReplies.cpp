// The replies of the campaign and arena functions and the battles they start or keep.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/functions/StageConversion.h"
#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/ChapterData.h"
#include "backend/records/MapData.h"
#include "backend/records/OpponentArenaFromServer.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/RewardData.h"
#include "backend/records/StageTessor.h"
#include "backend/records/StoredBattle.h"
#include "fuzz/gateway_replies/ReplyReading.h"

namespace gateway_fuzz {
namespace {

// ---- campaign ----

void Stage(std::string_view text) {
  // ByUtility has already checked that the record reads back the same, so only the conversions are
  // left to do here.
  const std::optional<StageTessor> stage = ByUtility<StageTessor>(text);
  if (!stage) return;
  // This conversion stands outside Converting on purpose of the check: whatever it throws leaves
  // the function and counts as a finding, while ToStageInfo below may refuse with an argument or
  // range error.
  backend_functions::ToMapStage(*stage);
  Converting([&] { backend_functions::ToStageInfo(*stage); });
}

// Functions that share a record still have their own entries, so each keeps its own name and
// position.
constexpr fuzz::Parser kParsers[] = {
    // campaign and battles
    {"get_pve_user_chapter", Utility<ChapterData>},
    {"get_pve_user_map", Utility<MapData>},
    {"get_pve_user_stage", Stage},
    {"claim_pve_map_reward", Utility<RewardData>},
    {"start_battle", Utility<Battle>},
    {"start_battle_arena", Utility<Battle>},
    {"battles", Utility<StoredBattle>},
    // arena
    {"join_arena_battle", Utility<DataFetchFromServer>},
    {"get_arena_opponents", Utility<OpponentArenaFromServer>},
    {"get_arena_battle_logs", Utility<ArenaBattleLogFromServer>},
    {"get_top_arena_rankings", Utility<ArenaRankingFromServer>},
    {"get_stage_arena_info", Utility<ArenaStageFromServer>},
    {"get_arena_number_of_refresh", Utility<ArenaRefreshFromServer>},
    {"update_arena_number_of_refresh", Utility<ArenaRefreshFromServer>},
};

}  // namespace

// These 14 entries follow the 16 player ones, so they take positions 16 to 29 in the joined table
// and the city and inventory readers start at 30.
std::span<const fuzz::Parser> CampaignAndArenaReplies() { return kParsers; }

}  // namespace gateway_fuzz
