// The dragon manager as the "Game" scene builds it, over the hub's fixture: opening from the
// hub, the selected dragon's stats, body parts, ability bonuses, aura and skill slots, the
// skill tab, the layout step and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "lobby/UI_HUD.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/DragonManagerBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"

namespace {

using dragon_screens_test::DragonScreensTest;
using dragon_screens_test::MakeDragon;
using dragon_screens_test::MakeSkill;

// The "get_user_skills" reply of the skills, as the server writes them.
std::string SkillsReply(const std::vector<std::shared_ptr<Skill>>& skills) {
  // Builds the JSON array by hand. Ids, names and types go in unescaped, so they must not hold
  // quotes or backslashes. No skills gives "[]".
  std::string text = "[";
  for (const auto& skill : skills) {
    // The text starts as "[", so a size above 1 means an object was already written and a comma is
    // due: two skills give "[{...},{...}]", with no comma before the first or after the last.
    if (text.size() > 1) text += ",";
    text += R"({"ID":")" + skill->ID + R"(","Name":")" + skill->Name + R"(","SkillType":"AttackDamage",)" +
            R"("BoSymbol":"","Description":"","DragonClass":")" +
            boost::describe::enum_to_string(skill->DragonClass, "") + R"(","DragonType":")" +
            skill->DragonType + R"("})";
  }
  return text + "]";
}

// Fixture with two contrasting dragons: d1 is a Water mage with two unlocked slots and one skill,
// d2 a Fire warrior with one slot and one skill. The panel has three slots, so between them the
// dragons show an open, a blank and a locked slot. Tests change the shared records and then open
// the screen or press a card to have them drawn.
class DragonManager : public DragonScreensTest {
 protected:
  DragonManager() {
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    // These three act as percentages on a dragon's attack, HP and defense; the expected texts of
    // the stat table are worked out from them.
    hero.Attack = 2;
    hero.Health = 5;
    hero.Defense = 10;
    water = MakeSkill("s-water", DragonClass::Mage, "Water");
    fire = MakeSkill("s-fire", DragonClass::Warrior, "Fire");
    first = MakeDragon("d1", Element::Water, DragonClass::Mage, 2, {water});
    second = MakeDragon("d2", Element::Fire, DragonClass::Warrior, 1, {fire});
    skills = {water, fire};
    GivePlayer(skills, {first, second});
    // The server's reply lists the same two skills the player was given, so the fetch on opening
    // agrees with the local data.
    Reply("get_user_skills", SkillsReply(skills));

    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    for (const char* id : {"d1", "d2"}) {
      DragonBodyManager* rig = testing_support::MakeDragonRig({}, rigs->gameObject());
      // The rig's id must equal the dragon's ID, since that is how RigOf finds the rig of a
      // dragon.
      rig->m_id = id;
      rigs->m_listDragon.emplace_back(rig);
    }
    LoadDragon* catalogue = LoadDragon::Instance();
    // The order matters to the aura test, which cuts this list to its first two entries and
    // expects Thunder, the last one, to have no aura.
    for (const char* aura : {"AuraFire", "AuraEarth", "AuraWater", "AuraWood", "AuraThunder"}) {
      catalogue->AuraDragon.emplace_back(engine::GameObject::CreateTemplate(aura));
    }
    // The screen is built after the player, the rigs and the auras are in place, and then gets one
    // frame before a test uses it.
    manager = scenes::BuildDragonManager(registry->gameObject())->GetComponent<LobbyDragon>();
    Step();
  }

  // Opens the screen as the hub's button does and lets the skill fetch end.
  void Open() {
    // Tests open the screen more than once, so the count is taken first and the wait asks for a
    // new call. Checking for one call at all would pass at once on the second opening. A failing
    // ASSERT_TRUE leaves this helper but not the calling test.
    const int before = CallsOf("get_user_skills");
    manager->Show();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_skills") > before && !OverlayShown(); }, 5.0));
    Step();
  }

