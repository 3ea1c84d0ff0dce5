// The skill choice as the dragon detail popup opens it: the grid's size, which skills suit a
// dragon, the filters and the info box's buttons, and the saves of every dragon's slots,
// with the exact payload sent and the slots put back when the server does not take a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillInfoPreview.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using dragon_screens_test::DragonScreensTest;
using dragon_screens_test::MakeDragon;
using dragon_screens_test::MakeSkill;

// The slot IDs of a dragon, "-" for an empty slot.
std::string SlotIds(const DragonInfo& dragon) {
  std::string ids;
  // A null slot and a record with an empty ID both print as a dash, and each slot ends with a
  // space, so s1, empty, s4 gives "s1 - s4 " with the trailing space. The parentheses are needed
  // because + binds tighter than the conditional.
  for (const auto& skill : dragon.Skills) ids += (skill && !skill->ID.empty() ? skill->ID : "-") + " ";
  return ids;
}

// ---- the grid's size ----

struct GridCase {
  const char* name;
  int owned;
  int cells;
};
QV_PRINT_CASE(GridCase, c.name)

class SkillGridSize : public DragonScreensTest, public ::testing::WithParamInterface<GridCase> {};

// Below twenty skills the grid stays at 20 cells; from twenty on it is the owned count plus five,
// so 19 gives 20, 20 gives 25 and 37 gives 42.
TEST_P(SkillGridSize, NeverFewerThanTwentyCellsAndFiveSpareBeyond) {
  std::vector<std::shared_ptr<Skill>> skills;
  // The skills all suit the Tanker Fire dragon, because the popup opens on the available filter:
  // an unsuited one would be hidden and upset the count of hidden cells.
  for (int i = 0; i < GetParam().owned; ++i)
    skills.push_back(MakeSkill("s" + std::to_string(i), DragonClass::Tanker, "Fire"));
  auto dragon = MakeDragon("d1", Element::Fire, DragonClass::Tanker, 1);
  GivePlayer(skills, {dragon});
  SkillConfigPanel* panel = OpenSkillPopup(dragon, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->totalSlotSkill, GetParam().cells);
  EXPECT_EQ(panel->totalActiveSlotSkill, GetParam().owned);
  ASSERT_EQ(panel->listSkillItemUI.size(), static_cast<std::size_t>(GetParam().cells));
  int hidden = 0;
  for (const auto& cell : panel->listSkillItemUI) hidden += Active(cell->content) ? 0 : 1;
  EXPECT_EQ(hidden, GetParam().cells - GetParam().owned) << "the cells without a skill are hidden";
  EXPECT_FALSE(Active(panel->skillInfoPreview)) << "an empty slot selects nothing";
}

INSTANTIATE_TEST_SUITE_P(Owned, SkillGridSize,
                         ::testing::Values(GridCase{"None", 0, 20}, GridCase{"Nineteen", 19, 20},
                                           GridCase{"Twenty", 20, 25}, GridCase{"ThirtySeven", 37, 42}),
                         testing_support::CaseName());

// ---- which skills suit a Tanker Fire dragon ----

struct FitCase {
  const char* name;
  DragonClass skillClass;
  const char* skillType;
  bool fits;
};
QV_PRINT_CASE(FitCase, c.name)

class SkillFitsDragon : public DragonScreensTest, public ::testing::WithParamInterface<FitCase> {};

