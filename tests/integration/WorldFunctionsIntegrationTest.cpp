/*
 * Runs the gateway's game calls against a dev server that keeps state, after signing in one guest
 * device for each test. Some calls hand their result back as an optional or a reply with a status,
 * while others answer only true or false and leave the data in GameDataManager or HeroManager,
 * where the tests read it. Tests that change something read it again through a further call, so
 * that they check what the server holds and not just the reply to the change. The last test sets
 * faults on single functions and checks the answer each failure turns into.
 */
#include <gtest/gtest.h>

#include "backend/BackendConnection.h"
#include "backend/records/ArenaRecords.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/InventoryType.h"
#include "backend/records/MapData.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RewardData.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/UserInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "platform/json/RawJson.h"
#include "tests/support/DevServerGateway.h"

namespace {
using engine::GameObject;
using QV::Building::SpendAction;
using QV::Inventory::InventoryType;

devserver::DevServer::Options WorldServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = "world-key";
  options.faults = true;
  return options;
}

// The inventory, gift, find-user, campaign, arena and city operations on the real client
// against the dev server's fixtures and stateful handlers.
class WorldFunctionsIntegration : public testing_support::DevServerGateway {
 protected:
  // The gateway has to exist before the sign-in, and the calls in the tests run on the session
  // this leaves.
  WorldFunctionsIntegration() : DevServerGateway(WorldServerOptions()) {
    CreateGateway();
    SignInAs("4812907361524098", "Guest");
  }

  // Tells a failed read from a missing chest: -1 when the inventory could not be fetched, 0 when
  // it has no row with this id, otherwise the row's amount. A failed read can therefore not pass
  // for an opened chest.
  std::int32_t ChestsLeft(const std::string& id) {
    const auto inventory = Run(gateway->GetUserInventory());
    if (!inventory) return -1;
    for (const auto& item : inventory->misc) {
      if (item.data.id == id) return item.amount;
    }
    return 0;
  }
};

TEST_F(WorldFunctionsIntegration, EveryFunctionOfTheFamilyAnswersFromTheDevServer) {
  GameDataManager* holder = GameDataManager::Instance();
  EXPECT_TRUE(Run(gateway->GetUserInventory()).has_value());
  const auto gifts = Run(gateway->GetUserOnlineGift());
  ASSERT_TRUE(gifts.has_value());
  EXPECT_EQ(gifts->data.size(), 3u);
  const auto users = Run(gateway->FindUserInfo("bran"));
  ASSERT_TRUE(users.has_value());
  EXPECT_EQ(users->size(), 2u) << "Brannoc and brann_the_bold";

  EXPECT_TRUE(Run(gateway->FetchChapterInfo(1)));
  // The fetch calls answer only whether they worked; what they loaded is checked in the holder.
  EXPECT_EQ(holder->currentSelectedChapterData->name, "WC1");
  EXPECT_TRUE(Run(gateway->FetchMapInfo(1)));
  EXPECT_TRUE(Run(gateway->FetchStageInfo(1, 10)));
  EXPECT_FALSE(holder->StageInfo->StageMonsters.empty());
  EXPECT_TRUE(Run(gateway->FetchMapMonsterInfo(1)));
  EXPECT_EQ(holder->MapInfo->StageInfoList.size(), 10u);
  EXPECT_TRUE(Run(gateway->FetchDataBattle(1, 1, 10)));

  EXPECT_TRUE(Run(gateway->JoinArena()));
  EXPECT_TRUE(Run(gateway->GetArenaOponentArena()));
  EXPECT_TRUE(Run(gateway->LoadArenaOponentCache()));
  EXPECT_TRUE(Run(gateway->GetArenaBattleLogArena()));
  EXPECT_TRUE(Run(gateway->GetArenaRankingArena()));
  EXPECT_TRUE(Run(gateway->FetchDataPVPFormation()));
  EXPECT_TRUE(Run(gateway->FetchArenaStage("arena-4410")));
  EXPECT_TRUE(Run(gateway->FetchPVPBattle("arena-4410")));
  EXPECT_TRUE(Run(gateway->FetchArenaRefreshTimes()));
  // 3 is the full daily number, as no refresh has been used in this test.
  EXPECT_EQ(holder->arenaInfo->refreshTimes, 3);

  const auto buildings = Run(gateway->FetchUserBuilding());
  ASSERT_TRUE(buildings.has_value());
  // has_value only says that a reply was read; status is the server's own verdict inside it.
  EXPECT_TRUE(buildings->status);
  const auto table = Run(gateway->GetBuildingInfo());
  ASSERT_TRUE(table.has_value());
  EXPECT_FALSE(table->data.empty());
}

