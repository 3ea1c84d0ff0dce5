// The mini map drawn from small map replies: the preselected stage and the next-map button,
// the stage buttons' stars, locks, names and boss avatars, lists of unexpected lengths, the
// stage choice, and the two star chests with their claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ui/widgets/UI_ClaimReward.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/services/CloudAnalytics.h"
#include "tests/lobby/campaign/CampaignFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using campaign_test::CampaignTest;
using campaign_test::MapReply;
using campaign_test::Progress;
using campaign_test::StageRow;

struct PreselectCase {
  const char* name;
  std::vector<StageRow> stages;
  int currentStage;   // the holder's currentStage after the drawing (7 before it)
  int markedStage;    // the stage whose mark shows, 0 for none
  bool nextMap;
};
QV_PRINT_CASE(PreselectCase, c.name)

class MiniMapPreselect : public CampaignTest, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(MiniMapPreselect, MarksTheStageTheFightWillStart) {
  const PreselectCase& c = GetParam();
  // Stage 7 is a marker that no case's stage list would select. If it is still there after the
  // drawing, the preselection left the choice untouched.
  holder->currentStage = 7;
  DrawMap(MapReply(2, c.stages, 9));
  EXPECT_EQ(holder->currentStage, c.currentStage);
  // All ten buttons are checked, including those without a stage, so a mark left on a second
  // button fails as well.
  for (int number = 1; number <= 10; ++number) {
    EXPECT_EQ(Stage(number)->selected->activeSelf(), number == c.markedStage) << "stage " << number;
  }
  EXPECT_EQ(Mini()->buttonNextMap->activeSelf(), c.nextMap);
  EXPECT_FALSE(OverlayShown());
}

std::vector<StageRow> AllStarred() {
  // Two stars, not three: any star makes a stage finished for the preselection.
  std::vector<StageRow> rows(10, StageRow{true, "2"});
  return rows;
}
std::vector<StageRow> LastWithoutStars() {
  std::vector<StageRow> rows(10, StageRow{true, "1"});
  rows[9].stars = "0";
  return rows;
}

// The first unlocked stage without stars is taken: Progress(3) stars stages 1 to 3 and unlocks the
// fourth, giving 4. If there is none, the last listed stage is taken provided it has stars, giving
// 10 or, for the two-stage map, 2. With a locked last stage neither rule applies and 7 stays. The
// next-map button needs a starred tenth stage, so the finished two-stage map does not show it.
INSTANTIATE_TEST_SUITE_P(
    Table, MiniMapPreselect,
    ::testing::Values(PreselectCase{"FinishedMapTakesStageTen", AllStarred(), 10, 10, true},
                      PreselectCase{"FirstUnlockedWithoutStars", Progress(3), 4, 4, false},
                      PreselectCase{"TenthWithoutStarsHidesNextMap", LastWithoutStars(), 10, 10, false},
                      // Unlocked and starred, but short of the last stage: nothing qualifies.
                      PreselectCase{"NoneQualifiesKeepsTheEarlierStage",
                                    {{true, "3"}, {true, "2"}, {false, "0"}},
                                    7,
                                    0,
                                    false},
                      PreselectCase{"ShortFinishedMapTakesItsLastStage", {{true, "3"}, {true, "1"}}, 2, 2, false}),
    testing_support::CaseName());

TEST_F(CampaignTest, StageButtonsShowStarsLocksNamesAndTheBossAvatar) {
  // Stage 1's monsters name a boss ("BB") in the middle; the others have none, so the last
  // monster stands for the stage.
  holder->MapInfo = std::make_shared<MapInfo>();
  const auto stage = [](std::vector<std::string> symbols) {
    auto info = std::make_shared<StageInfo>();
    for (const std::string& symbol : symbols) {
      StageMonster monster;
      monster.BoSymbol = symbol;
      info->StageMonsters.push_back(monster);
    }
    return info;
  };
  holder->MapInfo->StageInfoList = {stage({"FRWRCR01", "FRTKBB01", "FRWRCR02"}), stage({"FRWRCR01", "FRTKCR01"})};
  DrawMap(MapReply(2, {{true, "2"}, {true, "0"}, {false, "0"}}, 2));

  struct Row {
    int stage;
    const char* name;
    bool locked;
    int stars;
    const char* avatar;
  };
  // Stage 1 takes the boss although another monster follows it; stage 2 has no boss and takes its
  // last monster, FRTKCR01. Stage 2 also shows that an unlocked stage without stars keeps its star
  // panel, with no star lit.
  const Row rows[] = {{1, "2-1", false, 2, "FireBossTanker"}, {2, "2-2", false, 0, "FireCreepTanker"},
                      {3, "2-3", true, 0, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stage);
    UI_StageItem* button = Stage(row.stage);
    EXPECT_EQ(button->stageNameText->text, row.name);
    EXPECT_EQ(button->lockObject->activeSelf(), row.locked);
    EXPECT_EQ(button->starPanel->activeSelf(), !row.locked);
    int shown = 0;
    // The number of stars is read from how many star objects are active, so a star left lit by
    // mistake raises the count.
    for (const auto& star : button->stars) shown += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, row.stars);
    EXPECT_EQ(button->stageIcon->sprite.name, row.avatar);
  }
  EXPECT_TRUE(LogContains("UI_Map: no monsters known for stage 3"));
}

