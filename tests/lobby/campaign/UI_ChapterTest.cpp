// The world map and the chapter view: opening a chapter, the map buttons drawn from a small
// chapter reply (locks, the current map, stars), a press that fetches the map's stages and
// opens its mini map, and the campaign screen's way back through the views.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lobby/campaign/CampaignFixture.h"

namespace {

using campaign_test::CampaignTest;

TEST_F(CampaignTest, OpeningAChapterShowsItsViewAloneAndDrawsIt) {
  screen->Show();
  EXPECT_EQ(World()->backTitle->text, "Chapter 1");
  EXPECT_TRUE(World()->isLoadDone);
  const std::size_t before = RpcIds().size();
  // The argument counts from zero while currentChapter and the log count from one: 0 opens chapter
  // 1, and 3 further down is reported as chapter 4.
  World()->OpenChapter(0);
  EXPECT_EQ(holder->currentChapter, 1);
  EXPECT_FALSE(World()->worldMap->activeSelf());
  EXPECT_TRUE(Active(Chapter()));
  EXPECT_EQ(World()->backTitle->text, "VOID LAND");
  // The flag has to drop as soon as the chapter opens. The fixture's helpers wait on it, and one
  // left set from an earlier drawing would end their wait before the new reply is drawn.
  EXPECT_FALSE(Chapter()->isLoadDone);
  EXPECT_TRUE(OverlayShown());
  ASSERT_TRUE(RunUntil([&] { return Chapter()->isLoadDone; }, 5.0));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(CallsFrom(before, {"get_pve_user_chapter"}), "get_pve_user_chapter");
  EXPECT_EQ(LastPayload("get_pve_user_chapter"), R"({"name_of_chapter":"WC1"})");

  // The missing view must be noticed before currentChapter is written, which is why it still reads
  // 1 afterwards.
  World()->OpenChapter(3);  // no such chapter
  EXPECT_TRUE(LogContains("UI_WorldMap: no view of chapter 4"));
  EXPECT_EQ(holder->currentChapter, 1);
}

TEST_F(CampaignTest, MapButtonsShowLocksTheCurrentMapAndStars) {
  OpenChapter();
  struct Row {
    int map;
    const char* sprite;
    const char* stars;
    bool locked;
  };
  const Row rows[] = {{1, "map_unlocked", "30/30", false},
                      {2, "map_current", "4/30", false},
                      {3, "map_locked", "0/30", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.map);
    UI_MapItem* button = MapButton(row.map);
    // Button ids start with MC1 while the server's map names start with WC1, so the two cannot be
    // compared as whole strings.
    EXPECT_EQ(button->mapID, "MC1_M" + std::to_string(row.map));
    EXPECT_EQ(button->icon->sprite.name, row.sprite);
    EXPECT_EQ(button->starText->text, row.stars);
    EXPECT_EQ(button->isLock, row.locked);
  }

  // Current wins over locked; a record with fewer maps than buttons locks the rest.
  Reply("get_pve_user_chapter",
        R"({"name":"WC1","list_maps":[{"name":"WC1_M1","unlocked":true,"star":30},)"
        R"({"name":"WC1_M2","unlocked":false,"star":0}],"chapter_history":{"current_map":"WC1_M2"}})");
  // Map 2 is now both current and locked: it gets the current sprite but isLock stays true, so the
  // sprite alone does not tell whether a map can be opened. Maps 3 to 5 have no record and must
  // fall back to locked.
  Chapter()->InstallAgain();
  ASSERT_TRUE(RunUntil([&] { return Chapter()->isLoadDone; }, 5.0));
  EXPECT_EQ(MapButton(2)->icon->sprite.name, "map_current");
  EXPECT_TRUE(MapButton(2)->isLock);
  EXPECT_TRUE(MapButton(5)->isLock);
  EXPECT_EQ(MapButton(5)->icon->sprite.name, "map_locked");
  EXPECT_TRUE(LogContains("UI_Chapter: chapter 1 lists 2 maps for 5 map buttons"));
}

TEST_F(CampaignTest, AMapPressFetchesItsStagesThenOpensItsMiniMap) {
  OpenChapter();
  const std::size_t before = RpcIds().size();
  OpenMap(2);
  EXPECT_EQ(holder->currentMap, 2);
  // Ten stage requests, one per stage, go out before the map request. The order matters because
  // the mini map takes its stage avatars from the monsters fetched first; the map reply itself
  // lists none.
  EXPECT_EQ(CallsFrom(before, {"get_pve_user_stage", "get_pve_user_map"}),
            "get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,"
            "get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,get_pve_user_stage,"
            "get_pve_user_map");
  EXPECT_EQ(LastPayload("get_pve_user_map"), R"({"name_of_map":"WC1_M2"})");
  EXPECT_FALSE(Active(Chapter()));
  EXPECT_EQ(Mini()->mapID, 2);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Stage(1)->stageIcon->sprite.name, "FireBossTanker") << "the monsters fetched for the map";
}