  // Presses the button at the path below the canvas.
  bool Tap(const std::string& path) const {
    // False covers three cases: no object at the path, an object without a Button, or a press the
    // button refuses.
    engine::GameObject* go = registry->gameObject()->Find(path);
    ui::Button* button = go != nullptr ? go->GetComponent<ui::Button>() : nullptr;
    return button != nullptr && button->Press();
  }
  UI_DragonListPanel& List() const { return *manager->m_DragonListPanel; }
  UI_DragonListPanel& Expanded() const { return *manager->m_DragonListPanelExpand; }
  UI_SkillItemPreview& Slot(int i) const {
    // at() throws for an index past the last slot. A negative index becomes a huge size_t and
    // throws as well.
    return *manager->m_UI_SkillItemPreviews.at(static_cast<std::size_t>(i));
  }
  static bool Marked(const engine::Ref<DragonRecuitItem>& card) { return card->m_checkBox->activeSelf(); }
  static std::string Text(const engine::Ref<ui::Text>& label) { return label->text; }
  // Null when no rig has the id. RigShown uses the result unchecked, so it takes the ids set up by
  // the constructor, "d1" and "d2".
  DragonBodyManager* RigOf(const std::string& id) const {
    for (const auto& rig : SkeletonForUIManager::Instance()->m_listDragon) {
      if (rig && rig->ID() == id) return rig.Get();
    }
    return nullptr;
  }
  bool RigShown(const std::string& id) const { return RigOf(id)->gameObject()->activeSelf(); }
  // The aura copies standing under the rig's anchor, by name.
  std::vector<std::string> Auras() const {
    std::vector<std::string> names;
    for (int i = 0; i < manager->m_avatarPos->childCount(); ++i) {
      const engine::GameObject* child = manager->m_avatarPos->GetChild(i);
      // A destroyed object can still be listed under its parent for a while; leaving it out keeps
      // an aura that is on its way out from counting as shown.
      if (child != nullptr && !child->IsDestroyed()) names.push_back(child->name());
    }
    return names;
  }
  // "open", "locked" or "blank" per slot, with the skill's id for an open slot showing one.
  std::string Slots() const {
    // One word per slot in order, each followed by a space, so expected strings end in a space: d1
    // gives "open:s-water blank locked ".
    std::string text;
    for (const auto& slot : manager->m_UI_SkillItemPreviews) {
      const bool frame = slot->m_avatar->gameObject()->parent()->activeSelf();
      // The lock is tested first, so a locked slot reads "locked" whatever its frame shows. The
      // skill is read only when the frame is on, because a blank slot may have none to ask for an
      // ID.
      if (slot->lockObject->activeSelf()) {
        text += "locked ";
      } else {
        text += frame ? "open:" + slot->GetSkill()->ID + " " : "blank ";
      }
    }
    return text;
  }
  std::shared_ptr<DragonInfo> Selected() const { return manager->DragonLobbySeletected(); }
  // Whether each of the six ability bonus texts is shown, with its text: "att:Attack bonus : 6|..."
  std::vector<std::string> ShownBonuses() const {
    // The order is fixed by the list below: attack, defense, health, critical, speed, avoid.
    // Hidden texts are skipped, so no bonus at all gives an empty vector. The list holds pointers,
    // which spares copying the references.
    std::vector<std::string> shown;
    for (const engine::Ref<ui::Text>* text :
         {&manager->bonus_atk_text, &manager->bonus_def_text, &manager->bonus_hp_text,
          &manager->bonus_crit_text, &manager->bonus_speed_text, &manager->bonus_avoid_text}) {
      if ((*text)->gameObject()->activeSelf()) shown.push_back((*text)->text);
    }
    return shown;
  }

  LobbyDragon* manager = nullptr;
  std::shared_ptr<Skill> water;
  std::shared_ptr<Skill> fire;
  std::vector<std::shared_ptr<Skill>> skills;
  std::shared_ptr<DragonInfo> first;
  std::shared_ptr<DragonInfo> second;
};

// ---- opening and selection ----

