// The dragon list widget and its cards, built by the real builder: which dragons a build
// shows and in what order, what a card shows, the marks and info buttons, scrolling and
// a card's click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/assets/LoadDragon.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/panels/DragonListBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using dragon_screens_test::DragonScreensTest;
using dragon_screens_test::MakeDragon;

// Each test starts with a freshly built list under the registry's object and a player holding
// three dragons, two of them Fire. The cards are read through m_List and their objects are counted
// separately, because a rebuild swaps the entries of m_List at once while the replaced objects
// stay until the end of the frame.
class DragonList : public DragonScreensTest {
 protected:
  DragonList() {
    list = scenes::BuildDragonList("DragonList", registry->gameObject());
    // Held highest rarity first, as the dragon fetch leaves them.
    mythic = MakeDragon("d-myth", Element::Water, DragonClass::Mage, 3);
    mythic->DragonRare = Rare::Mythical;
    epic = MakeDragon("d-epic", Element::Fire, DragonClass::Ranger, 2);
    epic->DragonRare = Rare::Epic;
    epic->attackBonus = 1;
    common = MakeDragon("d-common", Element::Fire, DragonClass::Tanker, 1);
    GivePlayer({}, {mythic, epic, common});
  }

  // Joins the ids in m_List order with a space after each one, so three cards give "d-myth d-epic
  // d-common " with a trailing space and an empty list gives "". Every card must already have its
  // dragon, since the pointer is read unchecked.
  std::string Shown() const {
    std::string ids;
    for (const auto& card : list->m_List) ids += card->DragonInfo()->ID + " ";
    return ids;
  }
  // Counts every child of the content, including cards already replaced but not yet destroyed, so
  // it matches m_List only after a Step.
  int CardObjects() const { return list->DragonListContent()->childCount(); }

  UI_DragonListPanel* list = nullptr;
  std::shared_ptr<DragonInfo> mythic, epic, common;
};

// One way of filling the list. The build member is a plain function pointer, so the lambdas can't
// capture anything and receive the hand-made list as an argument instead.
struct BuildCase {
  const char* name;
  void (*build)(UI_DragonListPanel&, const DragonInfoList& given);
  const char* shown;
};
QV_PRINT_CASE(BuildCase, c.name)

