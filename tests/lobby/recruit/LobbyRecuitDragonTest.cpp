// The dragon recruit screen and its result popup as their builder makes them, over the hub's
// fixture: recruiting from the catalogue (at most ten a screen), what the popup shows and
// its reveal on the virtual clock, the dragons tab, the element marks, the way back, and the
// process-wide RecuitDragon (at most three) with the hero flags that listen for recruits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/recruit/DragonRecuitPopup.h"
#include "lobby/recruit/LobbyRecuitDragon.h"
#include "lobby/recruit/RecuitDragon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/RecruitDragonBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"
#include "tests/support/SavedValue.h"

namespace {

using dragon_screens_test::DragonScreensTest;

// Each sprite name carries the id behind a prefix for its part, so a check such as horns_c0 proves
// both which dragon and which part a picture came from.
std::shared_ptr<DragonInfo> CatalogueDragon(const std::string& id, Element element, DragonClass dragonClass) {
  auto dragon = std::make_shared<DragonInfo>();
  dragon->ID = id;
  dragon->DragonElement = element;
  dragon->DragonClass = dragonClass;
  dragon->Avatar = engine::Sprite{"avatar_" + id, {128, 128}};
  // A body part holds its rarity, its stat and its sprite. The four rarities differ, so a label
  // wired to the wrong part shows a wrong word.
  dragon->BodyPartAttack = {Rare::Epic, 42.5f, {"claws_" + id, {64, 64}}};
  dragon->BodyPartHP = {Rare::Common, 310, {"chest_" + id, {64, 64}}};
  dragon->BodyPartDodge = {Rare::Mythical, 7, {"horns_" + id, {64, 64}}};
  dragon->BodyPartCrit = {Rare::Uncommon, 12.5f, {"tail_" + id, {64, 64}}};
  dragon->ElementIcon = engine::Sprite{"element_" + id, {48, 48}};
  return dragon;
}

// Fixture for the recruit screen, not to be confused with RecuitDragon, the component tested at
// the end. It fills the catalogue, rig and hero singletons before building the screen, so a test
// starts with no owned dragons.
class RecruitDragon : public DragonScreensTest {
 protected:
  RecruitDragon() {
    std::vector<std::shared_ptr<DragonInfo>>& catalogue = DragonManager::Instance()->ListOfDragon();
    catalogue.clear();
    const Element elements[] = {Element::Fire, Element::Water, Element::Wood, Element::Earth,
                                Element::Thunder};
    // Twelve dragons exceed the limit of ten, so it is the limit and not the end of the list that
    // stops the eleventh press. Elements repeat after five: c0 and c5 are Fire, c4 and c9 are
    // Thunder.
    for (int i = 0; i < 12; ++i) {
      catalogue.push_back(CatalogueDragon("c" + std::to_string(i), elements[i % 5], DragonClass::Mage));
    }
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    // Only c0 to c2 get a rig. RigShown dereferences what GetDragonByID returns, so ask it about
    // these ids alone.
    for (const char* id : {"c0", "c1", "c2"}) {
      DragonBodyManager* rig = testing_support::MakeDragonRig({}, rigs->gameObject());
      rig->m_id = id;
      rigs->m_listDragon.emplace_back(rig);
    }
    HeroManager::Instance()->PlayerHero().ListDragons = std::make_shared<DragonInfoList>();
    screen = scenes::BuildRecruitDragon(registry->gameObject());
    popup = screen->m_dragonRecuitPopup.Get();
    Step();
  }

  static std::string Text(const engine::Ref<ui::Text>& label) { return label->text; }
  std::vector<std::string> OwnedIds() const {
    std::vector<std::string> ids;
    for (const auto& dragon : *HeroManager::Instance()->PlayerHero().ListDragons) ids.push_back(dragon->ID);
    return ids;
  }
  float PopupScale() const { return popup->m_popup->transform().localScale().x; }
  bool Charging() const { return popup->m_chargeEffect->activeSelf(); }
  bool Firework() const { return popup->m_fireworkEffect->activeSelf(); }
  bool RigShown(const std::string& id) const {
    return SkeletonForUIManager::Instance()->GetDragonByID(id)->gameObject()->activeSelf();
  }

