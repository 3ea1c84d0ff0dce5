/*
 * Checks the campaign operations of the gateway: chapter, map, stage, reward claim and battle. A
 * Run function awaits one call with fixed numbers and writes the outcome as one text, which the
 * table test compares with a row, along with the request and the absence of a message box. Stage
 * builds a full stage reply and leaves open to its caller the parts that can make the conversion
 * fail. The tests after the table look at logging, at what a failed conversion leaves behind, and
 * at the stage fetches that fill a map.
 */
#include <gtest/gtest.h>

#include "backend/records/Battle.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/ChapterData.h"
#include "backend/records/RewardData.h"
#include "backend/records/StageTessor.h"
#include "backend/state/GameDataManager.h"
#include "tests/backend/functions/WorldGatewayFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using namespace world_test;

// A stage reply; the pieces that the conversion reads can be swapped.
std::string Stage(const std::string& monsterClass = "Tanker",
                  const std::string& rewards = R"([{"name":"120 EXP"},{"name":"2 Draw"},{"name":"ignored"}])",
                  const std::string& stars = "3") {
  // The arguments are pasted in as they are: class and stars land between quotes, while rewards
  // has to be a complete JSON array. Nothing is escaped, so a quote in the class would break the
  // reply.
  return R"({"name":"WC1_M3_ST7","list_demons":[{"data":{"stat":{"hp":{"value":800,"unit":""}},"name":"Ash Imp",)"
         R"("type":"fire","class":")" +
         monsterClass +
         R"(","id":"m-1","boSymbol":"CRFR01BB"},"slotNumber":"4"}],"stage_reward":{"rewards":)" + rewards +
         R"(},"stage_history":{"current_stage":"","stage_star":")" + stars + R"("}})";
}

class CampaignFunctions : public WorldGateway {
 public:
  CampaignFunctions() {
    holder = GameDataManager::Instance();
    // What an earlier fetch left, so that a failure can be seen to keep it.
    holder->currentSelectedChapterData = std::make_shared<ChapterData>();
    // The chapter record is created just above before its name is set, whereas the map, stage and
    // battle records are written through the pointers the holder already has.
    holder->currentSelectedChapterData->name = "old";
    holder->currentSelectedMapData->name = "old";
    holder->StageInfo->StageID = "old";
    holder->Battle->Result.EXPReward = "old";
  }
  GameDataManager* holder = nullptr;
};

struct Case {
  const char* name;
  const char* functionId;
  Outcome outcome;
  std::string reply;
  std::function<std::string(CampaignFunctions&)> run;
  std::string payload;
  std::string answer;  // the answer and the holder field the operation writes
};
QV_PRINT_CASE(Case, c.name)

std::string RunChapter(CampaignFunctions& t) {
  // The numbers turn into names in the request: chapter 2 becomes WC2 and, in the functions below,
  // map 10 becomes WC1_M10 and map 3 with stage 7 becomes WC1_M3_ST7, without zero padding.
  const bool ok = t.Await(t.gateway->FetchChapterInfo(2));
  return std::to_string(ok) + "|" + t.holder->currentSelectedChapterData->name;
}
std::string RunMap(CampaignFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchMapInfo(10));
  return std::to_string(ok) + "|" + t.holder->currentSelectedMapData->name;
}
std::string RunStage(CampaignFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchStageInfo(3, 7));
  const StageInfo& info = *t.holder->StageInfo;
  std::string out = std::to_string(ok) + "|" + info.StageID;
  // Leaves before the monster list is read, because at(0) throws when the list is empty, as it may
  // be after a failure.
  if (!ok) return out;
  const StageMonster& m = info.StageMonsters.at(0);
  // Class and element appear as the integers of their enums: Tanker gives 0, Mage 4 and fire 0.
  out += "|" + m.MonsterID + "," + m.MonsterName + "," + m.BoSymbol + "," + m.Pos + "," +
         std::to_string(static_cast<int>(m.HP)) + "," + std::to_string(static_cast<int>(m.MonsterClass)) +
         "," + std::to_string(static_cast<int>(m.MonsterElement));
  out += "|" + info.StageReward.EXPReward + "," + info.StageReward.TokenReward + "|" +
         std::to_string(info.StageHistory.IsUnlock) + "," + std::to_string(info.StageHistory.Stars);
  return out;
}
std::string RunClaim(CampaignFunctions& t) {
  const std::optional<RewardData> reward = t.Await(t.gateway->ClaimPVEReward(5, 1));
  // A failed claim has no value and is written as "none"; the holder is not read for this
  // operation.
  return reward ? std::to_string(reward->EXPReward) + "," + std::to_string(reward->DrawTokenReward) : "none";
}
std::string RunBattle(CampaignFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchDataBattle(2, 3, 7));
  return std::to_string(ok) + "|" + t.holder->Battle->Result.EXPReward;
}

