// The arena's cards and ranking popup as their builders make them, from small fixtures: the
// player part every card shows (names escaped, the rank line, the portrait), the dragon slots
// of the opponent and log cards, the ranking badges, the popups' rebuilds, and what an
// unknown race or dragon text leaves empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/arena/ArenaOpponentLogItem.h"
#include "lobby/arena/ArenaRankingItem.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ArenaCardsBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The card tests build records with these helpers, install them on cards or popups made by the
// scene builders, and read the resulting texts, sprites and active flags. The element, class and
// rarity are passed as text, as the records hold them, so a test can also give a name the card
// cannot parse. The symbol is derived from the id, so "d1" gets "sym-d1" and the two cannot be
// mixed up unnoticed.
StageDragonEnemy Enemy(const std::string& id, const std::string& element = "Water",
                       const std::string& dragonClass = "Mage", const std::string& rarity = "Rare") {
  StageDragonEnemy enemy;
  enemy.DragonID = id;
  enemy.BoSymbol = "sym-" + id;
  enemy.DragonElement = element;
  enemy.DragonClass = dragonClass;
  enemy.DragonRarity = rarity;
  return enemy;
}

// The id is derived from the name, and the power, level and race are fixed: the card tests expect
// 1200, 12 and the dark elf portrait from here.
OpponentArenaInfo Opponent(const std::string& name, int rank, std::vector<StageDragonEnemy> dragons = {}) {
  OpponentArenaInfo opponent;
  opponent.Id = "arena-" + name;
  opponent.Name = name;
  opponent.TeamPower = 1200;
  opponent.Rank = rank;
  opponent.HeroLevel = 12;
  opponent.HeroType = "DarkElf";
  opponent.DragonInfo = std::move(dragons);
  return opponent;
}

// The fields are filled by position: id, name, level 30, power 5400, rank and race. The race is in
// lower case so that the portrait check also covers reading it with case ignored.
RankingArenaProfile Profile(const std::string& name, int rank) {
  return {"arena-" + name, name, 30, 5400, rank, "human"};
}

class ArenaCards : public testing_support::EngineTest {
 protected:
  ArenaCards() {
    // Only these two races have a portrait. The test for a race without one relies on Orc being
    // absent here.
    HeroManager::Instance()->heroAvatars = {{HeroRace::Human, {"avatar_human", {64, 64}}},
                                            {HeroRace::DarkElf, {"avatar_dark_elf", {64, 64}}}};
    root = GameObject::Create("Canvas");
  }

  // The ids of the shown slots, and "-" for each hidden one.
  static std::vector<std::string> Slots(const std::vector<engine::Ref<DragonRecuitItem>>& slots) {
    std::vector<std::string> shown;
    for (const auto& slot : slots) {
      shown.push_back(slot->gameObject()->activeSelf() && slot->DragonInfo() ? slot->DragonInfo()->ID : "-");
    }
    return shown;
  }
  // Counts the stars that are switched on, without checking which ones they are.
  static int StarsShown(const DragonRecuitItem& slot) {
    int stars = 0;
    for (const auto& star : slot.m_star) stars += star->activeSelf() ? 1 : 0;
    return stars;
  }

  GameObject* root = nullptr;
};

// ---- the player part ----

TEST_F(ArenaCards, TheOpponentCardShowsThePlayerWithTheNameEscaped) {
  ArenaOpponentItem* card = scenes::BuildArenaOpponentCard("Opponent", root);
  card->Install(Opponent("<b>Ash</b>", 8));
  // Only the "<" characters are wrapped, which is enough to stop the name from opening a tag. The
  // ">" stays as it is.
  EXPECT_EQ(card->playerName->text, "<noparse><</noparse>b>Ash<noparse><</noparse>/b>");
  EXPECT_EQ(card->teamPower->text, "Power 1200");
  EXPECT_EQ(card->ranking->text, "Rank 8");
  EXPECT_EQ(card->level->text, "Level 12");
  EXPECT_EQ(card->avatar->sprite.name, "avatar_dark_elf");
  // The card's profile keeps the raw text: escaping applies to what is displayed, not to the id.
  EXPECT_EQ(card->PlayerArenaProfile().Id, "arena-<b>Ash</b>");
  EXPECT_TRUE(card->fightButton->activeSelf()) << "the arena hides it on the player's own entry";
}