// Class must match exactly, and the type must be the dragon's element or All, with case
// significant: fire does not match Fire.
TEST_P(SkillFitsDragon, ByExactClassAndElementOrAll) {
  const FitCase& c = GetParam();
  auto skill = MakeSkill("s1", c.skillClass, c.skillType);
  auto dragon = MakeDragon("d1", Element::Fire, DragonClass::Tanker, 1);
  GivePlayer({skill}, {dragon});
  SkillConfigPanel* panel = OpenSkillPopup(dragon, 0);
  ASSERT_NE(panel, nullptr);
  UI_SkillItem* cell = CellOf(*panel, "s1");
  // An unsuited skill still has a cell; the filter switches off only the cell's content, which is
  // why the cell is found in both outcomes.
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->isSameDragonClassAndElement, c.fits);
  EXPECT_EQ(Active(cell->content), c.fits) << "the available filter shows only what suits";
  EXPECT_EQ(panel->GetListSkillAvailable().size(), c.fits ? 1u : 0u);
  EXPECT_EQ(Active(cell->notAvailableLayout), !c.fits);

  // Selecting it offers the equip button only when it suits.
  panel->OnSelectSkillInList(*cell);
  // InfoButtons names the equip button, then the unequip button, with a dash for one not offered.
  EXPECT_EQ(InfoButtons(*panel), c.fits ? "equip -" : "- -");
  // The "all" filter shows it whatever it suits, with its mark.
  panel->ChangeAllTabSkill();
  EXPECT_TRUE(Active(cell->content));
  EXPECT_EQ(Active(cell->notAvailableLayout), !c.fits);
}

INSTANTIATE_TEST_SUITE_P(TankerFire, SkillFitsDragon,
                         ::testing::Values(FitCase{"TankerFire", DragonClass::Tanker, "Fire", true},
                                           FitCase{"TankerAll", DragonClass::Tanker, "All", true},
                                           FitCase{"TankerWater", DragonClass::Tanker, "Water", false},
                                           FitCase{"MageFire", DragonClass::Mage, "Fire", false},
                                           FitCase{"LowerCaseFire", DragonClass::Tanker, "fire", false},
                                           FitCase{"UnknownElement", DragonClass::Tanker, "Lava", false},
                                           FitCase{"EmptyElement", DragonClass::Tanker, "", false}),
                         testing_support::CaseName());