TEST_F(CampaignTest, StageListsOfUnexpectedLengthsDrawAsFarAsBothGo) {
  std::vector<StageRow> twelve(12, StageRow{true, "3"});
  DrawMap(MapReply(2, twelve, 30));
  EXPECT_TRUE(LogContains("UI_Map: map 2 has 12 stages for 10 stage buttons"));
  EXPECT_TRUE(Stage(10)->gameObject()->activeSelf());
  EXPECT_FALSE(Mini()->buttonNextMap->activeSelf()) << "the last stage is the twelfth, not the tenth";

  // The same buttons are drawn again from a shorter list. Buttons 3 to 10 were in use for the
  // twelve stages and have to be hidden now, not merely left out of the drawing.
  DrawMap(MapReply(2, {{true, "0"}, {false, "0"}}, 0));
  EXPECT_TRUE(Stage(2)->gameObject()->activeSelf());
  for (int number = 3; number <= 10; ++number) {
    EXPECT_FALSE(Stage(number)->gameObject()->activeSelf()) << "stage " << number << " stands for nothing";
  }
  EXPECT_EQ(holder->currentStage, 1);
}

TEST_F(CampaignTest, ChoosingAStageMarksItAloneAndLockedStagesIgnorePresses) {
  DrawMap(MapReply(2, Progress(3), 9));
  // The drawing had marked stage 4, so this press must also take that mark away; the loop below
  // would find two marks otherwise.
  ASSERT_TRUE(Stage(2)->GetComponent<ui::Button>()->Press());
  EXPECT_EQ(holder->currentStage, 2);
  for (int number = 1; number <= 10; ++number) EXPECT_EQ(Stage(number)->selected->activeSelf(), number == 2);

  // OnSelect is called directly, past the button, so the lock has to be checked in the stage item.
  // Progress(3) unlocks stages 1 to 4, which leaves stage 6 locked.
  Stage(6)->OnSelect();  // locked
  EXPECT_EQ(holder->currentStage, 2);
  EXPECT_TRUE(Stage(2)->selected->activeSelf());

  Mini()->OnSelectStage("WC1_M9_ST1");  // no such button
  EXPECT_EQ(holder->currentStage, 2);
  EXPECT_TRUE(LogContains("UI_Map: no stage button for 'WC1_M9_ST1'"));

  // Drawn again, each button still selects once.
  DrawMap(MapReply(2, Progress(3), 9));
  Stage(1)->OnSelect();
  EXPECT_EQ(holder->currentStage, 1);
  // Drawing the map a second time must replace the subscription. An added one would report each
  // choice twice, which currentStage alone could not reveal.
  EXPECT_EQ(Stage(1)->onSelect.listenerCount(), 1);
}

// ---- the star chests ----

struct ChestCase {
  const char* name;
  int stars;
  bool claimed15;
  bool claimed30;
  // "01" means both chests were claimed, "1" just the 30-star chest, and an empty text neither.
  const char* claims;  // the chests a press on each sends, by map_reward_index
};
QV_PRINT_CASE(ChestCase, c.name)

class StarChests : public CampaignTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(StarChests, APressClaimsOnlyAnUnclaimedChestWithEnoughStars) {
  const ChestCase& c = GetParam();
  DrawMap(MapReply(2, Progress(3), c.stars, c.claimed15, c.claimed30));
  const auto countChestEvents = [] {
    const auto events = services::CloudAnalytics::Current().events();
    return std::count_if(events.begin(), events.end(),
                         [](const auto& event) { return event.name == "open_chapter_chest"; });
  };
  // Events are compared with the count before the presses, so those recorded earlier do not
  // matter.
  const auto eventsBefore = countChestEvents();
  std::string claims;
  for (int index = 0; index < 2; ++index) {
    const std::size_t before = RpcIds().size();
    ASSERT_TRUE((index == 0 ? Mini()->chest15 : Mini()->chest30)->claimButton->Press());
    // The result is ignored on purpose: a press that claims nothing has nothing to wait for, and
    // what was sent is checked next.
    RunUntil([&] { return !Mini()->IsClaiming(); }, 5.0);
    // The joined calls must equal a single name, so a press that sent two claims would not be
    // recorded and the case would fail.
    if (CallsFrom(before, {"claim_pve_map_reward"}) == "claim_pve_map_reward") {
      claims += std::to_string(index);
      EXPECT_NE(LastPayload("claim_pve_map_reward").find(R"("map_reward_index":)" + std::to_string(index)),
                std::string::npos);
    }
  }
  EXPECT_EQ(claims, c.claims);
  EXPECT_EQ(countChestEvents() - eventsBefore, 2) << "every press is counted";
  EXPECT_FALSE(OverlayShown());
}