  LobbyRecuitDragon* screen = nullptr;
  DragonRecuitPopup* popup = nullptr;
  // CountDragon is a static that outlives each fixture, so its value is taken here, before a test
  // body can overwrite it.
  testing_support::SavedValue<int> savedProcessCount{RecuitDragon::CountDragon};
};

// ---- recruiting on the screen ----

TEST_F(RecruitDragon, EachChestPressAddsTheNextCatalogueDragonUpToTenAScreen) {
  const std::size_t callsBefore = RpcIds().size();
  screen->Show();
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(screen->m_chest1DragonButton->Press());
  EXPECT_EQ(screen->Recruited(), 10);
  ASSERT_EQ(OwnedIds().size(), 10u) << "the eleventh press does nothing";
  EXPECT_EQ(OwnedIds().front(), "c0");
  EXPECT_EQ(OwnedIds().back(), "c9");
  // The tenth press takes index 9, and 9 % 5 = 4 selects Thunder from the fixture's elements,
  // hence the header below.
  EXPECT_EQ(screen->Shown()->ID, "c9");
  EXPECT_EQ(Text(popup->m_dragonElementHeaderText), "Thunder Dragon") << "the tenth's popup stays";

  // A new screen starts at the head of the catalogue again, so c0 is added a second time: the
  // owned list now has eleven entries and accepts a duplicate.
  LobbyRecuitDragon* another = scenes::BuildRecruitDragon(registry->gameObject());
  Step();
  another->Show();
  ASSERT_TRUE(another->m_chest1DragonButton->Press());
  EXPECT_EQ(another->Recruited(), 1) << "each screen counts its own";
  EXPECT_EQ(OwnedIds().back(), "c0");
  EXPECT_EQ(RpcIds().size(), callsBefore) << "recruiting calls no server function";
}

// The handler is called directly and without Show. With one dragon left, the first call takes
// index 0; the second finds nothing at index 1, logs it and leaves the count at 1, so a failed
// recruit uses up none of the ten.
TEST_F(RecruitDragon, AShortCatalogueStopsRecruitingWithALogLine) {
  DragonManager::Instance()->ListOfDragon().resize(1);
  screen->OnOpenChest1Dragon();
  screen->OnOpenChest1Dragon();
  EXPECT_EQ(OwnedIds(), std::vector<std::string>{"c0"});
  EXPECT_EQ(screen->Recruited(), 1);
  EXPECT_TRUE(LogContains("LobbyRecuitDragon: no catalogue dragon at 1"));
}

TEST_F(RecruitDragon, ThePopupShowsTheDragonsPictureElementAttackAndHp) {
  screen->OnOpenChest1Dragon();
  EXPECT_TRUE(popup->m_content->activeSelf());
  EXPECT_EQ(popup->m_dragonAvatar->sprite.name, "avatar_c0");
  EXPECT_EQ(Text(popup->m_dragonElementHeaderText), "Fire Dragon");
  EXPECT_EQ(Text(popup->m_attackText), "42.5");
  EXPECT_EQ(Text(popup->m_HPText), "310");
  ASSERT_TRUE(popup->m_closeButton->Press());
  EXPECT_FALSE(popup->m_content->activeSelf());
}

// ---- the popup's reveal ----

struct RevealCase {
  const char* name;
  double frame;
  float timeScale;
};
QV_PRINT_CASE(RevealCase, c.name)

class RecruitPopupReveal : public RecruitDragon, public ::testing::WithParamInterface<RevealCase> {};

// The charge and the scale-in run on different clocks: the one-second wait ignores the time scale,
// the scale-in follows it. A paused game therefore reaches the firework but keeps the popup at
// scale 0.
TEST_P(RecruitPopupReveal, ChargesForOneRealSecondThenFireworksAndScalesIn) {
  const RevealCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  // Start from the opposite of what Show must set, firework on and full size, so the checks right
  // after it prove a reset and not a leftover default.
  popup->m_fireworkEffect->SetActive(true);
  popup->m_popup->transform().SetLocalScale({1, 1, 1});
  popup->Show();
  EXPECT_TRUE(Charging());
  EXPECT_FALSE(Firework());
  EXPECT_EQ(PopupScale(), 0.0f);
  RunFor(0.9, c.frame);
  EXPECT_TRUE(Charging()) << "still charging just before the second";
  EXPECT_EQ(PopupScale(), 0.0f);
  // The extra microsecond carries the total past 1.0 s even when the frame lengths, summed in
  // floating point, fall slightly short of it.
  RunFor(0.1 + 1e-6, c.frame);
  EXPECT_FALSE(Charging());
  EXPECT_TRUE(Firework());
  RunFor(0.3, c.frame);
  if (c.timeScale > 0) {
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f);
  } else {
    EXPECT_EQ(PopupScale(), 0.0f) << "the scale-in runs on the game's time";
  }
  // The scale is global state, so it goes back to 1 for later tests. The checks above are EXPECTs,
  // which do not return on failure, so this line is still reached.
  engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Table, RecruitPopupReveal,
                         ::testing::Values(RevealCase{"At60Fps", 1.0 / 60.0, 1.0f},
                                           RevealCase{"InTenthOfASecondFrames", 0.1, 1.0f},
                                           RevealCase{"WithTheGamePaused", 1.0 / 60.0, 0.0f}),
                         testing_support::CaseName());