TEST_F(DragonScreensTest, CellBadgesFollowTheSkillsClassAndElement) {
  auto skill = MakeSkill("s1", DragonClass::Ranger, "All");
  // Lava is no element the badges know: the class badge is still set, while the element badge
  // keeps its empty sprite name.
  auto odd = MakeSkill("s2", DragonClass::Warrior, "Lava");
  auto dragon = MakeDragon("d1", Element::Water, DragonClass::Ranger, 1);
  GivePlayer({skill, odd}, {dragon});
  SkillConfigPanel* panel = OpenSkillPopup(dragon, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(CellOf(*panel, "s1")->classIcon->sprite.name, "class_ranger");
  EXPECT_EQ(CellOf(*panel, "s1")->elementIcon->sprite.name, "element_all");
  EXPECT_EQ(CellOf(*panel, "s2")->classIcon->sprite.name, "class_warrior");
  EXPECT_EQ(CellOf(*panel, "s2")->elementIcon->sprite.name, "")
      << "an element no sprite stands for leaves the badge";
}

TEST_F(DragonScreensTest, AvailableFilterGathersTheFittingCellsAtTheFrontLastFoundFirst) {
  auto a = MakeSkill("a", DragonClass::SP, "Earth");
  auto b = MakeSkill("b", DragonClass::Mage, "Earth");
  auto c = MakeSkill("c", DragonClass::SP, "All");
  auto dragon = MakeDragon("d1", Element::Earth, DragonClass::SP, 1);
  GivePlayer({a, b, c}, {dragon});
  SkillConfigPanel* panel = OpenSkillPopup(dragon, 0);
  ASSERT_NE(panel, nullptr);
  // Reads the child order under the container, which is what the filter rearranges; the three
  // skills occupy the first three of the twenty cells.
  const auto order = [&] {
    std::string ids;
    engine::GameObject* grid = panel->skillContainer->gameObject();
    for (int i = 0; i < 3; ++i) {
      auto* cell = grid->GetChild(i)->GetComponent<UI_SkillItem>();
      ids += cell->skill ? cell->skill->ID : "-";
    }
    return ids;
  };
  // Each fitting cell is moved to the front as it is found: a leaves a b c, b does not suit, then
  // c goes ahead and gives c a b. The available list is separate and keeps the finding order, a
  // then c.
  EXPECT_EQ(order(), "cab");
  ASSERT_EQ(panel->GetListSkillAvailable().size(), 2u);
  EXPECT_EQ(panel->GetListSkillAvailable()[0]->skill->ID, "a") << "in the order the filter found them";
  EXPECT_FALSE(panel->tabs[0]->interactable) << "the current filter's tab";
  EXPECT_TRUE(panel->tabs[1]->interactable);

  ASSERT_TRUE(panel->tabs[1]->Press());
  EXPECT_EQ(order(), "cab") << "the all filter keeps the order";
  EXPECT_TRUE(Active(CellOf(*panel, "b")->content));
  EXPECT_TRUE(panel->tabs[0]->interactable);
  EXPECT_FALSE(panel->tabs[1]->interactable);
}

// ---- the info box's buttons ----

struct SelectCase {
  const char* name;
  const char* selected;  // the skill selected in the popup for dragon d1's slot 0
  const char* buttons;
};
QV_PRINT_CASE(SelectCase, c.name)

class SkillSelection : public DragonScreensTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SkillSelection, ShowsWhatTheSkillAllows) {
  // d1 holds "mine" in slot 0; d2 holds "theirs"; "free" suits d1 and sits nowhere; "odd"
  // does not suit d1.
  auto mine = MakeSkill("mine", DragonClass::Warrior, "Wood");
  // Type All and class Warrior suit d1 as well, so the only reason no button is offered for this
  // skill is that d2 holds it.
  auto theirs = MakeSkill("theirs", DragonClass::Warrior, "All");
  auto free = MakeSkill("free", DragonClass::Warrior, "Wood");
  auto odd = MakeSkill("odd", DragonClass::Mage, "Wood");
  auto d1 = MakeDragon("d1", Element::Wood, DragonClass::Warrior, 2, {mine});
  auto d2 = MakeDragon("d2", Element::Fire, DragonClass::Warrior, 1, {theirs});
  GivePlayer({mine, theirs, free, odd}, {d1, d2});
  SkillConfigPanel* panel = OpenSkillPopup(d1, 0);
  ASSERT_NE(panel, nullptr);
  UI_SkillItem* cell = CellOf(*panel, GetParam().selected);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->GetComponent<ui::Button>()->Press());
  EXPECT_EQ(panel->selectedSkill.Get(), cell);
  EXPECT_TRUE(Active(cell->selectedLayout));
  EXPECT_TRUE(Active(panel->skillInfoPreview));
  EXPECT_EQ(InfoButtons(*panel), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillSelection,
                         ::testing::Values(SelectCase{"InTheEditedSlot", "mine", "- unequip"},
                                           SelectCase{"Free", "free", "equip -"},
                                           SelectCase{"InAnotherDragonsSlot", "theirs", "- -"},
                                           SelectCase{"NotSuiting", "odd", "- -"}),
                         testing_support::CaseName());

TEST_F(DragonScreensTest, InstallSelectsTheSlotsSkillAndMarksWhatSitsInSlots) {
  auto mine = MakeSkill("mine", DragonClass::Warrior, "Wood");
  auto theirs = MakeSkill("theirs", DragonClass::Warrior, "All");
  auto d1 = MakeDragon("d1", Element::Wood, DragonClass::Warrior, 2, {mine});
  auto d2 = MakeDragon("d2", Element::Fire, DragonClass::Warrior, 1, {theirs});
  GivePlayer({mine, theirs}, {d1, d2});
  SkillConfigPanel* panel = OpenSkillPopup(d1, 0);
  ASSERT_NE(panel, nullptr);
  // Nothing is pressed here: opening the popup on a filled slot selects the skill in it.
  EXPECT_EQ(panel->selectedSkill.Get(), CellOf(*panel, "mine"));
  EXPECT_EQ(InfoButtons(*panel), "- unequip");
  for (const char* id : {"mine", "theirs"}) {
    EXPECT_TRUE(CellOf(*panel, id)->isEquiped) << id;
    EXPECT_TRUE(Active(CellOf(*panel, id)->equipedIcon)) << id;
    // The mark has two causes: a skill that does not suit and, as here for mine, which does suit
    // d1, a skill already in a slot.
    EXPECT_TRUE(Active(CellOf(*panel, id)->notAvailableLayout)) << id << " sits in a slot";
  }
}