TEST_F(WorldFunctionsIntegration, OpenedChestIsGoneFromTheNextInventoryAndWhatItMadeIsIn) {
  ASSERT_EQ(ChestsLeft("chest-91"), 1);
  // Kept for its number of body parts, which the check after the opening counts from.
  const auto before = Run(gateway->GetUserInventory());
  ASSERT_TRUE(before.has_value());
  QV::Inventory::MiscMetadataServer chest;
  chest.id = "chest-91";
  const auto opened =
      Run(gateway->StartInventoryAction("open_chest", InventoryType::dragon_bodypart_rare_chest, chest));
  EXPECT_TRUE(opened.status);
  EXPECT_FALSE(opened.data.empty());
  EXPECT_EQ(ChestsLeft("chest-91"), 0);
  // The fixture's chest makes a common tail and 3 vyre: a body part more, and a vyre row.
  const auto after = Run(gateway->GetUserInventory());
  ASSERT_TRUE(after.has_value());
  // Has to hold before back() is read: one part more than before means that the list is not empty
  // and that the new part can be looked for at its end.
  ASSERT_EQ(after->body_part.size(), before->body_part.size() + 1);
  EXPECT_EQ(after->body_part.back().name, "C_Tail_WT");
  EXPECT_EQ(after->body_part.back().data.rarity, "Common");
  ASSERT_FALSE(after->misc.empty());
  EXPECT_EQ(after->misc.back().type, InventoryType::vyre);
  EXPECT_EQ(after->misc.back().amount, 3);
  // The same chest a second time: the server refuses with a status and a message inside a normal
  // reply, so this is no failed call.
  const auto again =
      Run(gateway->StartInventoryAction("open_chest", InventoryType::dragon_bodypart_rare_chest, chest));
  EXPECT_FALSE(again.status);
  EXPECT_EQ(again.message, "item not found");
}

TEST_F(WorldFunctionsIntegration, ClaimedGiftIsClaimedInTheNextListAndTheNextOneStarts) {
  const auto claimed = Run(gateway->ClaimUserOnlineGift());
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->name, "stamina");
  const auto gifts = Run(gateway->GetUserOnlineGift());
  ASSERT_TRUE(gifts.has_value());
  // The first claim takes the entry at index 1 and sets the one at index 2 going. The second claim
  // takes that one, and the third finds nothing left and comes back empty.
  EXPECT_EQ(gifts->data[1].status, QV::OnlineGift::OnlineGiftStatus::Claimed);
  EXPECT_EQ(gifts->data[2].status, QV::OnlineGift::OnlineGiftStatus::Progressing);
  EXPECT_TRUE(gifts->data[2].start_at.has_value());
  EXPECT_EQ(Run(gateway->ClaimUserOnlineGift())->name, "vyre_small_chest");
  EXPECT_FALSE(Run(gateway->ClaimUserOnlineGift()).has_value()) << "nothing left to claim";
}