class DragonListBuilds : public DragonList, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(DragonListBuilds, ShowExactlyTheirDragonsInOrderAndReplaceTheOldCards) {
  list->InitDragonList();  // cards the build must replace
  Step();
  // The given list runs from lowest to highest rarity, the reverse of the player's, and lacks the
  // epic dragon. A build that sorted it or fell back on the player's dragons would therefore show
  // a different text.
  GetParam().build(*list, DragonInfoList{common, mythic});
  EXPECT_EQ(Shown(), GetParam().shown);
  Step();  // the old cards go at the end of the frame
  EXPECT_EQ(CardObjects(), static_cast<int>(list->m_List.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DragonListBuilds,
    ::testing::Values(
        BuildCase{"All", [](UI_DragonListPanel& l, const DragonInfoList&) { l.InitDragonList(); },
                  "d-myth d-epic d-common "},
        BuildCase{"Fire",
                  [](UI_DragonListPanel& l, const DragonInfoList&) { l.InitDragonList(Element::Fire); },
                  "d-epic d-common "},
        BuildCase{"ElementNoneHas",
                  [](UI_DragonListPanel& l, const DragonInfoList&) { l.InitDragonList(Element::Thunder); },
                  ""},
        BuildCase{"GivenList",
                  [](UI_DragonListPanel& l, const DragonInfoList& given) { l.InitDragonList(given); },
                  "d-common d-myth "},
        BuildCase{"EmptyList",
                  [](UI_DragonListPanel& l, const DragonInfoList&) { l.InitDragonList(DragonInfoList{}); },
                  ""},
        BuildCase{"ListWithAHole",
                  [](UI_DragonListPanel& l, const DragonInfoList& given) {
                    // The given list is const, so the hole goes into a copy. The result is common,
                    // null, mythic, and the expected text shows that the null gets no card and
                    // doesn't end the build early.
                    DragonInfoList holed = given;
                    holed.insert(holed.begin() + 1, nullptr);
                    l.InitDragonList(holed);
                  },
                  "d-common d-myth "}),
    testing_support::CaseName());

TEST_F(DragonList, APlayerWithoutDragonsGetsAnEmptyListInEveryForm) {
  // Builds the three cards first, so that the empty builds below have something to clear.
  list->InitDragonList();
  GivePlayer({}, {});
  HeroManager::Instance()->PlayerHero().ListDragons = nullptr;  // not even a list object
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and the braced list would have no common element type to loop over.
  for (auto build : {+[](UI_DragonListPanel& l) { l.InitDragonList(); },
                     +[](UI_DragonListPanel& l) { l.InitDragonList(Element::Fire); }}) {
    build(*list);
    EXPECT_TRUE(list->m_List.empty());
  }
  Step();
  EXPECT_EQ(CardObjects(), 0) << "the old cards are gone";
}

// The expected stars follow the rarity alone: Common lights 1, Epic 4 and Mythical 6. The expected
// bonus icons follow the attack bonus alone: 0 hides them, while 1 and 25 both show them.
struct CardCase {
  const char* name;
  Rare rare;
  int attackBonus;
  int stars;
  bool bonusIcons;
};
QV_PRINT_CASE(CardCase, c.name)

class DragonCard : public DragonList, public ::testing::WithParamInterface<CardCase> {};

TEST_P(DragonCard, ShowsRarityStarsAndTheBonusFrame) {
  const CardCase& c = GetParam();
  // This dragon is never given to the player, so the card has to be drawn from the list passed in.
  auto dragon = MakeDragon("d1", Element::Thunder, DragonClass::SP, 1);
  dragon->DragonRare = c.rare;
  dragon->attackBonus = c.attackBonus;
  dragon->BoSymbol = "RTHSP01_CCCCCC_1";
  list->InitDragonList(DragonInfoList{dragon});
  // Stops the test here if no card was made, because the next line takes the first element
  // unchecked.
  ASSERT_EQ(list->m_List.size(), 1u);
  DragonRecuitItem& card = *list->m_List[0];
  int stars = 0;
  for (const auto& star : card.m_star) stars += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, c.stars);
  // The count alone would also pass with the wrong stars lit. Epic, for example, must light
  // indexes 0 to 3, and with a total of 4 that leaves none lit after them.
  for (int i = 0; i < stars; ++i)
    EXPECT_TRUE(card.m_star[static_cast<std::size_t>(i)]->activeSelf()) << "the first ones";
  for (const auto& icon : card.bonusIcon) EXPECT_EQ(icon->activeSelf(), c.bonusIcons);
  // The old frame and the bonus icons exclude each other, so exactly one of the two looks is
  // expected in each case.
  EXPECT_EQ(card.oldFrame->activeSelf(), !c.bonusIcons);
  EXPECT_EQ(card.uI_Element->m_elementIcon->sprite.name, "element_thunder");
  EXPECT_EQ(card.uI_Element->m_classIcon->sprite.name, "class_support");
  EXPECT_EQ(card.DragonInfo(), dragon);
}

INSTANTIATE_TEST_SUITE_P(Cards, DragonCard,
                         ::testing::Values(CardCase{"CommonNoBonus", Rare::Common, 0, 1, false},
                                           CardCase{"CommonBonusOne", Rare::Common, 1, 1, true},
                                           CardCase{"Epic", Rare::Epic, 0, 4, false},
                                           CardCase{"MythicalBonus", Rare::Mythical, 25, 6, true}),
                         testing_support::CaseName());

TEST_F(DragonList, MarksAndInfoButtonsActOnEveryCurrentCard) {
  list->InitDragonList();
  // Turns every mark on first, since otherwise the check after RemoveHighlight could pass without
  // it doing anything.
  for (const auto& card : list->m_List) card->EnableCheckbox();
  list->RemoveHighlight();
  list->ShowDragonInfoButton(false);
  for (const auto& card : list->m_List) {
    EXPECT_FALSE(card->m_checkBox->activeSelf());
    EXPECT_FALSE(card->m_infoButton->gameObject()->activeSelf());
  }
  list->ShowDragonInfoButton(true);
  // Enable acts on the whole card object, unlike ShowDragonInfoButton, which switches only the
  // button inside it.
  list->m_List[1]->Enable(false);
  EXPECT_TRUE(list->m_List[0]->m_infoButton->gameObject()->activeSelf());
  EXPECT_FALSE(list->m_List[1]->gameObject()->activeSelf());
}

// Positions run from 0 at the bottom to 1 at the top, so scrolling up raises the value.
struct ScrollCase {
  const char* name;
  float from;
  bool up;
  float to;
};
QV_PRINT_CASE(ScrollCase, c.name)

class DragonListScroll : public DragonList, public ::testing::WithParamInterface<ScrollCase> {};

// A step adds or takes 0.1 and is then held within 0 to 1: 0.5 goes up to 0.6, while 0.05 going
// down would be -0.05 and ends at 0. The comparison allows for float rounding, as 0.5 + 0.1 need
// not equal 0.6 exactly.
TEST_P(DragonListScroll, MovesATenthClampedToTheRange) {
  list->scrollRect->SetVerticalNormalizedPosition(GetParam().from);
  GetParam().up ? list->ScrollUp() : list->ScrollDown();
  EXPECT_FLOAT_EQ(list->scrollRect->verticalNormalizedPosition(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Steps, DragonListScroll,
                         ::testing::Values(ScrollCase{"UpAtTheTop", 1.0f, true, 1.0f},
                                           ScrollCase{"UpFromTheMiddle", 0.5f, true, 0.6f},
                                           ScrollCase{"DownAtAlmostTheBottom", 0.05f, false, 0.0f},
                                           ScrollCase{"DownFromTheMiddle", 0.5f, false, 0.4f}),
                         testing_support::CaseName());

TEST_F(DragonList, ACardClickPlaysTheSoundAndTellsItsOneSubscriber) {
  list->InitDragonList();
  Step();  // the cards' first frame
  DragonRecuitItem& card = *list->m_List[1];
  // Silences whatever is still playing, so that a button sound heard below can only come from this
  // press.
  StopEffects();
  ASSERT_TRUE(card.m_button->Press());
  EXPECT_TRUE(ButtonSoundPlaying()) << "with no subscriber, only the sound";

  std::vector<std::string> clicked;
  // All three cards write into the same vector. A click that reached another card's event as well
  // would add a second id, so the single "d-epic" shows that only the pressed card answered.
  for (const auto& each : list->m_List) {
    each->OnSelectToggleDragonItem.AddListener(
        [&clicked](DragonRecuitItem& c) { clicked.push_back(c.DragonInfo()->ID); });
  }
  ASSERT_TRUE(card.m_button->Press());
  EXPECT_EQ(clicked, std::vector<std::string>{"d-epic"}) << "one listener per card";
}

TEST_F(DragonList, TheInfoButtonOpensTheDetailPopupForTheCardsDragon) {
  list->InitDragonList();
  Step();
  ASSERT_TRUE(list->m_List[2]->m_infoButton->Press());
  // The cast gives null both when no popup was made and when the registry holds another kind of
  // panel, and the next check ends the test in either case.
  auto* popup = dynamic_cast<UI_DragonPreviewInfoPanel*>(registry->dragonPreviewInfoPanel.Get());
  ASSERT_NE(popup, nullptr);
  // Index 2 is the last card in the player's order, the common dragon, so a popup that took the
  // first dragon would fail here.
  EXPECT_EQ(popup->m_dragonInfo, common);
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
}

}  // namespace