// ---- saving ----

class SkillSaves : public DragonScreensTest {
 protected:
  // d1 (Tanker Fire, three slots) holds s1 in slot 0 and s4 in slot 2; d2 (Mage Water) holds
  // s3; s2 suits d1 and sits nowhere; d3 holds s1 too (a change made on the server).
  SkillSaves() {
    s1 = MakeSkill("s1", DragonClass::Tanker, "Fire");
    s2 = MakeSkill("s2", DragonClass::Tanker, "All");
    s3 = MakeSkill("s3", DragonClass::Mage, "Water");
    s4 = MakeSkill("s4", DragonClass::Tanker, "Fire");
    // The null keeps slot 1 empty in the middle, so tests can tell whether slot positions hold and
    // gaps are skipped in the payload.
    d1 = MakeDragon("d1", Element::Fire, DragonClass::Tanker, 3, {s1, nullptr, s4});
    d2 = MakeDragon("d2", Element::Water, DragonClass::Mage, 1, {s3});
    d3 = MakeDragon("d3", Element::Fire, DragonClass::Tanker, 1, {s1});
    GivePlayer({s1, s2, s3, s4}, {d1, d2, d3});
  }

  // The handler is added after opening, and only if a panel came back; a null is handed on so that
  // the test's own ASSERT_NE reports it.
  SkillConfigPanel* OpenAndListen(int slot) {
    SkillConfigPanel* panel = OpenSkillPopup(d1, slot);
    if (panel != nullptr) panel->OnChangeSkill.AddListener([this] { ++changes; });
    return panel;
  }
  // A failed ASSERT leaves only this helper, not the calling test. The id must belong to a skill
  // the player was given, since the cell is dereferenced directly.
  void Select(SkillConfigPanel& panel, const std::string& id) {
    ASSERT_TRUE(CellOf(panel, id)->GetComponent<ui::Button>()->Press());
  }
  // Reaches the detail popup behind the skill choice. The cast result is dereferenced directly, so
  // the registry must hold that type of panel; at throws for a slot out of range.
  UI_SkillItemPreview& PreviewSlot(int slot) {
    auto* preview = dynamic_cast<UI_DragonPreviewInfoPanel*>(registry->dragonPreviewInfoPanel.Get());
    return *preview->m_UI_SkillItemPreviews.at(static_cast<std::size_t>(slot));
  }

  std::shared_ptr<Skill> s1, s2, s3, s4;
  std::shared_ptr<DragonInfo> d1, d2, d3;
  int changes = 0;
};

TEST_F(SkillSaves, EquipSavesEveryDragonsFilledSlotsInSlotOrder) {
  SkillConfigPanel* panel = OpenAndListen(1);
  ASSERT_NE(panel, nullptr);
  Select(*panel, "s2");
  ASSERT_EQ(InfoButtons(*panel), "equip -");
  StopEffects();
  ASSERT_TRUE(panel->skillInfoPreview->equipButton->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_TRUE(OverlayShown()) << "while the save runs";
  // The slot is written at once, while the save is still running; a refusal therefore has to undo
  // it, which the tests further down check.
  EXPECT_EQ(d1->Skills[1], s2) << "the very record of the player's list";
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 2.0));

  // The payload covers all three dragons, not only the edited one, and lists the filled slots of
  // each in order. d1 now sends s1, s2, s4.
  EXPECT_EQ(
      SavedPayloads(),
      std::vector<std::string>{R"([{"DragonID":"d1","SkillID":["s1","s2","s4"]},)"
                               R"({"DragonID":"d2","SkillID":["s3"]},{"DragonID":"d3","SkillID":["s1"]}])"});
  // The slot is logged under two numberings: the name SkillSlot2 counts from one, the index 1 from
  // zero.
  EXPECT_TRUE(LogContains("slot : SkillSlot2"));
  EXPECT_TRUE(LogContains("slot : 1"));
  EXPECT_TRUE(LogContains("total slot : 3"));
  EXPECT_EQ(PreviewSlot(1).GetSkill(), s2) << "the edited slot shows the skill";
  EXPECT_TRUE(CellOf(*panel, "s2")->isEquiped);
  EXPECT_EQ(InfoButtons(*panel), "- unequip") << "the selection redrawn for the skill now in the slot";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Box(), "");
}