TEST_F(WorldFunctionsIntegration, SavedArenaTeamComesBackAndRefreshesRunOut) {
  // A team has nine slots, and an empty string is an empty slot. Only the slot at index 4 is
  // filled here.
  std::vector<std::string> team(9);
  team[4] = "d-1003";
  EXPECT_TRUE(Run(gateway->UpdatePVPFormation(team, true, false)));
  // Reads the teams from the server again, so the comparison is with what was stored there.
  ASSERT_TRUE(Run(gateway->FetchDataPVPFormation()));
  EXPECT_EQ(HeroManager::Instance()->PlayerHero().pvpDefenseTeam, team);
  // The saved team has an empty slot 0, so finding d-1001 here shows that the save changed the
  // defence team and left the attack team alone.
  EXPECT_EQ(HeroManager::Instance()->PlayerHero().pvpAttackTeam[0], "d-1001");

  ArenaInfo& arena = *GameDataManager::Instance()->arenaInfo;
  // Starting from 3, the three uses leave 2, 1 and 0. The fourth is refused, and the fetch after
  // it shows that the server still counts 0 and has not gone below.
  for (int left = 2; left >= 0; --left) {
    EXPECT_TRUE(Run(gateway->ReduceRefreshTimeServer()));
    EXPECT_EQ(arena.refreshTimes, left);
  }
  EXPECT_FALSE(Run(gateway->ReduceRefreshTimeServer()));
  EXPECT_EQ(arena.arenaMessage, "Only 3 refresh per day");
  EXPECT_TRUE(Run(gateway->FetchArenaRefreshTimes()));
  EXPECT_EQ(arena.refreshTimes, 0);
}

TEST_F(WorldFunctionsIntegration, FormationReadAnswersTheCampaignOrTheArenaTeamsByPayload) {
  const std::string teams = R"([{"teamIndex":2,"formation":["d-1002","","","","","","","",""]}])";
  EXPECT_TRUE(Run(gateway->SendDataServer("update_formation_of_user", teams)));
  const std::optional<std::string> campaign = Run(gateway->FetchDataServer("get_formation_of_user"));
  ASSERT_TRUE(campaign.has_value());
  EXPECT_NE(campaign->find(R"({"teamIndex":2,"formation":["d-1002",)"), std::string::npos) << *campaign;
  // The same server function as before, but the battle_mode in the payload makes it answer with
  // the arena teams.
  const std::optional<std::string> arena =
      Run(gateway->SendDataServer2("get_formation_of_user", R"({"battle_mode":"PVP_ARENA"})"));
  ASSERT_TRUE(arena.has_value());
  // rfind from position 0 can match only at the very start, so this checks how the reply begins.
  EXPECT_EQ(arena->rfind(R"({"defense_team":[)", 0), 0u) << *arena;
}

TEST_F(WorldFunctionsIntegration, MapChestIsClaimedOnce) {
  const auto reward = Run(gateway->ClaimPVEReward(1, 0));
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->EXPReward, 150);
  EXPECT_FALSE(Run(gateway->ClaimPVEReward(1, 0)).has_value());
  // The map is fetched after both claims, so the flags are the server's: reward 0 is claimed, and
  // reward 1 shows that the claim did not mark its neighbour.
  ASSERT_TRUE(Run(gateway->FetchMapInfo(1)));
  const MapData& map = *GameDataManager::Instance()->currentSelectedMapData;
  EXPECT_TRUE(map.map_reward.at(0).claimed);
  EXPECT_FALSE(map.map_reward.at(1).claimed);
}

