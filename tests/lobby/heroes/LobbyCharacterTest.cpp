// The hero details screen as the "Game" scene builds it, over the hub's fixture: what a hero
// shows (stats against the race's base, their rounding, EXP, race), the layout step, the hero
// toggles, the select button, the way back, the arena defence view and the hub's two buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/CharacterRecuitItem.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/UI_HUD.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/HeroDetailsBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using dragon_screens_test::DragonScreensTest;
using dragon_screens_test::MakeDragon;

// Adds the details screen, the base stats and the hero rigs to the hub's fixture. The screen is
// built but not shown, so a test can set up the heroes first.
class HeroDetails : public DragonScreensTest {
 protected:
  HeroDetails() {
    // Only Human and DarkElf get a row. The Orc test depends on its race being absent here.
    HeroManager::Instance()->heroBasicStat = {
        {.race = HeroRace::Human, .health = 100, .def = 5, .attack = 5},
        {.race = HeroRace::DarkElf, .health = 200, .def = 8, .attack = 12},
    };
    // The rigs must exist before one of them is selected on the next line.
    AddHeroRigs();
    // Gives the manager a selected rig from the start, which HeroRig() and HeroRigShown() need
    // because they follow it without a null check.
    SkeletonForUIManager::Instance()->SetCharacter(HeroRace::DarkElf);
    screen = scenes::BuildHeroDetails(registry->gameObject())->GetComponent<LobbyCharacter>();
    // Listed in the registry, as the home scene's registry lists it from its creation.
    registry->GetUI<LobbyCharacter>();
    Step();
  }

  // The order is attack, defense, health, while the base rows above start with health. All three
  // are floats, so the compiler will not notice a swap.
  static HeroInfo Hero(HeroRace race, float attack, float defense, float health) {
    HeroInfo hero;
    hero.Name = "Vael";
    hero.race = race;
    hero.Attack = attack;
    hero.Defense = defense;
    hero.Health = health;
    return hero;
  }
  static std::string Text(const engine::Ref<ui::Text>& label) { return label->text; }
  CharacterAnimManager* HeroRig() const { return SkeletonForUIManager::Instance()->m_characterSeleted.Get(); }
  bool HeroRigShown() const { return HeroRig()->gameObject()->activeSelf(); }
  // The hero is kept by the item on the toggle's own object, so tests compare with what the toggle
  // really holds instead of fixed names.
  const HeroInfo& ToggleHero(const engine::Ref<ui::Toggle>& toggle) const {
    return toggle->GetComponent<CharacterRecuitItem>()->HeroData();
  }

  LobbyCharacter* screen = nullptr;
};

// ---- what a hero shows ----

struct StatCase {
  const char* name;
  HeroRace race;
  // Same order as Hero() takes them, as the test passes them straight on.
  float attack, defense, health;
  // The value is written without trailing zeros, the difference always with one decimal: 7.5
  // against a base of 5 gives "7.5% (2.5%)", and 6 against 5 gives "6% (1.0%)".
  const char *attackText, *defenseText, *healthText;
};
QV_PRINT_CASE(StatCase, c.name)

class HeroDetailsStats : public HeroDetails, public ::testing::WithParamInterface<StatCase> {};

// The difference is the hero's value minus the base of the same race, so the same attack reads
// differently for two races: 14 is 2.0 above DarkElf's 12 but would be 9.0 above Human's 5.
TEST_P(HeroDetailsStats, EachStatShowsItsValueAndItsDifferenceToTheRacesBase) {
  const StatCase& c = GetParam();
  HeroInfo hero = Hero(c.race, c.attack, c.defense, c.health);
  screen->UpdateUIBasedOnHeroSelected(&hero);
  EXPECT_EQ(Text(screen->m_attackText), c.attackText);
  EXPECT_EQ(Text(screen->m_defenseText), c.defenseText);
  EXPECT_EQ(Text(screen->m_HealthText), c.healthText);
}