TEST_F(DragonManager, OpeningSelectsTheFirstCardShowsItsRigAndInstallsTheSkillTabForItsFirstSlot) {
  UI_HUD* hud = registry->GetUI<UI_HUD>();
  // Switched on first, so that finding it off after opening proves the screen hid it.
  hud->m_staminaBar->SetActive(true);
  Open();

  EXPECT_FALSE(hud->m_staminaBar->activeSelf()) << "the top bar is hidden";
  // Kept in a local so that begin and end below belong to the same container.
  const auto events = services::CloudAnalytics::Current().events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const auto& event) { return event.name == "open_dragon_manager"; }),
            1);
  EXPECT_TRUE(manager->IsOpen());
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(manager->m_dragonClassName->activeSelf());

  ASSERT_EQ(List().m_List.size(), 2u);
  ASSERT_EQ(Expanded().m_List.size(), 2u);
  // The selection is the player's own record, compared by pointer and not by ID.
  EXPECT_EQ(Selected(), first);
  EXPECT_TRUE(Marked(List().m_List[0]));
  EXPECT_FALSE(Marked(List().m_List[1]));
  for (const auto& card : List().m_List) EXPECT_FALSE(card->m_infoButton->gameObject()->activeSelf());
  for (const auto& card : Expanded().m_List) EXPECT_FALSE(card->m_infoButton->gameObject()->activeSelf());

  EXPECT_TRUE(RigShown("d1"));
  EXPECT_FALSE(RigShown("d2"));
  EXPECT_EQ(RigOf("d1")->gameObject()->transform().localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}))
      << "a 16:9 screen";
  EXPECT_EQ(RigOf("d1")->gameObject()->transform().position(), manager->m_avatarPos->transform().position());

  EXPECT_EQ(manager->tabSkill->selectedDragon, first);
  EXPECT_EQ(manager->tabSkill->dragonSkillSlot.Get(), &Slot(0));
  EXPECT_TRUE(manager->tabs[0]->activeSelf());
  EXPECT_FALSE(manager->tabs[1]->activeSelf());
  // The button of the tab on show is disabled and the other stays enabled, so the current tab
  // cannot be pressed again.
  EXPECT_FALSE(manager->tabButtons[0]->interactable);
  EXPECT_TRUE(manager->tabButtons[1]->interactable);
  // Two unlocked slots and one skill: the first is filled, the second is free, the third is
  // locked.
  EXPECT_EQ(Slots(), "open:s-water blank locked ");
}

