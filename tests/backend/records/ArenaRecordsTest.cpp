// The arena's replies and its battle request.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/ArenaRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// Runs the arena replies through JsonUtility and writes the battle request with the Serializer.
// The fixtures are first compared as whole texts, then the battle logs are read for meaning, and
// inline replies cover a refusal and a null list. The two refresh functions share one reply type,
// so a change to it affects both.
TEST(ArenaRecords, ReplyFixturesRoundTripInWireKeyOrder) {
  const RoundTripCase rows[] = {
      {"get_arena_battle_logs", &records_test::UtilityRoundTrip<ArenaBattleLogFromServer>, {}},
      {"get_top_arena_rankings", &records_test::UtilityRoundTrip<ArenaRankingFromServer>, {}},
      {"get_arena_number_of_refresh", &records_test::UtilityRoundTrip<ArenaRefreshFromServer>, {}},
      {"update_arena_number_of_refresh", &records_test::UtilityRoundTrip<ArenaRefreshFromServer>, {}},
      {"get_stage_arena_info", &records_test::UtilityRoundTrip<ArenaStageFromServer>, {}},
  };
  for (const RoundTripCase& row : rows) {
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

TEST(ArenaRecords, LogsTellDefencesFromAttacks) {
  const auto reply = json::JsonUtility::FromJson<ArenaBattleLogFromServer>(records_test::FixtureText("get_arena_battle_logs"));
  ASSERT_TRUE(reply.has_value());
  // The size is asserted before any indexing. The fixture holds an attack first and a defence
  // second, and the checks below depend on that order.
  ASSERT_EQ(reply->data.ArenaLogs.size(), 2u);
  EXPECT_FALSE(reply->data.ArenaLogs[0].IsDefense());
  EXPECT_EQ(reply->data.ArenaLogs[0].Opponent.HeroType, "Dark Elf");
  EXPECT_TRUE(reply->data.ArenaLogs[1].IsDefense());
}

TEST(ArenaRecords, RefusalsCarryTheirMessageAndNullPartsReadAsEmpty) {
  const auto refused = json::JsonUtility::FromJson<ArenaRefreshFromServer>(
      R"({"success":false,"error_message":"Only 3 refresh per day","data":null,"code":400})");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->error_message, "Only 3 refresh per day");
  // A null data object leaves a default record behind, so the count reads 0 and callers need no
  // null check on data.
  EXPECT_EQ(refused->data.numberOfRefresh, 0);
  const auto stage = json::JsonUtility::FromJson<ArenaStageFromServer>(R"({"success":true,"data":{"StageDragonEnemies":null}})");
  ASSERT_TRUE(stage.has_value());
  EXPECT_TRUE(stage->data.StageDragonEnemies.empty());
}

TEST(ArenaRecords, BattleRequestNamesTheOpponentAndTheArenaMode) {
  // Only the arena id is passed in; the record supplies PVP_ARENA for battleMode by itself.
  EXPECT_EQ(json::Serialize(ArenaStartBattleFormat{"arena-77"}), R"({"arena_id":"arena-77","battleMode":"PVP_ARENA"})");
}

}  // namespace