// Bases: Human attack 5, defence 5, health 100; DarkElf 12, 8, 200.
INSTANTIATE_TEST_SUITE_P(
    Table, HeroDetailsStats,
    ::testing::Values(
        StatCase{"AboveTheBase", HeroRace::Human, 6, 7.5f, 130, "6% (1.0%)", "7.5% (2.5%)", "130% (30.0%)"},
        StatCase{"EqualToTheBase", HeroRace::Human, 5, 5, 100, "5% (0.0%)", "5% (0.0%)", "100% (0.0%)"},
        StatCase{"BelowTheBase", HeroRace::Human, 4.5f, 3, 90, "4.5% (-0.5%)", "3% (-2.0%)", "90% (-10.0%)"},
        // 2.25 and -2.25 are exact halves: away from zero, not to even. 100.05 - 100 is a
        // little above 0.05 in float, so it rounds up.
        StatCase{"HalvesAwayFromZero", HeroRace::Human, 7.25f, 2.75f, 100.05f, "7.25% (2.3%)",
                 "2.75% (-2.3%)", "100.05% (0.1%)"},
        // Just below zero rounds to zero, written without a sign.
        StatCase{"SmallNegativeIsZero", HeroRace::Human, 4.96f, 5, 100, "4.96% (0.0%)", "5% (0.0%)",
                 "100% (0.0%)"},
        StatCase{"TheRaceChoosesTheBase", HeroRace::DarkElf, 14, 9.5f, 220, "14% (2.0%)", "9.5% (1.5%)",
                 "220% (20.0%)"}),
    testing_support::CaseName());

TEST_F(HeroDetails, ARaceWithoutABaseRowShowsTheValuesAloneWithALogLine) {
  // Without a base row there is nothing to subtract, so the bracket is left out entirely instead
  // of showing a difference to zero.
  HeroInfo hero = Hero(HeroRace::Orc, 6, 7, 8);
  screen->UpdateUIBasedOnHeroSelected(&hero);
  EXPECT_EQ(Text(screen->m_attackText), "6%");
  EXPECT_EQ(Text(screen->m_defenseText), "7%");
  EXPECT_EQ(Text(screen->m_HealthText), "8%");
  EXPECT_TRUE(LogContains("LobbyCharacter: no base stats for the race Orc"));
  EXPECT_EQ(Text(screen->m_RaceText), "Orc");
}

// The bar runs from the EXP already achieved to the target, not from zero: fill is (exp -
// achieved) / (target - achieved), held between 0 and 1. expText shows the same two differences
// without that limit.
struct DrawCase {
  const char* name;
  HeroRace race;
  int exp, achieved, target;
  float fill;
  const char* expText;
  const char* raceText;
};
QV_PRINT_CASE(DrawCase, c.name)

class HeroDetailsDraw : public HeroDetails, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(HeroDetailsDraw, TheHeaderShowsNameLevelRaceExpAndAbilities) {
  const DrawCase& c = GetParam();
  // The stats equal the Human base; this test looks at the header alone.
  HeroInfo hero = Hero(c.race, 5, 5, 100);
  hero.Level = 7;
  hero.Exp = c.exp;
  hero.achieved_exp = c.achieved;
  hero.Target_Exp = c.target;
  hero.Avatar = engine::Sprite{"HeroAvatarDarkElf", {128, 128}};
  hero.abilitiies_description = "Shadow Veil";
  screen->UpdateUIBasedOnHeroSelected(&hero);
  EXPECT_EQ(Text(screen->m_charactorNameText), "Vael");
  EXPECT_EQ(Text(screen->m_levelText), "7");
  EXPECT_EQ(screen->m_icon->sprite.name, "HeroAvatarDarkElf");
  // The race text is made for display and is not just the name of the enum value: DarkElf is
  // written with a space.
  EXPECT_EQ(Text(screen->m_RaceText), c.raceText);
  EXPECT_FLOAT_EQ(screen->m_ExpprogressBar->fillAmount(), c.fill);
  EXPECT_EQ(Text(screen->m_ExpText), c.expText);
  EXPECT_EQ(Text(screen->m_abilitiesText), "Shadow Veil");
}

