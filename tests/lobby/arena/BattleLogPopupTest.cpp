// The arena's battle-log list: no entry, entries in order, a second fill replacing the first,
// and what one row shows of its entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/state/HeroManager.h"
#include "lobby/arena/ArenaOpponentLogItem.h"
#include "lobby/arena/BattleLogPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Runs the battle-log popup and its row on objects built by hand: a test calls Install, then
// compares the row names, the stored row items and the no-record object. Log makes the entry, with
// the opponent's power, rank and level fixed at 1200, 8 and 12 so that the row test can expect
// exact texts. One template row is wired by the fixture; the popup makes its list from it, while
// the row tests fill the template directly. Rows of an earlier fill leave only at the end of the
// frame, so tests that fill twice call Step before they count.
ArenaLog Log(const std::string& name, bool isWin, const std::string& type, const std::string& gap) {
  ArenaLog log;
  log.Opponent.Name = name;
  log.Opponent.TeamPower = 1200;
  log.Opponent.Rank = 8;
  log.Opponent.HeroLevel = 12;
  log.Opponent.HeroType = "DarkElf";
  log.IsWin = isWin;
  log.Type = type;
  log.Gap = gap;
  return log;
}

// The popup with its container, its no-record object and a row template beside the list.
class BattleLogPopupTest : public testing_support::EngineTest {
 protected:
  // The HeroManager comes first because the next line reaches it through Instance() to set the
  // portraits.
  BattleLogPopupTest() {
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    // Portraits for two races are enough: Log's opponent is a DarkElf, so a row that shows
    // avatar_human has looked up the wrong race.
    HeroManager::Instance()->heroAvatars = {{HeroRace::Human, {"avatar_human", {64, 64}}},
                                            {HeroRace::DarkElf, {"avatar_dark_elf", {64, 64}}}};
    auto* root = GameObject::Create("BattleLogPopup");
    popup = root->AddComponent<BattleLogPopup>();
    container = GameObject::Create("Container", root);
    popup->opponentContainer = container->AddComponent<ui::RectTransform>();
    popup->noRecordText = GameObject::Create("NoRecord", root);
    // The template hangs from the root and not from the container, which keeps it out of the rows
    // that RowNames finds.
    popup->opponentLogItem = BuildRow(root);
  }

  static ArenaOpponentLogItem* BuildRow(GameObject* parent) {
    auto* go = GameObject::Create("LogRow", parent);
    auto* row = go->AddComponent<ArenaOpponentLogItem>();
    row->avatar = GameObject::Create("Avatar", go)->AddComponent<ui::Image>();
    // Looping over the addresses of the fields gives each label a Text of its own, so a value
    // written to the wrong label shows up in the comparison.
    for (auto* text : {&row->playerName, &row->teamPower, &row->ranking, &row->level, &row->rankChangeText}) {
      *text = GameObject::Create("Text", go)->AddComponent<ui::Text>();
    }
    for (auto* icon :
         {&row->winAttackIcon, &row->winDefenseIcon, &row->loseAttackIcon, &row->loseDefenseIcon}) {
      *icon = GameObject::Create("Icon", go);
    }
    return row;
  }

  // The player names of the rows under the container, in order.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    // Reads the scene's children and not the popup's own list, so the tests can tell a row left in
    // the scene from one left in arenaOpponentLogItems.
    for (ArenaOpponentLogItem* row : container->GetComponentsInChildren<ArenaOpponentLogItem>(true)) {
      names.push_back(row->playerName->text);
    }
    return names;
  }
  bool NoRecordShown() const { return popup->noRecordText->activeSelf(); }

  BattleLogPopup* popup = nullptr;
  GameObject* container = nullptr;
};

TEST_F(BattleLogPopupTest, NoEntryShowsTheNoRecordObjectAndNoRow) {
  // Turned off beforehand, so that finding it on afterwards proves Install did it.
  popup->noRecordText->SetActive(false);
  popup->Install({});
  EXPECT_TRUE(NoRecordShown());
  EXPECT_TRUE(popup->arenaOpponentLogItems.empty());
  EXPECT_TRUE(RowNames().empty());
}

TEST_F(BattleLogPopupTest, EntriesBecomeRowsInTheirOrderAndHideTheNoRecordObject) {
  popup->Install({Log("Ash", true, "ATTACK", "+3"), Log("Birch", false, "DEFENSE", "-2"),
                  Log("Cedar", true, "DEFENSE", "+1")});
  EXPECT_FALSE(NoRecordShown());
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ash", "Birch", "Cedar"}));
  ASSERT_EQ(popup->arenaOpponentLogItems.size(), 3u);
  EXPECT_EQ(popup->arenaOpponentLogItems[1]->playerName->text, "Birch");
}