TEST_F(ArenaCards, AnUnknownRaceOrARaceWithoutAPortraitKeepsThePortraitAndTheRest) {
  ArenaOpponentItem* card = scenes::BuildArenaOpponentCard("Opponent", root);
  // A marker sprite, so that keeping the portrait can be told apart from setting another one.
  card->avatar->sprite = {"template_portrait", {64, 64}};
  OpponentArenaInfo dwarf = Opponent("Rowan", 3);
  // "Dwarf" is no known race name, while "Orc" below is a race that parses but has no portrait.
  // The two log lines tell these cases apart.
  dwarf.HeroType = "Dwarf";
  card->Install(dwarf);
  EXPECT_EQ(card->avatar->sprite.name, "template_portrait");
  EXPECT_TRUE(LogContains("no hero race named 'Dwarf'"));
  // The name is still filled in, so the failed race does not end the install early.
  EXPECT_EQ(card->playerName->text, "Rowan");
  OpponentArenaInfo orc = Opponent("Birch", 4);
  orc.HeroType = "Orc";
  card->Install(orc);
  EXPECT_EQ(card->avatar->sprite.name, "template_portrait");
  EXPECT_TRUE(LogContains("no portrait for the race Orc"));
}

// ---- the dragon slots ----

struct SlotCase {
  // The number of dragons the opponent brings, followed by the five slots expected from it.
  const char* name;
  int dragons;
  std::vector<std::string> slots;
};
QV_PRINT_CASE(SlotCase, c.name)

class ArenaDragonSlots : public ArenaCards, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ArenaDragonSlots, ShowTheFirstDragonsAndHideTheSlotsLeftOver) {
  const SlotCase& c = GetParam();
  std::vector<StageDragonEnemy> dragons;
  for (int i = 0; i < c.dragons; ++i) dragons.push_back(Enemy("d" + std::to_string(i + 1)));
  ArenaOpponentItem* opponent = scenes::BuildArenaOpponentCard("Opponent", root);
  opponent->Install(Opponent("Ash", 8, dragons));
  EXPECT_EQ(Slots(opponent->dragons), c.slots);
  // The log card is filled from the same dragons, so both kinds of card must agree on every row.
  ArenaOpponentLogItem* log = scenes::BuildArenaLogCard("Log", root);
  ArenaLog entry;
  entry.Opponent = Opponent("Ash", 8, dragons);
  log->Install(entry);
  EXPECT_EQ(Slots(log->dragons), c.slots) << "the log card shows them alike";
}

// The cards have five slots. With seven dragons d6 and d7 are dropped, and with two the last three
// slots are hidden.
INSTANTIATE_TEST_SUITE_P(Table, ArenaDragonSlots,
                         ::testing::Values(SlotCase{"MoreThanTheSlots", 7, {"d1", "d2", "d3", "d4", "d5"}},
                                           SlotCase{"Fewer", 2, {"d1", "d2", "-", "-", "-"}},
                                           SlotCase{"None", 0, {"-", "-", "-", "-", "-"}}),
                         testing_support::CaseName());

TEST_F(ArenaCards, ASlotsDragonHoldsTheEnemysSymbolIdAndParsedNames) {
  ArenaOpponentItem* card = scenes::BuildArenaOpponentCard("Opponent", root);
  // Lower and upper case are mixed on purpose, since the names must parse whatever their case.
  card->Install(Opponent("Ash", 8, {Enemy("d1", "thunder", "RANGER", "legendary")}));
  const DragonRecuitItem& slot = *card->dragons[0];
  ASSERT_TRUE(slot.DragonInfo());
  EXPECT_EQ(slot.DragonInfo()->ID, "d1");
  EXPECT_EQ(slot.DragonInfo()->BoSymbol, "sym-d1");
  EXPECT_EQ(slot.DragonInfo()->DragonElement, Element::Thunder);
  EXPECT_EQ(slot.DragonInfo()->DragonClass, DragonClass::Ranger);
  EXPECT_EQ(slot.DragonInfo()->DragonRare, Rare::Legendary);
  // Legendary lights five stars, while the default Rare of the helper lights three, as the table
  // of unknown texts expects.
  EXPECT_EQ(StarsShown(slot), 5);
  EXPECT_EQ(slot.uI_Element->m_elementIcon->sprite.name, "element_thunder");
  EXPECT_EQ(slot.uI_Element->m_classIcon->sprite.name, "class_ranger");
  EXPECT_FALSE(slot.m_infoButton->gameObject()->activeSelf());
}