// The first row gives 150 - 100 = 50 over 300 - 100 = 200, so 0.25. The second has a span of 0 and
// must show an empty bar without dividing by it. The third gives 400 over 200, which fills the bar
// to 1 while the text still says 400/200.
INSTANTIATE_TEST_SUITE_P(Table, HeroDetailsDraw,
                         ::testing::Values(DrawCase{"AQuarterOfTheLevel", HeroRace::DarkElf, 150, 100, 300,
                                                    0.25f, "EXP : 50/200", "Dark Elf"},
                                           DrawCase{"NoSpanShowsAnEmptyBar", HeroRace::Human, 300, 300, 300,
                                                    0.0f, "EXP : 0/0", "Human"},
                                           DrawCase{"PastTheTargetFillsTheBar", HeroRace::Human, 500, 100,
                                                    300, 1.0f, "EXP : 400/200", "Human"}),
                         testing_support::CaseName());

TEST_F(HeroDetails, NoHeroDrawsNothing) {
  // The rig is switched off first, so if it were shown afterwards, the call with no hero would be
  // the cause.
  SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  screen->UpdateUIBasedOnHeroSelected(nullptr);
  // The name label is still empty from the build, as no hero has been drawn in this test.
  EXPECT_EQ(Text(screen->m_charactorNameText), "");
  EXPECT_FALSE(HeroRigShown());
}

// ---- the layout step ----

struct LayoutCase {
  const char* name;
  int width, height;
  // scale goes to the rig and to the stat block alike, dx and dy are added to the place of the
  // avatar marker.
  float scale, dx, dy;
};
QV_PRINT_CASE(LayoutCase, c.name)

class HeroDetailsLayout : public HeroDetails, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HeroDetailsLayout, TheRigScaleAndPlaceFollowTheAspect) {
  const LayoutCase& c = GetParam();
  // The resolution is set before the screen is built, because the layout is worked out in a
  // screen's first frame. The fixture's own screen has had that frame already, so a second one is
  // used.
  engine::Screen::SetResolution(c.width, c.height);
  auto* other = scenes::BuildHeroDetails(registry->gameObject())->GetComponent<LobbyCharacter>();
  // The marker is moved before the frame runs, to a place with three different coordinates, so a
  // mixed-up axis would show.
  other->m_avatar->gameObject()->transform().SetPosition({2.0f, 3.0f, 4.0f});
  Step();
  EXPECT_FLOAT_EQ(other->RigScale(), c.scale);
  EXPECT_EQ(other->RigPosition(), (engine::Vector3{2.0f + c.dx, 3.0f + c.dy, 0.0f})) << "z is dropped";
  HeroInfo hero = Hero(HeroRace::Human, 5, 5, 100);
  other->UpdateUIBasedOnHeroSelected(&hero);
  EXPECT_TRUE(HeroRigShown());
  // The rig takes its scale and place when a hero is drawn, not in the layout step itself, so the
  // values must have been kept until now.
  EXPECT_EQ(HeroRig()->gameObject()->transform().localScale(), (engine::Vector3{c.scale, c.scale, c.scale}));
  EXPECT_EQ(HeroRig()->gameObject()->transform().position(), other->RigPosition());
  EXPECT_EQ(other->m_statContent->transform().localScale(), (engine::Vector3{c.scale, c.scale, c.scale}));
}

INSTANTIATE_TEST_SUITE_P(Table, HeroDetailsLayout,
                         ::testing::Values(LayoutCase{"Exactly1Point7", 1700, 1000, 1.0f, 0.0f, 0.0f},
                                           LayoutCase{"Wide16By10", 1920, 1200, 0.8f, -0.5f, 0.5f},
                                           LayoutCase{"At1Point65", 1650, 1000, 0.8f, -0.5f, 0.5f},
                                           LayoutCase{"At1Point55", 1550, 1000, 0.7f, -0.5f, 1.0f},
                                           LayoutCase{"At1Point4", 1400, 1000, 0.7f, -1.5f, 1.0f}),
                         testing_support::CaseName());