const std::string kChapterRequest = R"({"name_of_chapter":"WC2"})";
const std::string kMapRequest = R"({"name_of_map":"WC1_M10"})";
const std::string kStageRequest = R"({"name_of_level":"WC1_M3_ST7"})";
const std::string kClaimRequest = R"({"name_of_map":"WC1_M5","map_reward_index":1})";
const std::string kBattleRequest = R"({"level_id":"WC1_M3_ST7","teamIndex":2,"battleMode":"PVE"})";
// Stage() with its defaults, read back: the id from the name, then the monster, the first two
// rewards as EXP and token, and the history with IsUnlock 1 and 3 stars. The third reward is
// dropped.
const std::string kStageRead = "1|WC1_M3_ST7|m-1,Ash Imp,CRFR01BB,4,800,0,0|120 EXP,2 Draw|1,3";

class CampaignTable : public CampaignFunctions, public ::testing::WithParamInterface<Case> {};

TEST_P(CampaignTable, RequestAnswerAndHolderPerReply) {
  const Case& c = GetParam();
  Script(c.functionId, c.outcome, c.reply);
  EXPECT_EQ(c.run(*this), c.answer);
  ExpectOneCall(c.functionId, c.payload);
  EXPECT_EQ(Box(), "") << "the campaign operations show nothing";
}

// The stage rows mark the limits of the conversion. The class is matched without regard to case,
// so "tanker" gives the same text as "Tanker". An empty reward array counts as two zeros, but an
// array of one fails, as do an unknown class and an empty star count; each of these answers 0 and
// keeps the old StageID. For chapter, map and battle, an outcome other than Reply leaves the
// planted value in place.
INSTANTIATE_TEST_SUITE_P(
    Table, CampaignTable,
    ::testing::Values(
        Case{"ChapterGood", "get_pve_user_chapter", Outcome::Reply, R"({"name":"WC2","list_maps":[]})",
             RunChapter, kChapterRequest, "1|WC2"},
        Case{"ChapterEmpty", "get_pve_user_chapter", Outcome::Empty, "", RunChapter, kChapterRequest,
             "0|old"},
        Case{"ChapterNull", "get_pve_user_chapter", Outcome::Null, "", RunChapter, kChapterRequest, "0|old"},
        Case{"ChapterMalformed", "get_pve_user_chapter", Outcome::Malformed, "", RunChapter, kChapterRequest,
             "0|old"},
        Case{"ChapterRefusal", "get_pve_user_chapter", Outcome::Refused, "", RunChapter, kChapterRequest,
             "0|old"},
        Case{"MapGood", "get_pve_user_map", Outcome::Reply, R"({"name":"WC1_M10"})", RunMap, kMapRequest,
             "1|WC1_M10"},
        Case{"MapNull", "get_pve_user_map", Outcome::Null, "", RunMap, kMapRequest, "0|old"},
        Case{"MapMalformed", "get_pve_user_map", Outcome::Malformed, "", RunMap, kMapRequest, "0|old"},
        Case{"MapFailure", "get_pve_user_map", Outcome::Unreachable, "", RunMap, kMapRequest, "0|old"},
        Case{"StageGood", "get_pve_user_stage", Outcome::Reply, Stage(), RunStage, kStageRequest, kStageRead},
        Case{"StageClassInLowerCase", "get_pve_user_stage", Outcome::Reply, Stage("tanker"), RunStage,
             kStageRequest, kStageRead},
        Case{"StageWithoutRewardsGivesZeros", "get_pve_user_stage", Outcome::Reply, Stage("Mage", "[]"),
             RunStage, kStageRequest, "1|WC1_M3_ST7|m-1,Ash Imp,CRFR01BB,4,800,4,0|0,0|1,3"},
        Case{"StageWithOneRewardFails", "get_pve_user_stage", Outcome::Reply,
             Stage("Mage", R"([{"name":"x"}])"), RunStage, kStageRequest, "0|old"},
        Case{"StageUnknownClassFails", "get_pve_user_stage", Outcome::Reply, Stage("Knight"), RunStage,
             kStageRequest, "0|old"},
        Case{"StageEmptyStarsFails", "get_pve_user_stage", Outcome::Reply, Stage("Mage", "[]", ""), RunStage,
             kStageRequest, "0|old"},
        Case{"StageEmpty", "get_pve_user_stage", Outcome::Empty, "", RunStage, kStageRequest, "0|old"},
        Case{"StageMalformed", "get_pve_user_stage", Outcome::Malformed, "", RunStage, kStageRequest,
             "0|old"},
        Case{"ClaimGood", "claim_pve_map_reward", Outcome::Reply, R"({"EXPReward":150,"DrawTokenReward":2})",
             RunClaim, kClaimRequest, "150,2"},
        Case{"ClaimEmpty", "claim_pve_map_reward", Outcome::Empty, "", RunClaim, kClaimRequest, "none"},
        Case{"ClaimNull", "claim_pve_map_reward", Outcome::Null, "", RunClaim, kClaimRequest, "none"},
        Case{"ClaimMalformed", "claim_pve_map_reward", Outcome::Malformed, "", RunClaim, kClaimRequest,
             "none"},
        Case{"BattleGood", "start_battle", Outcome::Reply, R"({"Result":{"IsWin":true,"EXPReward":"120"}})",
             RunBattle, kBattleRequest, "1|120"},
        Case{"BattleEmptyKeepsThePrevious", "start_battle", Outcome::Empty, "", RunBattle, kBattleRequest,
             "0|old"},
        Case{"BattleNull", "start_battle", Outcome::Null, "", RunBattle, kBattleRequest, "0|old"},
        Case{"BattleMalformed", "start_battle", Outcome::Malformed, "", RunBattle, kBattleRequest, "0|old"},
        Case{"BattleRefusal", "start_battle", Outcome::Refused, "", RunBattle, kBattleRequest, "0|old"}),
    testing_support::CaseName());