// Each row breaks one text and leaves the other two readable, so the marks that do not depend on
// the broken text can still be checked.
struct UnknownCase {
  const char* name;
  StageDragonEnemy enemy;
  const char* element;  // the badge's sprite after the fill
  const char* dragonClass;
  int stars;
  const char* log;
};
QV_PRINT_CASE(UnknownCase, c.name)

class ArenaUnknownDragonTexts : public ArenaCards, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(ArenaUnknownDragonTexts, LeaveTheirMarkEmptyAndTheSlotShown) {
  const UnknownCase& c = GetParam();
  ArenaOpponentItem* card = scenes::BuildArenaOpponentCard("Opponent", root);
  // A readable dragon follows the broken one, to show that filling the slots goes on after a text
  // that fails to parse.
  card->Install(Opponent("Ash", 8, {c.enemy, Enemy("d2")}));
  const DragonRecuitItem& slot = *card->dragons[0];
  EXPECT_TRUE(slot.gameObject()->activeSelf());
  EXPECT_EQ(slot.uI_Element->m_elementIcon->sprite.name, c.element);
  EXPECT_EQ(slot.uI_Element->m_classIcon->sprite.name, c.dragonClass);
  EXPECT_EQ(StarsShown(slot), c.stars);
  EXPECT_TRUE(LogContains(c.log));
  EXPECT_EQ(Slots(card->dragons)[1], "d2") << "the next dragon is shown";
}

// An unknown element or class leaves an empty sprite name and the three stars of Rare. An unknown
// rarity turns off all the stars but keeps both icons.
INSTANTIATE_TEST_SUITE_P(Table, ArenaUnknownDragonTexts,
                         ::testing::Values(UnknownCase{"Element", Enemy("d1", "Plasma"), "", "class_mage", 3,
                                                       "no element named 'Plasma'"},
                                           UnknownCase{"Class", Enemy("d1", "Fire", "Bard"), "element_fire",
                                                       "", 3, "no dragon class named 'Bard'"},
                                           UnknownCase{"Rarity", Enemy("d1", "Fire", "Mage", "Shiny"),
                                                       "element_fire", "class_mage", 0,
                                                       "no rarity named 'Shiny'"}),
                         testing_support::CaseName());

// ---- the ranking card and popup ----

struct RankCase {
  const char* name;
  int rank;
  const char* badge;  // "" for none
};
QV_PRINT_CASE(RankCase, c.name)

class ArenaRankingBadges : public ArenaCards, public ::testing::WithParamInterface<RankCase> {};

TEST_P(ArenaRankingBadges, ShowTheRankAsABareNumberAndTheBadgeOfTheFirstThree) {
  const RankCase& c = GetParam();
  ArenaRankingItem* card = scenes::BuildArenaRankingCard("Ranking", root);
  card->Install(Profile("Ash", c.rank));
  EXPECT_EQ(card->ranking->text, std::to_string(c.rank));
  EXPECT_EQ(card->teamPower->text, "Power 5400");
  EXPECT_EQ(card->level->text, "Level 30");
  EXPECT_EQ(card->avatar->sprite.name, "avatar_human") << "the race read with case ignored";
  // The shown badges are joined into one text, so two badges at once, such as "12", fail the
  // comparison just as a missing one does.
  std::string badges;
  if (card->rank1Icon->activeSelf()) badges += "1";
  if (card->rank2Icon->activeSelf()) badges += "2";
  if (card->rank3Icon->activeSelf()) badges += "3";
  EXPECT_EQ(badges, c.badge);
}