// ---- showing, the toggles, selecting and the way back ----

TEST_F(HeroDetails, ShowHidesTheTopBarSendsItsEventAndDrawsThePlayersHeroWithTheFirstToggleOn) {
  UI_HUD* hud = Panel<UI_HUD>();
  // The top bar is shown first, so that the hidden stamina bar below is the work of the screen's
  // Show.
  hud->Show();
  HeroInfo& player = HeroManager::Instance()->PlayerHero();
  player = Hero(HeroRace::DarkElf, 14, 9.5f, 220);
  // PlayerHero() gives a reference, so this changes the manager's own hero. The name sets it apart
  // from the hero of the first toggle.
  player.Name = "Player";
  screen->Show();
  EXPECT_FALSE(hud->m_staminaBar->activeSelf());
  const auto events = services::CloudAnalytics::Current().events();
  EXPECT_TRUE(
      std::any_of(events.begin(), events.end(), [](const auto& e) { return e.name == "open_hero_manager"; }));
  EXPECT_TRUE(screen->m_content->activeSelf());
  EXPECT_TRUE(screen->m_heroToggle1->isOn());
  EXPECT_EQ(Text(screen->m_charactorNameText), "Player") << "the player's hero is drawn last";
  EXPECT_EQ(Text(screen->m_attackText), "14% (2.0%)");
  // Drawn hero and selection differ here: the labels show the player's hero, while the selection
  // already holds the first toggle's.
  ASSERT_TRUE(screen->m_heroSelectedInfo.has_value());
  EXPECT_EQ(screen->m_heroSelectedInfo->Name, ToggleHero(screen->m_heroToggle1).Name)
      << "the selection is the toggle's hero";
}

TEST_F(HeroDetails, EveryToggleSwitchedOnOrOffShowsItsOwnHeroOnce) {
  screen->Show();
  screen->Show();  // a second opening adds no second handler
  int draws = 0;
  // Counts raises of the event over the whole run of switches, to show that changing a toggle only
  // redraws.
  const auto counted = LobbyCharacter::OnSelectedHero.AddListener([&](const HeroInfo&) { ++draws; });
  // Goes through toggles 2 to 4, as Show leaves toggle 1 on already; switching back to that one
  // comes last. Pointers are used so that the loop does not copy the references.
  for (const engine::Ref<ui::Toggle>* toggle :
       {&screen->m_heroToggle2, &screen->m_heroToggle3, &screen->m_heroToggle4}) {
    (*toggle)->SetIsOn(true);
    EXPECT_EQ(Text(screen->m_charactorNameText), ToggleHero(*toggle).Name);
    EXPECT_EQ(screen->m_heroSelectedInfo->Name, ToggleHero(*toggle).Name);
  }
  // Turning the last one off (its group allows none) draws that hero again.
  screen->m_heroToggle1->SetIsOn(true);
  EXPECT_EQ(screen->m_heroSelectedInfo->Name, ToggleHero(screen->m_heroToggle1).Name);
  LobbyCharacter::OnSelectedHero.RemoveListener(counted);
  // The event belongs to the SELECT button, as the next test shows. Raising it here would choose a
  // hero each time the player merely looks at one.
  EXPECT_EQ(draws, 0) << "switching raises nothing";
}