TEST_F(BattleLogPopupTest, FillingTwiceWithTheSameListShowsTheRowsOnce) {
  const std::vector<ArenaLog> logs = {Log("Ash", true, "ATTACK", "+3"), Log("Birch", false, "DEFENSE", "-2")};
  popup->Install(logs);
  popup->Install(logs);
  Step();  // the rows of the first fill go at the end of the frame
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ash", "Birch"}));
  // The popup's own list must start afresh too: two fills of two entries leave 2 items, not 4.
  EXPECT_EQ(popup->arenaOpponentLogItems.size(), 2u);
}

TEST_F(BattleLogPopupTest, AnEmptyListAfterEntriesRemovesEveryRow) {
  popup->Install({Log("Ash", true, "ATTACK", "+3")});
  // The empty fill has to clear what the fill before it made, as well as bring the no-record
  // object back.
  popup->Install({});
  Step();
  EXPECT_TRUE(RowNames().empty());
  EXPECT_TRUE(popup->arenaOpponentLogItems.empty());
  EXPECT_TRUE(NoRecordShown());
}

// ---- one row ----

struct RowCase {
  const char* name;
  bool isWin;
  const char* type;
  // winAttack, winDefense, loseAttack, loseDefense
  std::vector<bool> icons;
  engine::Color gapColor;
};
QV_PRINT_CASE(RowCase, c.name)

class ArenaLogRow : public BattleLogPopupTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ArenaLogRow, ShowsTheOpponentTheResultIconAndTheColouredRankChange) {
  const RowCase& c = GetParam();
  ArenaOpponentLogItem* row = popup->opponentLogItem.Get();
  // All four icons start on, so the three expected to be off were turned off by Install and not
  // left off by the template.
  for (auto* icon :
       {&row->winAttackIcon, &row->winDefenseIcon, &row->loseAttackIcon, &row->loseDefenseIcon}) {
    (*icon)->SetActive(true);
  }
  row->Install(Log("Rowan", c.isWin, c.type, "<b>+4</b>"));
  EXPECT_EQ(row->playerName->text, "Rowan");
  EXPECT_EQ(row->teamPower->text, "Power 1200");
  EXPECT_EQ(row->ranking->text, "Rank 8");
  EXPECT_EQ(row->level->text, "Level 12");
  // The text "DarkElf" in HeroType is turned into HeroRace::DarkElf, whose entry in heroAvatars
  // has this sprite.
  EXPECT_EQ(row->avatar->sprite.name, "avatar_dark_elf");
  EXPECT_EQ(row->rankChangeText->text, "<b>+4</b>") << "the rank change as sent";
  // The colour follows the result and not the sign of the change: every case sends "+4", yet the
  // two lost ones expect red.
  EXPECT_EQ(row->rankChangeText->color, c.gapColor);
  EXPECT_EQ((std::vector<bool>{row->winAttackIcon->activeSelf(), row->winDefenseIcon->activeSelf(),
                               row->loseAttackIcon->activeSelf(), row->loseDefenseIcon->activeSelf()}),
            c.icons);
}

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Table, ArenaLogRow,
    ::testing::Values(RowCase{"WonAttack", true, "ATTACK", {true, false, false, false}, kGreen},
                      RowCase{"WonDefence", true, "DEFENSE", {false, true, false, false}, kGreen},
                      RowCase{"LostAttack", false, "", {false, false, true, false}, kRed},
                      RowCase{"LostDefence", false, "DEFENSE", {false, false, false, true}, kRed}),
    testing_support::CaseName());

TEST_F(BattleLogPopupTest, ARowOfAnUnknownRaceKeepsItsPortraitAndSaysWhy) {
  ArenaOpponentLogItem* row = popup->opponentLogItem.Get();
  // A named portrait is put in first, so that the check can tell a kept sprite from a cleared one.
  row->avatar->sprite = {"template_portrait", {64, 64}};
  ArenaLog log = Log("Rowan", true, "ATTACK", "+1");
  log.Opponent.HeroType = "Dwarf";
  row->Install(log);
  EXPECT_EQ(row->avatar->sprite.name, "template_portrait");
  // The log names the race text as it was sent, which lets a maintainer find the entry that caused
  // it.
  EXPECT_TRUE(LogContains("no hero race named 'Dwarf'"));
  EXPECT_EQ(row->playerName->text, "Rowan") << "the rest is filled";
}

}  // namespace