TEST_F(SkillSaves, RemovalEmptiesEverySlotHoldingTheSkill) {
  SkillConfigPanel* panel = OpenAndListen(0);
  ASSERT_NE(panel, nullptr);
  // Opening on slot 0 has selected s1 already, so no Select call is needed.
  ASSERT_EQ(InfoButtons(*panel), "- unequip") << "s1 sits in the edited slot";
  StopEffects();
  ASSERT_TRUE(panel->skillInfoPreview->unequipButton->Press());
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_TRUE(OverlayShown());
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 2.0));

  // s1 leaves d1 and also d3, whose popup was never opened. Empty slots are not sent, so d1's list
  // shrinks to s4 and its position is not in the payload; d3 stays in it with an empty list.
  EXPECT_EQ(SavedPayloads(), std::vector<std::string>{
                                 R"([{"DragonID":"d1","SkillID":["s4"]},)"
                                 R"({"DragonID":"d2","SkillID":["s3"]},{"DragonID":"d3","SkillID":[]}])"});
  EXPECT_EQ(SlotIds(*d1), "- - s4 ");
  EXPECT_EQ(SlotIds(*d3), "- - - ");
  EXPECT_FALSE(CellOf(*panel, "s1")->isEquiped);
  EXPECT_FALSE(Active(panel->skillInfoPreview)) << "the info box closes after a removal";
  EXPECT_EQ(changes, 1);
  // An emptied preview slot holds a record with an empty ID, not a null, so it can be dereferenced
  // here.
  EXPECT_TRUE(PreviewSlot(0).GetSkill()->ID.empty()) << "the detail popup redrew its slots";
}

TEST_F(SkillSaves, EquipWithoutASelectionOrWithASkillThatDoesNotSuitSavesNothing) {
  SkillConfigPanel* panel = OpenAndListen(1);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->selectedSkill.Get(), nullptr);
  // Called directly because the info box offers no equip button in either state; the panel has its
  // own checks behind the button.
  panel->EquipSkill();
  EXPECT_EQ(Box(), "Can't Equip skill|No skill selected!");
  CloseBox();

  // s3 does not suit d1, so its cell is hidden under the available filter; the all filter brings
  // it up for selection.
  panel->ChangeAllTabSkill();
  Select(*panel, "s3");
  panel->EquipSkill();
  EXPECT_EQ(Box(), "Can't Equip skill|The class or element of this skill doesn't match dragon!");
  // Gives a save started by mistake time to show up before the payloads are found empty.
  RunFor(0.5);
  EXPECT_TRUE(SavedPayloads().empty());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(SlotIds(*d1), "s1 - s4 ");
}

// ---- a save the server does not take ----

struct RefusedCase {
  const char* name;
  bool removal;  // else an equip of s2 into d1's slot 1
  bool refused;  // the server refuses; else it cannot be reached
};
QV_PRINT_CASE(RefusedCase, c.name)

class RefusedSkillSave : public SkillSaves, public ::testing::WithParamInterface<RefusedCase> {};