TEST_F(DragonManager, ACardOfTheExpandedListSelectsItsDragonAndClearsTheMarksInBothLists) {
  Open();
  ASSERT_TRUE(Tap("LobbyDragon/Content/ExpandButton"));
  // The expand button was just pressed. Stopping the effects makes sure the sound checked below
  // comes from the card.
  StopEffects();
  ASSERT_TRUE(Expanded().m_List[1]->m_button->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_EQ(Selected(), second);
  EXPECT_FALSE(Marked(List().m_List[0]));
  // Card 1 of the short list stands for the same dragon d2 and still loses its mark: the mark
  // belongs to the pressed card, not to all cards of the dragon.
  EXPECT_FALSE(Marked(List().m_List[1]));
  EXPECT_FALSE(Marked(Expanded().m_List[0]));
  EXPECT_TRUE(Marked(Expanded().m_List[1]));
  EXPECT_FALSE(RigShown("d1"));
  EXPECT_TRUE(RigShown("d2"));
  EXPECT_EQ(Text(manager->m_dragonNameText), "Dragon d2");
  EXPECT_EQ(Text(manager->m_dragonClassText), "WARRIOR");
  EXPECT_EQ(manager->tabSkill->selectedDragon, second);
  // One unlocked slot, taken by the fire skill, leaves two locked.
  EXPECT_EQ(Slots(), "open:s-fire locked locked ");
}

TEST_F(DragonManager, EachOpeningRebuildsTheListsAndReturnsToTheFirstDragon) {
  Open();
  // Moves the selection away from the first dragon, so that the return to it on reopening can be
  // seen.
  ASSERT_TRUE(List().m_List[1]->m_button->Press());
  auto third = MakeDragon("d3", Element::Earth, DragonClass::SP, 0);
  HeroManager::Instance()->PlayerHero().ListDragons->push_back(third);
  Open();
  // The old cards are replaced: appending to the 2 already there would give 5, not 3.
  EXPECT_EQ(List().m_List.size(), 3u);
  EXPECT_EQ(Expanded().m_List.size(), 3u);
  EXPECT_EQ(Selected(), first);
  EXPECT_TRUE(Marked(List().m_List[0]));
}

TEST_F(DragonManager, AFailedSkillFetchLeavesTheScreenOpenWithTheListsAndSelectionAsTheyWere) {
  Open();
  ASSERT_TRUE(List().m_List[1]->m_button->Press());
  // The card's address is remembered, because a rebuilt list would also have two cards and a count
  // could not tell them apart.
  const DragonRecuitItem* card = List().m_List[1].Get();
  Fail("get_user_skills");
  // Open works for a failed fetch too, since the call is still counted and the overlay goes away.
  // The second dragon stays selected, whereas a successful reopening goes back to the first.
  Open();
  EXPECT_TRUE(manager->IsOpen());
  EXPECT_FALSE(OverlayShown());
  ASSERT_EQ(List().m_List.size(), 2u);
  EXPECT_EQ(List().m_List[1].Get(), card) << "the cards were not rebuilt";
  EXPECT_EQ(Selected(), second);
  EXPECT_EQ(Box(), "") << "the fetch fails quietly";
}

TEST_F(DragonManager, WithoutDragonsNothingIsSelectedAndTheNoticeIsShown) {
  // Replaces the two dragons of the constructor with none but keeps the skills, so the fetch
  // itself still succeeds.
  GivePlayer(skills, {});
  Open();
  EXPECT_TRUE(List().m_List.empty());
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_TRUE(manager->m_noticeText->gameObject()->activeSelf());
  EXPECT_FALSE(manager->m_dragonArea->activeSelf());
  EXPECT_FALSE(manager->m_bodyPartInfoArea->activeSelf());
  manager->OpenTab(LobbyDragon::kSkillTab);  // no dragon: nothing to install, nothing read
  EXPECT_TRUE(manager->tabs[1]->activeSelf());
}

// ---- what the selected dragon shows ----

struct StatCase {
  const char* name;
  float attack, hp, defense;
  const char* attackText;
  const char* hpText;
  const char* defenseText;
};
QV_PRINT_CASE(StatCase, c.name)

class DragonManagerStats : public DragonManager, public ::testing::WithParamInterface<StatCase> {};

// Hero attack 2, health 5, defence 10: the bonus is the value times the percentage over 100,
// rounded with a half going to the even neighbour; the value itself is cut.
TEST_P(DragonManagerStats, CarryTheHerosBonusRoundedHalfToEven) {
  const StatCase& c = GetParam();
  // Set before Open, because opening selects the first dragon and draws its stats.
  first->attack = c.attack;
  first->HP = c.hp;
  first->defense = c.defense;
  Open();
  EXPECT_EQ(Text(manager->m_attackText), c.attackText);
  EXPECT_EQ(Text(manager->m_HPText), c.hpText);
  EXPECT_EQ(Text(manager->m_defText), c.defenseText);
}

// NearestWhole: 99 at 2% is 1.98, so +2; 250 at 5% is 12.5, halfway, so the even 12; 95.25 at 10%
// is 9.525, so +10, beside a value cut to 95. HalvesToEven: 25 at 2% and 5 at 10% both give 0.5,
// so 0, while 270 at 5% is 13.5, so 14. HalfUpToEven: 75 at 2% is 1.5, so 2; 99.9 is cut to 99 but
// its bonus comes from the full value, 4.995, so 5. Rounding halves away from zero would give 13
// and 1 where 12 and 0 are expected.
INSTANTIATE_TEST_SUITE_P(
    Table, DragonManagerStats,
    ::testing::Values(StatCase{"NearestWhole", 99, 250, 95.25f,
                               "99 <size=25><color=green>(+2)</color></size>",
                               "250 <size=25><color=green>(+12)</color></size>",
                               "95 <size=25><color=green>(+10)</color></size>"},
                      StatCase{"HalvesToEven", 25, 270, 5, "25 <size=25><color=green>(+0)</color></size>",
                               "270 <size=25><color=green>(+14)</color></size>",
                               "5 <size=25><color=green>(+0)</color></size>"},
                      StatCase{"HalfUpToEven", 75, 99.9f, 0, "75 <size=25><color=green>(+2)</color></size>",
                               "99 <size=25><color=green>(+5)</color></size>",
                               "0 <size=25><color=green>(+0)</color></size>"}),
    testing_support::CaseName());

TEST_F(DragonManager, DodgeCritAndSpeedAreCutToWholeNumbers) {
  // 3.7 and 101.9 tell cutting from rounding, which would give 4% and 102.
  first->dodge = 3.7f;
  first->crit = 5;
  first->speed = 101.9f;
  Open();
  EXPECT_EQ(Text(manager->m_dodgeText), "3%");
  EXPECT_EQ(Text(manager->m_critText), "5%");
  EXPECT_EQ(Text(manager->m_speedMP), "101");
  EXPECT_EQ(Text(manager->m_dragonClassText), "MAGE");
}

TEST_F(DragonManager, BodyPartsShowTheirLabelRarityAndValue) {
  // The six parts get six different rarities and values, so a row wired to the wrong part fails.
  // Crit is shown on the horns, HP on the chest, attack on the claws, dodge on the eyes, defense
  // on the rune and speed on the tail.
  first->BodyPartCrit = {Rare::Mythical, 1.875f, {}};
  first->BodyPartHP = {Rare::Common, 8, {}};
  first->BodyPartAttack = {Rare::Uncommon, 15, {}};
  first->BodyPartDodge = {Rare::Rare, 1.25f, {}};
  first->BodyPartDefense = {Rare::Epic, 187.5f, {}};
  first->BodyPartSpeed = {Rare::Legendary, 3.125f, {}};
  Open();
  const auto row = [](const engine::Ref<ui::Text>& label, const engine::Ref<ui::Text>& rarity,
                      const engine::Ref<ui::Text>& value) {
    return label->text + "|" + rarity->text + "|" + value->text;
  };
  // Unlike the dodge and crit of the stat area, body part values keep their decimals, and only
  // critical and dodge take a percent sign.
  EXPECT_EQ(row(manager->m_horns_text, manager->m_horns_Rare_text, manager->m_horns_value_text),
            "Horn|MYTHICAL|Critical 1.875%");
  EXPECT_EQ(row(manager->m_chest_text, manager->m_chest_Rare_text, manager->m_chest_value_text),
            "Chest|COMMON|Health 8");
  EXPECT_EQ(row(manager->m_claws_text, manager->m_claws_Rare_text, manager->m_claws_value_text),
            "Claw|UNCOMMON|Attack 15");
  EXPECT_EQ(row(manager->m_eyes_text, manager->m_eyes_Rare_text, manager->m_eyes_value_text),
            "Eyes|RARE|Dodge 1.25%");
  EXPECT_EQ(row(manager->m_rune_text, manager->m_rune_Rare_text, manager->m_rune_value_text),
            "Rune|EPIC|Defense 187.5");
  EXPECT_EQ(row(manager->m_tail_text, manager->m_tail_Rare_text, manager->m_tail_value_text),
            "Tail|LEGENDARY|Speed 3.125");
}

struct BonusCase {
  const char* name;
  AbilityStatServer stats;
  std::vector<std::string> shown;
};
QV_PRINT_CASE(BonusCase, c.name)

AbilityStatServer Stats(float att, float def, float hp, float crit, float speed, float avoid) {
  // The arguments run in the order in which ShownBonuses lists the texts, so a row of the table
  // can be read against its expected texts.
  AbilityStatServer stats;
  stats.att.value = att;
  stats.def.value = def;
  stats.hp.value = hp;
  stats.crit.value = crit;
  stats.speed.value = speed;
  stats.avoid.value = avoid;
  return stats;
}

class DragonManagerBonuses : public DragonManager, public ::testing::WithParamInterface<BonusCase> {};

// Shown in their order, only those above 0; a redraw of another dragon hides the earlier ones.
TEST_P(DragonManagerBonuses, ShowOnlyTheStatsAboveZero) {
  // The second dragon has all six bonuses. Selecting it and then the first again would leave its
  // texts standing if a redraw only switched texts on.
  second->ability_stat = Stats(1, 1, 1, 1, 1, 1);
  first->ability_stat = GetParam().stats;
  Open();
  ASSERT_TRUE(List().m_List[1]->m_button->Press());
  ASSERT_TRUE(List().m_List[0]->m_button->Press());
  EXPECT_EQ(ShownBonuses(), GetParam().shown);
}

// The test is "above 0", not "not 0": -2 is hidden like 0, while 0.5 is shown and keeps its
// decimal. Critical and avoid carry a percent sign, the other four do not.
INSTANTIATE_TEST_SUITE_P(
    Table, DragonManagerBonuses,
    ::testing::Values(BonusCase{"AllZero", Stats(0, 0, 0, 0, 0, 0), {}},
                      BonusCase{"OnlyAvoid", Stats(0, 0, 0, 0, 0, 3), {"Avoid bonus : 3%"}},
                      BonusCase{"NegativeIsNone", Stats(-2, 0, 0, 0, 0, 0), {}},
                      BonusCase{"All",
                                Stats(6, 3.5f, 40, 1.5f, 2, 0.5f),
                                {"Attack bonus : 6", "Defense bonus : 3.5", "Health bonus : 40",
                                 "Critical bonus : 1.5%", "Speed bonus : 2", "Avoid bonus : 0.5%"}}),
    testing_support::CaseName());

TEST_F(DragonManager, TheAuraOfTheSelectedDragonsElementStandsAloneUnderTheRigsAnchor) {
  Open();
  EXPECT_EQ(Auras(), (std::vector<std::string>{"AuraWater"}));
  ASSERT_TRUE(List().m_List[1]->m_button->Press());
  // The new aura replaces the old one; the names are read after a frame, when the change has
  // settled.
  Step();
  EXPECT_EQ(Auras(), (std::vector<std::string>{"AuraFire"}));

  // An element outside the enum, or one without an authored aura, has none.
  second->DragonElement = static_cast<Element>(9);
  // The second card is already selected. Pressing it again still redraws the dragon, which is how
  // the changed element takes effect.
  ASSERT_TRUE(List().m_List[1]->m_button->Press());
  Step();
  EXPECT_TRUE(Auras().empty());
  // Leaves AuraFire and AuraEarth, so the lookup for Thunder has to cope with a list shorter than
  // the element asks for.
  LoadDragon::Instance()->AuraDragon.resize(2);
  first->DragonElement = Element::Thunder;
  ASSERT_TRUE(List().m_List[0]->m_button->Press());
  Step();
  EXPECT_TRUE(Auras().empty());
}

// ---- skill slots and the skill tab ----

TEST_F(DragonManager, SlotsOpenBelowTheUnlockedCountEvenWhenTheDragonClaimsMoreThanItHas) {
  // The dragon claims 7 slots where the panel has 3, and owns a single skill. All three slots
  // unlock, and the two without a skill come out blank, so neither the panel nor the skill list is
  // read past its end.
  first->skillSlot = 7;
  first->Skills.resize(1);
  Open();
  EXPECT_EQ(Slots(), "open:s-water blank blank ");
  first->skillSlot = 0;
  // Redraws the slots directly, without reopening. A count of 0 locks the first slot too, although
  // the dragon still has a skill for it.
  manager->UpdateSkillUI(*first);
  EXPECT_EQ(Slots(), "locked locked locked ");
}

TEST_F(DragonManager, TheSkillTabSelectsTheFirstSlotAndASlotClickInstallsTheTabForThatSlot) {
  Open();
  ASSERT_TRUE(manager->tabButtons[1]->Press());
  EXPECT_TRUE(manager->tabs[1]->activeSelf());
  EXPECT_FALSE(manager->tabs[0]->activeSelf());
  EXPECT_FALSE(manager->tabButtons[1]->interactable);
  EXPECT_TRUE(manager->tabButtons[0]->interactable);
  // Pressing the tab button picks a slot by itself, so the tab has a target before the player
  // clicks one.
  EXPECT_EQ(manager->tabSkill->dragonSkillSlot.Get(), &Slot(0));
  EXPECT_TRUE(Slot(0).selectedObject->activeSelf());
  EXPECT_TRUE(manager->tabSkill->content->activeInHierarchy()) << "the embedded choice shows with its tab";

  // Slot 1 is unlocked but blank, and a blank slot must be clickable, since that is where a new
  // skill goes. Slot 2 lies past the two unlocked ones and refuses the press.
  ASSERT_TRUE(Slot(1).m_buttonSkill->Press());
  EXPECT_EQ(manager->tabSkill->selectedDragon, first);
  EXPECT_EQ(manager->tabSkill->dragonSkillSlot.Get(), &Slot(1));
  EXPECT_FALSE(Slot(0).selectedObject->activeSelf());
  EXPECT_TRUE(Slot(1).selectedObject->activeSelf());
  EXPECT_FALSE(Slot(2).m_buttonSkill->Press()) << "a locked slot";
}

TEST_F(DragonManager, HandlersAreAttachedOnceHoweverOftenTheScreenIsShown) {
  // Three openings and a tab switch would stack up listeners if they were attached on each show.
  // With three on a slot, one click would install the tab three times.
  for (int i = 0; i < 3; ++i) Open();
  manager->OpenTab(LobbyDragon::kSkillTab);
  EXPECT_EQ(manager->tabSkill->OnChangeSkill.listenerCount(), 1);
  EXPECT_EQ(Slot(0).onClickSelect.listenerCount(), 1);
  // Installs are counted through the log, by the lines that name InitSkillList. begin and end come
  // from two calls, so logLines has to hand out the same container both times.
  const auto installs = [&] {
    return std::count_if(logLines().begin(), logLines().end(), [](const auto& line) {
      return line.text.find("InitSkillList") != std::string::npos;
    });
  };
  // Openings and the tab switch install the tab as well, so just the lines added by the click are
  // compared.
  const auto before = installs();
  ASSERT_TRUE(Slot(1).m_buttonSkill->Press());
  EXPECT_EQ(installs() - before, 1);
}

TEST_F(DragonManager, ARemovalInTheSkillTabRedrawsTheSelectedDragonsSlots) {
  Open();
  ASSERT_TRUE(manager->tabButtons[1]->Press());
  SkillConfigPanel& tab = *manager->tabSkill;
  // The removal acts on the selected skill, so this has to hold before the unequip button means
  // anything.
  ASSERT_EQ(tab.selectedSkill.Get(), CellOf(tab, "s-water")) << "the slot's skill is selected";
  ASSERT_EQ(InfoButtons(tab), "- unequip");
  ASSERT_TRUE(tab.skillInfoPreview->unequipButton->Press());
  // The removal is saved through the backend. The wait needs both the one recorded payload and the
  // overlay gone, so the slots are read after the save has ended.
  ASSERT_TRUE(RunUntil([&] { return SavedPayloads().size() == 1 && !OverlayShown(); }, 5.0));
  Step();
  // The emptied slot turns blank and not locked: a removal takes the skill but leaves the unlocked
  // count at 2.
  EXPECT_EQ(Slots(), "blank blank locked ");
  EXPECT_EQ(first->Skills[0]->ID, "");
}

// ---- layout and the way back ----

struct LayoutCase {
  const char* name;
  int width, height;
  float rigScale, infoScale;
};
QV_PRINT_CASE(LayoutCase, c.name)

class DragonManagerLayout : public DragonManager, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DragonManagerLayout, TheRigScaleAndTheInformationSideFollowTheAspect) {
  const LayoutCase& c = GetParam();
  // The fixture's own manager was built and stepped under the earlier resolution, so a second one
  // is built after the change to run its layout under the new one.
  engine::Screen::SetResolution(c.width, c.height);
  auto* other = scenes::BuildDragonManager(registry->gameObject())->GetComponent<LobbyDragon>();
  Step();
  EXPECT_FLOAT_EQ(other->RigScale(), c.rigScale);
  EXPECT_EQ(other->m_infoPanelContent->gameObject()->transform().localScale(),
            (engine::Vector3{c.infoScale, c.infoScale, c.infoScale}));
}