TEST_F(CampaignTest, LockedMapsOpenNothing) {
  OpenChapter();
  const std::size_t before = RpcIds().size();
  // Press returns true even for a locked map, so the refusal lies in the chapter's handling of the
  // press and not in a disabled button. The short run afterwards gives a wrongly started fetch
  // time to show.
  ASSERT_TRUE(MapButton(3)->GetComponent<ui::Button>()->Press());
  RunFor(0.3);
  EXPECT_EQ(CallsFrom(before, {"get_pve_user_stage", "get_pve_user_map"}), "");
  EXPECT_TRUE(Active(Chapter()));
  EXPECT_FALSE(Active(Mini()));

  // An id without a number must also leave the loading overlay down, or it would go on covering
  // the chapter.
  Chapter()->OnClickMap("MC1_MX");
  RunFor(0.1);
  EXPECT_TRUE(LogContains("UI_Chapter: 'MC1_MX' names no map"));
  EXPECT_FALSE(OverlayShown());
}

TEST_F(CampaignTest, EachMapButtonCarriesOneSubscriptionWhileTheChapterIsShown) {
  OpenChapter();
  OpenMap(2);
  EXPECT_EQ(MapButton(2)->onClick.listenerCount(), 0) << "hiding the chapter drops them";
  // The second round redraws a chapter that is already shown, with no hiding in between to drop
  // the subscriptions. Adding without removing first would leave two listeners per button, and one
  // press would then send 20 stage requests instead of 10.
  for (int round = 0; round < 2; ++round) {
    screen->BackMiniMapToChapter();
    ASSERT_TRUE(RunUntil([&] { return Chapter()->isLoadDone; }, 5.0));
  }
  EXPECT_TRUE(Active(Chapter()));
  EXPECT_FALSE(Active(Mini()));
  for (int number = 1; number <= 5; ++number) EXPECT_EQ(MapButton(number)->onClick.listenerCount(), 1);
  const int stageCalls = CallsOf("get_pve_user_stage");
  OpenMap(1);
  EXPECT_EQ(CallsOf("get_pve_user_stage") - stageCalls, 10) << "one opening";
}

TEST_F(CampaignTest, TheNextMapButtonGoesBackToTheRedrawnChapter) {
  OpenChapter();
  OpenMap(1);
  const int chapterCalls = CallsOf("get_pve_user_chapter");
  // Going to the next map does not open map 2 directly. It returns to the chapter and fetches it
  // once more, so locks and stars come from a new reply instead of the earlier drawing.
  Mini()->GoToNextMap();
  ASSERT_TRUE(RunUntil([&] { return Chapter()->isLoadDone; }, 5.0));
  EXPECT_EQ(CallsOf("get_pve_user_chapter"), chapterCalls + 1);
  EXPECT_TRUE(Active(Chapter()));
  EXPECT_FALSE(Active(Mini()));
}

TEST_F(CampaignTest, BackFromTheChapterShowsTheWorldMapsChapterButtonsAgain) {
  OpenChapter();
  screen->BackChapterToWorldMap();
  EXPECT_FALSE(Active(Chapter()));
  EXPECT_TRUE(Active(World()));
  // Opening a chapter switched off the worldMap object inside the view. Showing the view alone
  // would leave it without its chapter buttons, so going back must switch this object on too.
  EXPECT_TRUE(World()->worldMap->activeInHierarchy());
}

}  // namespace