// The limits are inclusive: 14 stars open nothing, 15 the first chest, 30 both. With 33 stars and
// both claimed, the claimed flags alone hold the requests back.
INSTANTIATE_TEST_SUITE_P(Table, StarChests,
                         ::testing::Values(ChestCase{"FourteenStars", 14, false, false, ""},
                                           ChestCase{"FifteenStars", 15, false, false, "0"},
                                           ChestCase{"ThirtyStars", 30, false, false, "01"},
                                           ChestCase{"ThirtyStarsFirstClaimed", 30, true, false, "1"},
                                           ChestCase{"BothClaimed", 33, true, true, ""}),
                         testing_support::CaseName());

TEST_F(CampaignTest, ChestsShowTheirStarsClampedAndTheirState) {
  struct Row {
    int stars;
    bool claimed;
    int max;
    const char* text;
    bool canOpen;
    const char* sprite;
  };
  // The text is clamped at both ends: 33 of 30 reads 30/30 and -2 reads 0/15. The glow depends on
  // the stars alone and stays on for a claimed chest, while the sprite depends on the claimed flag
  // alone.
  const Row rows[] = {
      {10, false, 15, "10/15", false, "chest_closed"}, {15, false, 15, "15/15", true, "chest_closed"},
      {30, true, 30, "30/30", true, "chest_opened"},   {33, false, 30, "30/30", true, "chest_closed"},
      {-2, false, 15, "0/15", false, "chest_closed"},
  };
  UI_StarChest* chest = Mini()->chest15.Get();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Disabled before each Install so that the last check proves Install enables the button again,
    // which the chests need after a claim has locked them.
    chest->claimButton->interactable = false;
    chest->Install(row.stars, row.max, row.claimed);
    EXPECT_EQ(chest->currentStarChestText->text, row.text);
    EXPECT_EQ(chest->effectCanOpen->activeSelf(), row.canOpen);
    EXPECT_EQ(chest->imageChest->sprite.name, row.sprite);
    EXPECT_TRUE(chest->claimButton->interactable);
  }
}

TEST_F(CampaignTest, AClaimShowsTheRewardRefreshesTheMapAndHeroAndSendsOnce) {
  DrawMap(MapReply(2, Progress(3), 16));
  // Replaced after the first drawing, so the chest can turn to opened only if the claim fetches
  // the map again and redraws from that reply.
  Reply("get_pve_user_map", MapReply(2, Progress(3), 16, /*claimed15=*/true));
  const std::size_t before = RpcIds().size();
  Mini()->ClaimChest15();
  // Both calls go past the button, so its disabled state cannot stop the second one; the claim
  // still under way has to.
  Mini()->ClaimChest15();  // while the first is answered
  EXPECT_TRUE(OverlayShown());
  EXPECT_FALSE(Mini()->chest15->claimButton->interactable);
  EXPECT_FALSE(Mini()->chest30->claimButton->interactable);
  ASSERT_TRUE(RunUntil([&] { return !Mini()->IsClaiming(); }, 5.0));
  Settle();

  // The hub's chain, started after the claim's own fetches, fetches the hero once more.
  EXPECT_EQ(CallsFrom(before, {"claim_pve_map_reward", "get_pve_user_map", "get_user_heros"}).rfind(
                "claim_pve_map_reward,get_pve_user_map,get_user_heros", 0),
            0u);
  EXPECT_GE(CallsOf("get_user_info"), 2) << "the hub's chain and the screen's refresh";
  UI_ClaimReward* popup = Mini()->uI_ClaimReward.Get();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->expRewardObject->textValue->text, "50");
  EXPECT_EQ(popup->tokenRewardObject->textValue->text, "2");
  EXPECT_EQ(Mini()->chest15->imageChest->sprite.name, "chest_opened");
  EXPECT_TRUE(Mini()->chest15->claimButton->interactable);
  EXPECT_FALSE(OverlayShown());

  // 16 stars would still be enough, so the redrawn claimed flag is what keeps this call from
  // sending a second claim.
  Mini()->ClaimChest15();  // claimed now
  RunFor(0.2);
  EXPECT_EQ(CallsOf("claim_pve_map_reward"), 1);
}