// 1920 by 1200 is exactly 1.6 and still counts as wide, so the limit itself belongs to the larger
// rig scale. 1550 by 1000 is 1.55, which shrinks the rig to 0.9 alone. 1400 by 1000 is 1.4, below
// both limits, so the information side shrinks to 0.8 as well.
INSTANTIATE_TEST_SUITE_P(Table, DragonManagerLayout,
                         ::testing::Values(LayoutCase{"Wide16By10", 1920, 1200, 1.2f, 1.0f},
                                           LayoutCase{"Below1Point6", 1550, 1000, 0.9f, 1.0f},
                                           LayoutCase{"Below1Point5", 1400, 1000, 0.9f, 0.8f}),
                         testing_support::CaseName());

TEST_F(DragonManager, BackReturnsToTheHubAndStartsItsSyncChain) {
  hub->Show();
  RunFor(0.5);
  GivePlayer(skills, {first, second});  // the hub's chain fetched none
  Open();
  // Rig and aura are checked as present first; otherwise their absence after Back would prove
  // nothing.
  ASSERT_TRUE(RigShown("d1"));
  ASSERT_FALSE(Auras().empty());
  StopEffects();
  const int syncsBefore = CallsOf("get_user_info");
  manager->Back();
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FALSE(RigShown("d1"));
  EXPECT_TRUE(hub->IsShown());
  EXPECT_TRUE(hub->m_content->activeSelf());
  // The rig is hidden as soon as Back returns, while the aura is looked for after one more frame.
  Step();
  EXPECT_TRUE(Auras().empty()) << "the aura goes with the screen";
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_info") >= syncsBefore + 2; }, 5.0))
      << "the hub's Show starts one chain, Back a second, neither awaited";
  // Seeing the calls go out does not mean the chains have ended, so the test settles them before
  // the fixture is torn down.
  Settle();
}