// Both sides of the badge range are covered: 4 is just past the third place, and 0 must not be
// taken for a leading rank.
INSTANTIATE_TEST_SUITE_P(Table, ArenaRankingBadges,
                         ::testing::Values(RankCase{"First", 1, "1"}, RankCase{"Second", 2, "2"},
                                           RankCase{"Third", 3, "3"}, RankCase{"Fourth", 4, ""},
                                           RankCase{"Unranked", 0, ""}),
                         testing_support::CaseName());

TEST_F(ArenaCards, TheRankingPopupRebuildsItsCardsInTheServersOrder) {
  ArenaRankingPopup* popup = scenes::BuildArenaRankingPopup(root);
  // The ranks 2, 1, 5 are out of order, so a popup that sorted its cards would be noticed.
  popup->Install({Profile("Ash", 2), Profile("Birch", 1), Profile("Cedar", 5)});
  std::vector<std::string> names;
  for (const auto& card : popup->arenaOpponentLogItems) names.push_back(card->playerName->text);
  EXPECT_EQ(names, (std::vector<std::string>{"Ash", "Birch", "Cedar"})) << "not sorted";
  // The badge follows the rank and not the position: Birch is second in the list but ranked first.
  EXPECT_TRUE(popup->arenaOpponentLogItems[1]->rank1Icon->activeSelf());

  popup->Install({Profile("Dune", 1)});
  // A frame runs before the children are counted, so that old cards whose removal takes effect
  // with the frame are gone.
  Step();
  ASSERT_EQ(popup->arenaOpponentLogItems.size(), 1u);
  // Inactive children are included, so an old card that was only hidden would be counted too.
  EXPECT_EQ(popup->opponentContainer->gameObject()->GetComponentsInChildren<ArenaRankingItem>(true).size(),
            1u);
  // An empty list must also remove the card from the install before it.
  popup->Install({});
  Step();
  EXPECT_TRUE(popup->arenaOpponentLogItems.empty());
  EXPECT_TRUE(
      popup->opponentContainer->gameObject()->GetComponentsInChildren<ArenaRankingItem>(true).empty());
}

TEST_F(ArenaCards, TheBattleLogPopupMakesFullLogCards) {
  BattleLogPopup* popup = scenes::BuildBattleLogPopup(root);
  ArenaLog lost;
  lost.Opponent = Opponent("Ash", 8, {Enemy("d1")});
  // The result and the type together choose the icon: a lost "DEFENSE" shows loseDefenseIcon and
  // leaves winDefenseIcon off.
  lost.IsWin = false;
  lost.Type = "DEFENSE";
  // The gap is a text with its sign, and this negative one is expected in red.
  lost.Gap = "-3";
  popup->Install({lost});
  ASSERT_EQ(popup->arenaOpponentLogItems.size(), 1u);
  const ArenaOpponentLogItem& card = *popup->arenaOpponentLogItems[0];
  EXPECT_EQ(Slots(card.dragons), (std::vector<std::string>{"d1", "-", "-", "-", "-"}));
  EXPECT_TRUE(card.loseDefenseIcon->activeSelf());
  EXPECT_FALSE(card.winDefenseIcon->activeSelf());
  EXPECT_EQ(card.rankChangeText->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(card.winText->activeSelf()) << "the labels stay as the template has them";
  // The notice for an empty log must be off as soon as there is one entry.
  EXPECT_FALSE(popup->noRecordText->activeSelf());
}

TEST_F(ArenaCards, TheFightButtonSaysTheArenaIsNotInThisScene) {
  ArenaOpponentItem* card = scenes::BuildArenaOpponentCard("Opponent", root);
  card->Install(Opponent("Ash", 8));
  // The press itself is asserted first, so a button that does not react is not mistaken for a
  // missing log line. The fixture creates no LobbyArena panel, which is the condition the message
  // reports.
  ASSERT_TRUE(card->fightButton->GetComponent<ui::Button>()->Press());
  EXPECT_TRUE(LogContains("FightOpponent: no LobbyArena panel in this scene"));
}

}  // namespace