// Refusal by the server and an unreachable server must end alike: slots restored, the same notice,
// no change event.
TEST_P(RefusedSkillSave, PutsEverySlotBackAndSays) {
  const RefusedCase& c = GetParam();
  if (c.refused) {
    Refuse("update_skills_for_dragons", "Refused.");
  } else {
    Fail("update_skills_for_dragons");
  }
  SkillConfigPanel* panel = OpenAndListen(c.removal ? 0 : 1);
  ASSERT_NE(panel, nullptr);
  // Copies of the pointer lists, taken before the press changes the slots. d3 is kept too, since
  // removing s1 empties its slot as well.
  const std::vector<std::shared_ptr<Skill>> d1Before = d1->Skills;
  const std::vector<std::shared_ptr<Skill>> d3Before = d3->Skills;
  if (c.removal) {
    ASSERT_TRUE(panel->skillInfoPreview->unequipButton->Press());
  } else {
    Select(*panel, "s2");
    ASSERT_TRUE(panel->skillInfoPreview->equipButton->Press());
  }
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 2.0));

  EXPECT_EQ(d1->Skills, d1Before) << "the very records back in their slots";
  EXPECT_EQ(d3->Skills, d3Before);
  EXPECT_EQ(Box(), "Notice|Can't connect to the server!");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(PreviewSlot(c.removal ? 0 : 1).GetSkill()->ID, c.removal ? "s1" : "") << "the slot as it was";
  EXPECT_EQ(InfoButtons(*panel), c.removal ? "- unequip" : "equip -") << "the grid as it was";

  // Whatever saves the slots next sends what the server keeps.
  Reply("update_skills_for_dragons", dragon_screens_test::kSaved);
  engine::Task<bool> next = gateway->UpdateSkill();
  next.Start();
  ASSERT_TRUE(RunUntil([&] { return next.IsDone(); }, 2.0));
  // Only the last payload is looked at, since the failed save may have recorded one before it. It
  // holds s1 and s4 for d1 and no s2, the state before the press in both the equip and the removal
  // cases.
  EXPECT_EQ(SavedPayloads().back(),
            R"([{"DragonID":"d1","SkillID":["s1","s4"]},)"
            R"({"DragonID":"d2","SkillID":["s3"]},{"DragonID":"d3","SkillID":["s1"]}])");
}

INSTANTIATE_TEST_SUITE_P(Saves, RefusedSkillSave,
                         ::testing::Values(RefusedCase{"EquipRefused", false, true},
                                           RefusedCase{"EquipUnreachable", false, false},
                                           RefusedCase{"RemovalRefused", true, true},
                                           RefusedCase{"RemovalUnreachable", true, false}),
                         testing_support::CaseName());

TEST_F(SkillSaves, APopupDestroyedMidSaveStillPutsRefusedSlotsBack) {
  Fail("update_skills_for_dragons");
  SkillConfigPanel* panel = OpenAndListen(1);
  ASSERT_NE(panel, nullptr);
  Select(*panel, "s2");
  ASSERT_TRUE(panel->skillInfoPreview->equipButton->Press());
  // From here panel dangles and is not touched again. The save goes on without it: the overlay
  // still closes and s2 leaves slot 1, so the undo cannot depend on the popup being alive.
  engine::DestroyImmediate(panel->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 2.0));
  EXPECT_EQ(SlotIds(*d1), "s1 - s4 ");
}

TEST_F(SkillSaves, ASlotBeyondTheDragonsSkillListSavesNothing) {
  // Slot 2 is unlocked but lies past the list's one entry. The equip button still responds, yet
  // the panel must neither write past the end nor grow the list.
  d1->Skills.resize(1);  // a dragon whose list is shorter than its unlocked slots
  SkillConfigPanel* panel = OpenAndListen(2);
  ASSERT_NE(panel, nullptr);
  Select(*panel, "s2");
  ASSERT_TRUE(panel->skillInfoPreview->equipButton->Press());
  RunFor(0.5);
  EXPECT_TRUE(SavedPayloads().empty());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(d1->Skills.size(), 1u);
}

TEST_F(SkillSaves, BackRunsTheBackActionDropsTheChangeHandlersAndHides) {
  SkillConfigPanel* panel = OpenAndListen(1);
  ASSERT_NE(panel, nullptr);
  int backs = 0;
  panel->SetCallback([&backs] { ++backs; });
  StopEffects();
  panel->Back();
  EXPECT_TRUE(ButtonSoundPlaying());
  EXPECT_EQ(backs, 1);
  // The handler OpenAndListen added is gone, so whoever wants change events has to add its handler
  // again after the next opening.
  EXPECT_EQ(panel->OnChangeSkill.listenerCount(), 0);
  EXPECT_FALSE(Active(panel->content));
}

}  // namespace