// ---- the hub's DRAGONS button ----

TEST_F(DragonManager, TheHubsDragonsButtonClosesItsGroupHidesTheHubAndOpensTheScreen) {
  MainMenuManager::Instance()->m_isHaveHero = true;
  hub->Show();
  RunFor(0.5);
  // Opens the group that holds the button, so that its closing by the press can be seen below.
  hub->m_dragonInventoryHeroToggle->SetIsOn(true);
  GivePlayer(skills, {first, second});  // the hub's chain fetched none
  StopEffects();
  // The button opens the screen here instead of Open, so the same count and wait are repeated by
  // hand.
  const int before = CallsOf("get_user_skills");
  ASSERT_TRUE(hub->m_recuitDragonButton->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_FALSE(hub->m_dragonInventoryHeroToggle->isOn());
  EXPECT_FALSE(hub->m_dragonInventoryHeroContent->activeSelf());
  EXPECT_FALSE(hub->IsShown());
  EXPECT_FALSE(hub->m_content->activeSelf());
  // The screen is open at once, while the skill fetch is still running. The selection is checked
  // after the wait, because the lists are filled when the fetch ends.
  EXPECT_TRUE(manager->IsOpen());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_skills") > before && !OverlayShown(); }, 5.0));
  Step();
  EXPECT_EQ(Selected(), first);
}

TEST_F(DragonManager, WithoutADragonManagerInTheSceneTheHubsButtonOnlyLogs) {
  hub->Show();
  RunFor(0.5);
  hub->m_dragonInventoryHeroToggle->SetIsOn(true);
  // Destroyed at once, not at the end of a frame, so the handler already finds no panel. The
  // manager pointer must not be used from here on.
  engine::DestroyImmediate(manager->gameObject());
  hub->OnClickDragonManager();
  EXPECT_TRUE(LogContains("OnClickDragonManager: no LobbyDragon panel"));
  // The handler looks for the panel before it touches the hub, so hub and open group stay as they
  // were and the player is not left on an empty screen.
  EXPECT_TRUE(hub->IsShown());
  EXPECT_TRUE(hub->m_dragonInventoryHeroToggle->isOn());
}

}  // namespace