TEST_F(RecruitDragon, ShowingAgainRestartsTheRevealFromItsStart) {
  popup->Show();
  RunFor(0.6);
  popup->Show();
  RunFor(0.6);
  EXPECT_TRUE(Charging()) << "the first reveal's step was dropped";
  EXPECT_EQ(PopupScale(), 0.0f);
  RunFor(0.5);
  EXPECT_TRUE(Firework());
}

// The popup goes while its step is pending, and 1.5 s runs past the moment that step was due. The
// test passes by getting through, and popup must not be used after the Destroy.
TEST_F(RecruitDragon, APopupDestroyedWhileChargingDropsItsStep) {
  popup->Show();
  engine::Destroy(popup->gameObject());
  RunFor(1.5);
  SUCCEED() << "nothing ran on the destroyed popup";
}

// ---- the dragons tab ----

TEST_F(RecruitDragon, TheDragonsTabShowsOneSlotPerOwnedDragonAndTheCataloguesFirst) {
  screen->Show();
  screen->OnOpenChest1Dragon();
  screen->OnOpenChest1Dragon();
  screen->OnSelectDragonToggle();
  EXPECT_TRUE(screen->m_dragonContent->activeSelf());
  EXPECT_FALSE(screen->m_shopContent->activeSelf());
  EXPECT_TRUE(screen->m_dragonBorder->activeSelf());
  EXPECT_FALSE(screen->m_shopBorder->activeSelf());
  int shown = 0;
  for (const auto& slot : screen->m_dragonItemList) shown += slot->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(screen->m_dragonAvatar->gameObject()->activeSelf());
  EXPECT_TRUE(screen->m_dragonStat->activeSelf());
  EXPECT_EQ(Text(screen->m_dragonNameText), "FIRE DRAGON");
  EXPECT_EQ(Text(screen->m_dragonClassText), "MAGE");
  EXPECT_EQ(Text(screen->m_attackText), "42.5");
  EXPECT_EQ(Text(screen->m_HPText), "310");
  EXPECT_EQ(Text(screen->m_dodgeText), "7%");
  EXPECT_EQ(Text(screen->m_critText), "12.5%");
  // The numbered labels follow the parts: 1 is attack, 2 is HP, 4 is dodge and 5 is crit, as the
  // four distinct rarities show.
  EXPECT_EQ(Text(screen->m_bodypart_1), "EPIC");
  EXPECT_EQ(screen->m_bodypart_1->color, screen->m_colorEpic);
  EXPECT_EQ(Text(screen->m_bodypart_2), "COMMON");
  EXPECT_EQ(Text(screen->m_bodypart_4), "MYTHICAL");
  EXPECT_EQ(screen->m_bodypart_4->color, screen->m_colorMythical);
  EXPECT_EQ(Text(screen->m_bodypart_5), "UNCOMMON");
  EXPECT_EQ(screen->m_horns->sprite.name, "horns_c0");
  EXPECT_EQ(screen->m_chest->sprite.name, "chest_c0");
  EXPECT_EQ(screen->m_claws->sprite.name, "claws_c0");
  EXPECT_EQ(screen->m_tail->sprite.name, "tail_c0");
  EXPECT_EQ(screen->m_elementIcon->sprite.name, "element_c0");
  EXPECT_TRUE(RigShown("c0"));
  EXPECT_EQ(SkeletonForUIManager::Instance()->GetDragonByID("c0")->gameObject()->transform().localScale(),
            (engine::Vector3{0.8f, 0.8f, 0.8f}));

  screen->OnSelectShopToggle();
  EXPECT_TRUE(screen->m_shopContent->activeSelf());
  EXPECT_FALSE(screen->m_dragonContent->activeSelf());
  EXPECT_FALSE(RigShown("c0"));
}