TEST_F(HeroDetails, SelectRaisesTheToggleHeroAndLeavesTheScreenInactiveUntilTheHubOpensItAgain) {
  screen->Show();
  screen->m_heroToggle3->SetIsOn(true);
  std::vector<std::string> raised;
  // Collects names rather than a count, so the check below covers both which hero was raised and
  // that it was raised once.
  const auto listener =
      LobbyCharacter::OnSelectedHero.AddListener([&](const HeroInfo& hero) { raised.push_back(hero.Name); });
  // The hub may have synced before, so the calls are counted from here.
  const int syncsBefore = CallsOf("get_user_info");
  ASSERT_TRUE(screen->m_selectHero->Press());
  LobbyCharacter::OnSelectedHero.RemoveListener(listener);
  EXPECT_EQ(raised, std::vector<std::string>{ToggleHero(screen->m_heroToggle3).Name});
  EXPECT_FALSE(screen->m_selectHero->interactable);
  EXPECT_FALSE(screen->m_content->activeSelf());
  // The whole object goes inactive, not just its content as with Back, so the next opening has to
  // wake the object too.
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(HeroRigShown());
  EXPECT_TRUE(hub->IsShown());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_info") >= syncsBefore + 2; }, 5.0))
      << "the hub's Show starts one chain, the select a second";
  // Lets the running syncs finish before the hub is used again.
  Settle();
  hub->OnShowCharStat();
  // activeInHierarchy needs the object above the content to be active as well, so switching on the
  // content alone would not pass.
  EXPECT_TRUE(screen->m_content->activeInHierarchy()) << "the hub opens the screen again, visible";
  EXPECT_FALSE(screen->m_selectHero->interactable) << "SELECT stays spent";
}