TEST_F(CampaignTest, ARefusedClaimChangesNothingAndLeavesTheChestsUsable) {
  // 30 stars satisfy the client's own check, so the request does go out and the refusal comes from
  // the server.
  DrawMap(MapReply(2, Progress(3), 30));
  Refuse("claim_pve_map_reward", "reward already claimed");
  const std::size_t before = RpcIds().size();
  Mini()->ClaimChest30();
  ASSERT_TRUE(RunUntil([&] { return !Mini()->IsClaiming(); }, 5.0));
  // After a refusal neither the map nor the heroes are fetched again, and unlike a refused fight
  // it opens no message box. The buttons still have to be enabled again, since the claim had
  // disabled them.
  EXPECT_EQ(CallsFrom(before, {"claim_pve_map_reward", "get_pve_user_map", "get_user_heros"}),
            "claim_pve_map_reward");
  EXPECT_FALSE(Mini()->uI_ClaimReward->gameObject()->activeSelf());
  EXPECT_TRUE(Mini()->chest15->claimButton->interactable);
  EXPECT_TRUE(Mini()->chest30->claimButton->interactable);
  EXPECT_EQ(Mini()->chest30->imageChest->sprite.name, "chest_closed");
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Box(), "");
}

TEST_F(CampaignTest, AMapWithFewerChestsClaimsAndShowsNothingForTheMissingOne) {
  DrawMap(MapReply(2, Progress(3), 30, false, false, /*chests=*/1));
  EXPECT_TRUE(LogContains("UI_Map: map 2 has no chest 2"));
  // The missing chest must be handled in both the claim and the info call. 30 stars would
  // otherwise allow the claim, so the absent entry is what stops it. The first chest keeps
  // working, as the last checks show.
  Mini()->ClaimChest30();
  Mini()->Show30StarChestInfo();
  RunFor(0.2);
  EXPECT_EQ(CallsOf("claim_pve_map_reward"), 0);
  EXPECT_FALSE(Mini()->mapRewardInfo->activeSelf());

  Mini()->Show15StarChestInfo();
  EXPECT_TRUE(Mini()->mapRewardInfo->activeSelf());
  EXPECT_EQ(Mini()->starChestRewardText->text, "Bronze Chest");
}

TEST_F(CampaignTest, ADrawingThatEndsAfterANewerOneStartedIsDropped) {
  screen->Show();
  Reply("get_pve_user_map", MapReply(1, Progress(1), 3));
  client->DelayRepliesTo("get_pve_user_map", 1.0);  // map 1's answer comes late
  screen->ShowMiniMap(1);
  // Lets the first drawing get under way before the scripted reply is exchanged for map 2's.
  Step();
  Reply("get_pve_user_map", MapReply(2, Progress(3), 9));
  screen->ShowMiniMap(2);
  // The limit is shorter than the 1.0 s delay of map 1's answer, so finishing in time means that
  // map 2's drawing did not wait for the older one.
  ASSERT_TRUE(RunUntil([&] { return Mini()->isLoadDone; }, 0.9));
  ASSERT_NE(Mini()->currentMapData, nullptr);
  EXPECT_EQ(Mini()->currentMapData->name, "WC1_M2");
  // Runs past the delay so the late answer really arrives. It must not replace the data or the map
  // number, and it must neither clear isLoadDone nor leave the overlay up.
  RunFor(1.5);  // map 1's answer is in
  EXPECT_EQ(Mini()->currentMapData->name, "WC1_M2") << "the older drawing was dropped";
  EXPECT_EQ(Mini()->mapID, 2);
  EXPECT_TRUE(Mini()->isLoadDone);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(CampaignTest, StageIdsReadBackAsMapAndStageNumbers) {
  struct Row {
    const char* id;
    const char* name;  // what the stage button shows
    int stage;         // the number the mini map reads
  };
  // The shown name and the stage number are read separately and fail differently. "WC1_M3_STX"
  // still shows 3-X but reads as stage 0, while "ST3" has no map part, so it is shown unchanged
  // and still reads as 3. The M12 row covers numbers of two digits.
  const Row rows[] = {{"WC1_M2_ST7", "2-7", 7},
                      {"WC1_M12_ST10", "12-10", 10},
                      {"WC1_M3_STX", "3-X", 0},
                      {"ST3", "ST3", 3}};
  UI_StageItem* button = Stage(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    button->Install(true, 1, row.id, "");
    EXPECT_EQ(button->stageNameText->text, row.name);
    EXPECT_EQ(UI_Map::GetStageByName(row.id), row.stage);
  }
  EXPECT_TRUE(LogContains("UI_StageItem: stage id 'ST3' has no map and stage part"));
}

}  // namespace