TEST_F(RecruitDragon, WithoutDragonsTheTabShowsNoSlotPictureOrStats) {
  screen->Show();
  screen->OnSelectDragonToggle();
  for (const auto& slot : screen->m_dragonItemList) EXPECT_FALSE(slot->activeSelf());
  EXPECT_FALSE(screen->m_dragonAvatar->gameObject()->activeSelf());
  EXPECT_FALSE(screen->m_dragonStat->activeSelf());
}

// Fourteen dragons outnumber the slots, so filling must stop at the last slot instead of indexing
// past it.
TEST_F(RecruitDragon, MoreDragonsThanSlotsShowEverySlot) {
  DragonInfoList many;
  for (int i = 0; i < 14; ++i)
    many.push_back(CatalogueDragon("o" + std::to_string(i), Element::Fire, DragonClass::SP));
  HeroManager::Instance()->PlayerHero().ListDragons = std::make_shared<DragonInfoList>(many);
  screen->CheckingDragonAmout();
  for (const auto& slot : screen->m_dragonItemList) EXPECT_TRUE(slot->activeSelf());
}

struct MarkCase {
  const char* name;
  Element element;
  const char* mark;        // the one mark shown; "" for none
  const char* background;  // after a Fire dragon set the hot one
};
QV_PRINT_CASE(MarkCase, c.name)

class RecruitElementMark : public RecruitDragon, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RecruitElementMark, ShowsTheElementsMarkAndItsBackground) {
  const MarkCase& c = GetParam();
  // Water then Fire leaves a mark lit and the hot background set, so the third call has to clear
  // the old mark, and a cold element has to change the background back.
  screen->EnableElementSelectionIcon(Element::Water);
  screen->EnableElementSelectionIcon(Element::Fire);
  screen->EnableElementSelectionIcon(c.element);
  const std::pair<const char*, engine::Ref<engine::GameObject>*> marks[] = {
      {"fire", &screen->m_fireElementSelectionIcon},
      {"earth", &screen->m_earthElementSelectionIcon},
      {"thunder", &screen->m_thunderElementSelectionicon},
      {"water", &screen->m_waterElementSelectionIcon}};
  // The names of all lit marks are joined, so a leftover one is caught too: fire and water
  // together give firewater, which equals no expected mark.
  std::string shown;
  for (const auto& [name, mark] : marks) {
    if ((*mark)->activeSelf()) shown += name;
  }
  EXPECT_EQ(shown, c.mark);
  EXPECT_EQ(screen->m_background->sprite.name, c.background);
}