TEST_F(HeroDetails, BackHidesTheRigAndReturnsToTheHubWithItsSyncChain) {
  screen->Show();
  ASSERT_TRUE(HeroRigShown());
  // Silences earlier effects, so the sound checked after the press is the button's own.
  StopEffects();
  const int syncsBefore = CallsOf("get_user_info");
  ASSERT_TRUE(
      registry->gameObject()->Find("LobbyCharacter/Content/BackButton")->GetComponent<ui::Button>()->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_FALSE(HeroRigShown());
  EXPECT_FALSE(screen->m_content->activeSelf());
  // Back leaves the screen's object active and hides the content and the rig. The rig needs its
  // own check because it belongs to the skeleton manager and not to the content.
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_TRUE(hub->IsShown());
  EXPECT_TRUE(hub->m_content->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_info") >= syncsBefore + 2; }, 5.0));
  Settle();
  // Checked after the syncs have ended, since an overlay left up would block the hub the player
  // came back to.
  EXPECT_FALSE(OverlayShown());
}

TEST_F(HeroDetails, NextIsNotSupported) {
  // EXPECT_THROW also accepts a type derived from std::logic_error. Nothing may call Next in
  // normal play, as it ends in this exception.
  EXPECT_THROW(screen->Next(), std::logic_error);
}

// ---- the arena's profile view ----

struct DefenceCase {
  const char* name;
  std::vector<std::string> team;  // nine slots
  // The expected ids in the order the player owns the dragons, which need not be the order of the
  // slots.
  std::vector<std::string> cards;
};
QV_PRINT_CASE(DefenceCase, c.name)

class HeroDetailsDefence : public HeroDetails, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(HeroDetailsDefence, ListsTheDefenceTeamsDragonsInTheHerosOrderWithoutInfoButtons) {
  const DefenceCase& c = GetParam();
  // Three dragons are owned, so a team of two must shorten the list and not merely reorder it.
  GivePlayer({}, {MakeDragon("d1", Element::Fire, DragonClass::Warrior, 1),
                  MakeDragon("d2", Element::Water, DragonClass::Mage, 1),
                  MakeDragon("d3", Element::Earth, DragonClass::Tanker, 1)});
  HeroManager::Instance()->PlayerHero().pvpDefenseTeam = c.team;
  screen->Show();
  // Called after Show, as this view narrows the list of a screen that is already open.
  screen->ShowDragonsByArena();
  std::vector<std::string> ids;
  for (const auto& card : screen->m_DragonListPanel->m_List) {
    ids.push_back(card->DragonInfo()->ID);
    // This view is for looking only, so the cards lose the info button that the campaign selection
    // shows.
    EXPECT_FALSE(card->m_infoButton->gameObject()->activeSelf()) << card->DragonInfo()->ID;
  }
  EXPECT_EQ(ids, c.cards);
}

// In the first row d3 holds slot 1 and d1 slot 4, yet d1 comes first, because the owned dragons
// are walked and those in the team kept. For the same reason d9, which is not owned, yields no
// card, and nine empty ids yield an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, HeroDetailsDefence,
    ::testing::Values(DefenceCase{"TwoOfThree", {"d3", "", "", "d1", "", "", "", "", ""}, {"d1", "d3"}},
                      DefenceCase{"UnknownIdsAreLeftOut", {"d9", "", "", "d2", "", "", "", "", ""}, {"d2"}},
                      DefenceCase{"EmptyTeam", std::vector<std::string>(9), {}}),
    testing_support::CaseName());

// ---- the hub's HERO and HERO STATS buttons ----

struct HubButtonCase {
  const char* name;
  // A pointer to the hub's member, so one test body can press either button; the handler below it
  // is the same button's method, called without a press.
  engine::Ref<ui::Button> LobbyMainMenu::*button;
  void (LobbyMainMenu::*handler)();
  bool closesGroup;
  bool setsBackAction;
  const char* noScreenLog;
};
QV_PRINT_CASE(HubButtonCase, c.name)

class HeroDetailsHubButtons : public HeroDetails, public ::testing::WithParamInterface<HubButtonCase> {};

TEST_P(HeroDetailsHubButtons, HideTheHubAndOpenTheScreen) {
  const HubButtonCase& c = GetParam();
  // Set before the hub is shown, so that the hub treats the player as one who already has a hero.
  MainMenuManager::Instance()->m_isHaveHero = true;
  hub->Show();
  RunFor(0.5);
  // The toggle group is opened first, otherwise a button that should close it could not be told
  // from one that leaves it alone.
  hub->m_dragonInventoryHeroToggle->SetIsOn(true);
  StopEffects();
  ASSERT_TRUE((hub->*c.button)->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_FALSE(hub->IsShown());
  EXPECT_FALSE(hub->m_content->activeSelf());
  EXPECT_EQ(hub->m_dragonInventoryHeroToggle->isOn(), !c.closesGroup);
  EXPECT_TRUE(screen->m_content->activeSelf());
  // An ASSERT, so that the test stops here if the action is missing and never calls an empty one
  // below.
  ASSERT_EQ(static_cast<bool>(screen->OnActionBack), c.setsBackAction);
  if (c.setsBackAction) {
    // Puts the hub fully out of action, so the back action has to activate its object as well as
    // show it.
    hub->gameObject()->SetActive(false);
    screen->OnActionBack();
    EXPECT_TRUE(hub->gameObject()->activeSelf());
    EXPECT_TRUE(hub->IsShown());
  }
  Settle();
}

TEST_P(HeroDetailsHubButtons, WithoutTheScreenInTheSceneOnlyLog) {
  const HubButtonCase& c = GetParam();
  hub->Show();
  RunFor(0.5);
  hub->m_dragonInventoryHeroToggle->SetIsOn(true);
  // Destroyed at once and not at the end of the frame, because the handler looks for the screen on
  // the very next line.
  engine::DestroyImmediate(screen->gameObject());
  (hub->*c.handler)();
  EXPECT_TRUE(LogContains(c.noScreenLog));
  // The handler has to find the screen before it hides anything. In the other order a missing
  // screen would leave the player with neither hub nor details.
  EXPECT_TRUE(hub->IsShown());
  EXPECT_TRUE(hub->m_dragonInventoryHeroToggle->isOn());
}

// The two buttons open the same screen but differ in what they do to the hub: HERO closes the
// toggle group and gives the screen a way back, HERO STATS does neither.
INSTANTIATE_TEST_SUITE_P(Table, HeroDetailsHubButtons,
                         ::testing::Values(HubButtonCase{"Hero", &LobbyMainMenu::m_heroButton,
                                                         &LobbyMainMenu::OnClickHeroManager, true, true,
                                                         "OnClickHeroManager: no LobbyCharacter panel"},
                                           HubButtonCase{"HeroStats", &LobbyMainMenu::m_showCharStatButton,
                                                         &LobbyMainMenu::OnShowCharStat, false, false,
                                                         "OnShowCharStat: no LobbyCharacter panel"}),
                         testing_support::CaseName());

}  // namespace