TEST_F(WorldFunctionsIntegration, ACampaignFightTakesItsStagesStaminaUntilTooLittleIsLeft) {
  // The fixture hero has 37 stamina and every stage costs 5: seven fights, then a refusal.
  for (int fight = 1; fight <= 7; ++fight) {
    SCOPED_TRACE(fight);
    ASSERT_TRUE(Run(gateway->FetchDataBattle(1, 1, fight)));
    // The stamina is fetched after each fight, so the value compared is the server's: 32 after the
    // first fight and 2 after the seventh. With 2 left against a cost of 5, the eighth is refused.
    ASSERT_TRUE(Run(gateway->FetchStaminaHero()));
    EXPECT_EQ(HeroManager::Instance()->PlayerHero().Stamina, 37 - 5 * fight);
  }
  EXPECT_FALSE(Run(gateway->FetchDataBattle(1, 1, 8)));
  ASSERT_TRUE(Run(gateway->FetchStaminaHero()));
  EXPECT_EQ(HeroManager::Instance()->PlayerHero().Stamina, 2) << "a refused fight takes nothing";
}

TEST_F(WorldFunctionsIntegration, CollectSpendAndLeaderChangeTheCity) {
  const auto collected = Run(gateway->CollectUserResource("ub-101"));
  ASSERT_TRUE(collected.status);
  EXPECT_FLOAT_EQ(collected.data.gold, 15120.0f) << "15000 held and 120 ready";
  EXPECT_FLOAT_EQ(Run(gateway->CollectUserResource("ub-101")).data.gold, 15120.0f)
      << "nothing ready the second time";

  const auto upgrade = Run(gateway->SpendUserResource(SpendAction::UPGRADE, "ub-101", "GOLD_MINE"));
  ASSERT_TRUE(upgrade.status) << upgrade.message;
  // The upgrade costs 1500 gold: 15120 - 1500 = 13620.
  EXPECT_FLOAT_EQ(upgrade.data.gold, 13620.0f);
  const auto busy = Run(gateway->SpendUserResource(SpendAction::UPGRADE, "ub-101", "GOLD_MINE"));
  EXPECT_FALSE(busy.status);
  EXPECT_EQ(busy.message, "an upgrade is already running");
  // Skipping the time finishes the running upgrade, which is why the building is at level 3 below
  // with no upgrade running.
  EXPECT_TRUE(Run(gateway->SpendUserResource(SpendAction::TIMESKIP, "ub-101", "GOLD_MINE")).status);

  EXPECT_TRUE(Run(gateway->ChooseDragonLeader("d-1002", "ub-102")).status);
  const auto buildings = Run(gateway->FetchUserBuilding());
  ASSERT_TRUE(buildings.has_value());
  // The checks below go by index, so the length has to be right first.
  ASSERT_EQ(buildings->data.size(), 5u);
  EXPECT_EQ(buildings->data[0].building_level, 3);
  EXPECT_FALSE(buildings->data[0].IsUpgradeRunning());
  EXPECT_EQ(buildings->data[0].AvailableResource(), 0);
  EXPECT_EQ(buildings->data[1].user_dragon_id, "d-1002");
}

// Each fault names the function called right after it, and no function is used twice, so a fault
// that stays set cannot touch a later step.
TEST_F(WorldFunctionsIntegration, FaultyRepliesGiveTheFailureAnswers) {
  using devserver::Fault;
  using devserver::FaultMode;
  server->SetFault("get_user_inventory", Fault::Of(FaultMode::Null));
  EXPECT_FALSE(Run(gateway->GetUserInventory()).has_value());
  server->SetFault("collect_user_resource", Fault::Of(FaultMode::Malformed));
  const auto collected = Run(gateway->CollectUserResource("ub-101"));
  EXPECT_FALSE(collected.status);
  // A reply that cannot be read gives a false status without a message, unlike the server's own
  // refusals, which bring their reason along.
  EXPECT_EQ(collected.message, "");
  server->SetFault("join_arena_battle", Fault::Refuse(500, 13, "Internal error."));
  EXPECT_FALSE(Run(gateway->JoinArena()));
  EXPECT_TRUE(LogContains("Exception : Internal error."));
  server->SetFault("get_pve_user_stage", Fault::Of(FaultMode::Empty));
  EXPECT_FALSE(Run(gateway->FetchStageInfo(1, 1)));
}

}  // namespace