TEST_F(CampaignFunctions, StageRequestAndBattleReplyAreLogged) {
  client->ReplyTo("get_pve_user_stage", Stage());
  client->ReplyTo("start_battle", R"({"Result":{}})");
  Await(gateway->FetchStageInfo(3, 7));
  Await(gateway->FetchDataBattle(1, 3, 7));
  EXPECT_TRUE(LogContains(R"(json stage info = {"name_of_level":"WC1_M3_ST7"})"));
  EXPECT_TRUE(LogContains(R"(fetch battle: {"Result":{}})"));
}

// The reply is stored in StageTessor even if its class cannot be converted, so after such a
// failure StageTessor holds the new stage while StageInfo still holds the earlier one.
TEST_F(CampaignFunctions, FailedConversionStillKeepsTheStageReply) {
  client->ReplyTo("get_pve_user_stage", Stage("Knight"));
  EXPECT_FALSE(Await(gateway->FetchStageInfo(3, 7)));
  EXPECT_EQ(holder->StageTessor->name, "WC1_M3_ST7");
  EXPECT_EQ(holder->StageInfo->StageID, "old");
}

TEST_F(CampaignFunctions, MapStagesAreFetchedInTurnAndStopAtTheFirstFailure) {
  // A second owner of the same object, kept so that the test can tell refilling in place from
  // replacement by a new map.
  std::shared_ptr<MapInfo> held = holder->MapInfo;
  // This earlier entry has to go: two stages succeed, so a list of 2 and not 3 shows that the old
  // content was cleared.
  held->StageInfoList.push_back(std::make_shared<StageInfo>());
  client->ReplyTo("get_pve_user_stage", Stage());
  client->ReplyTo("get_pve_user_stage", Stage());
  // The third reply breaks off in the middle of its JSON; the two stages already fetched stay in
  // the list.
  client->ReplyTo("get_pve_user_stage", "{\"oops\":");
  EXPECT_FALSE(Await(gateway->FetchMapMonsterInfo(4)));
  EXPECT_EQ(holder->MapInfo, held) << "the map is refilled in place";
  EXPECT_EQ(held->MapID, "M4");
  ASSERT_EQ(held->StageInfoList.size(), 2u);
  EXPECT_EQ(held->StageInfoList[0]->StageMonsters.at(0).MonsterID, "m-1");
  EXPECT_EQ(held->StageInfoList[0]->StageMonsters.at(0).Pos, "")
      << "a map stage keeps id, name and symbol only";
  ASSERT_EQ(client->rpcCalls().size(), 3u) << "no fourth request";
  EXPECT_EQ(client->rpcCalls()[0].payload, R"({"name_of_level":"WC1_M4_ST1"})");
  EXPECT_EQ(client->rpcCalls()[2].payload, R"({"name_of_level":"WC1_M4_ST3"})");
}

TEST_F(CampaignFunctions, TenGoodStagesFillTheMap) {
  // One scripted reply serves all ten requests. Its class text is no known class and yet the map
  // fills, although the same kind of value makes FetchStageInfo fail, because a map stage does not
  // need the class.
  client->ReplyTo("get_pve_user_stage", Stage("no class needed"));
  EXPECT_TRUE(Await(gateway->FetchMapMonsterInfo(10)));
  EXPECT_EQ(holder->MapInfo->StageInfoList.size(), 10u);
  EXPECT_EQ(client->rpcCalls().back().payload, R"({"name_of_level":"WC1_M10_ST10"})");
}

}  // namespace