// Wood has no mark of its own: the marks go out, while the hot background from the preceding Fire
// call remains.
INSTANTIATE_TEST_SUITE_P(
    Table, RecruitElementMark,
    ::testing::Values(MarkCase{"Fire", Element::Fire, "fire", "recruit_background_hot"},
                      MarkCase{"Earth", Element::Earth, "earth", "recruit_background_hot"},
                      MarkCase{"Thunder", Element::Thunder, "thunder", "recruit_background_cold"},
                      MarkCase{"Water", Element::Water, "water", "recruit_background_cold"},
                      MarkCase{"WoodKeepsTheBackground", Element::Wood, "", "recruit_background_hot"}),
    testing_support::CaseName());

// The card's c1 is a Ranger whereas the catalogue's c1 is a Mage, so RANGER proves the text comes
// from the card's own record. Before Show the same call leaves the name empty.
TEST_F(RecruitDragon, ACardIsShownOnlyWhileTheScreenIsOpen) {
  auto card = engine::GameObject::Create("Card")->AddComponent<DragonRecuitItem>();
  card->SetInfo(CatalogueDragon("c1", Element::Water, DragonClass::Ranger));
  screen->OnSelectDragonRecuitItem(*card);
  EXPECT_EQ(Text(screen->m_dragonNameText), "");
  screen->Show();
  screen->OnSelectDragonRecuitItem(*card);
  EXPECT_EQ(Text(screen->m_dragonNameText), "WATER DRAGON");
  EXPECT_EQ(Text(screen->m_dragonClassText), "RANGER");
}

TEST_F(RecruitDragon, BackHidesTheRigsAndTheContentAndShowsTheHub) {
  screen->Show();
  screen->UpdateUI(*DragonManager::Instance()->ListOfDragon()[0]);
  ASSERT_TRUE(RigShown("c0"));
  ASSERT_TRUE(screen->m_backButton->Press());
  EXPECT_FALSE(RigShown("c0"));
  EXPECT_FALSE(screen->m_content->activeSelf());
  EXPECT_TRUE(hub->IsShown());
  Settle();
}

// ---- RecuitDragon ----

TEST_F(RecruitDragon, RecuitRandomDragonAddsThreeAProcessAndRaisesItsEventEveryTime) {
  RecuitDragon::CountDragon = 0;
  auto* recruiter = engine::GameObject::Create("RecuitDragon")->AddComponent<RecuitDragon>();
  int raised = 0;
  // The listener captures a local by reference and the event is static, so it has to be removed
  // before the test returns.
  const auto listener = RecuitDragon::OnRecuitedDragon.AddListener([&] { ++raised; });
  // Calls one to three add c0, c1 and c2; calls four and five add nothing, yet each raises the
  // event, giving 3 dragons and 5 notifications.
  for (int i = 0; i < 5; ++i) recruiter->RecuitRandomDragon();
  RecuitDragon::OnRecuitedDragon.RemoveListener(listener);
  EXPECT_EQ(OwnedIds(), (std::vector<std::string>{"c0", "c1", "c2"}));
  EXPECT_EQ(RecuitDragon::CountDragon, 3);
  EXPECT_EQ(raised, 5) << "also when nothing was added";
}

// This is LobbyRecuitDragon's static event, separate from the one RecuitDragon raises. Invoking it
// by hand tests the flag without a recruit; the count of one also catches a manager that
// subscribed twice.
TEST_F(RecruitDragon, TheHeroFlagsTakeARecruitedDragonForTheDragonFlag) {
  ASSERT_EQ(LobbyRecuitDragon::OnRecuitedDragon.listenerCount(), 1)
      << "the manager listens from its first frame";
  LobbyRecuitDragon::OnRecuitedDragon.Invoke();
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveDragon());
}

}  // namespace
