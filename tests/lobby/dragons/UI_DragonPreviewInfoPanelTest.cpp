// The dragon detail popup as the panel registry makes it from "UI/DragonDetailPanel": its
// stats with the hero's bonus, its skill slots, and the skill popup its slots open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "lobby/dragons/UI_DragonPreviewInfoPanel.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using dragon_screens_test::DragonScreensTest;
using dragon_screens_test::MakeDragon;
using dragon_screens_test::MakeSkill;

// Builds the label text expected for a stat with a bonus. Both numbers come in as text, so each
// test spells out the cutting and the decimals itself: "120" and "6.00" give "120
// <size=30><color=green>(+6.00)</color></size>".
std::string Bonus(const std::string& value, const std::string& bonus) {
  return value + " <size=30><color=green>(+" + bonus + ")</color></size>";
}

class DragonPreview : public DragonScreensTest {
 protected:
  DragonPreview() {
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    // The hero's stats work as percentages of the dragon's: an attack of 5 on a dragon's 120 adds
    // 6.00.
    hero.Attack = 5;
    hero.Health = 4;
    hero.Defense = 8;
    skill = MakeSkill("s1", DragonClass::Mage, "Water");
    // The dragon lists two skills but has one slot unlocked, so s2 stays out of sight until a test
    // raises skillSlot.
    dragon = MakeDragon("d1", Element::Water, DragonClass::Mage, 1,
                        {skill, MakeSkill("s2", DragonClass::Mage, "All")});
    dragon->attack = 120;
    // The fractions are chosen to tell cutting from rounding: 1250.75, 3.7 and 101.9 would each
    // come out one higher if rounded.
    dragon->HP = 1250.75f;
    dragon->defense = 95.25f;
    dragon->dodge = 3.7f;
    dragon->crit = 5;
    dragon->speed = 101.9f;
    GivePlayer({skill}, {dragon});
  }

  static std::string Text(const engine::Ref<ui::Text>& label) { return label->text; }
  // "open", "locked" or "blank" per slot, with the skill's id for an open slot showing one.
  static std::string Slots(const UI_DragonPreviewInfoPanel& popup) {
    std::string text;
    for (const auto& slot : popup.m_UI_SkillItemPreviews) {
      // The frame is the parent of the avatar's object. The lock is tested before it, so a locked
      // slot reads "locked" whatever its frame does, and the skill is read only where the frame is
      // on, as a blank slot may have none.
      const bool frame = slot->m_avatar->gameObject()->parent()->activeSelf();
      if (slot->lockObject->activeSelf()) {
        text += "locked ";
      } else {
        text += frame ? "open:" + slot->GetSkill()->ID + " " : "blank ";
      }
    }
    return text;
  }

  std::shared_ptr<Skill> skill;
  std::shared_ptr<DragonInfo> dragon;
};

TEST_F(DragonPreview, StatsCarryTheHerosBonusWithTwoDecimalsAndCutValues) {
  UI_DragonPreviewInfoPanel* popup = OpenPreview(dragon);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->m_attackText), Bonus("120", "6.00"));
  // The bonus is taken from the uncut stat: the cut 1250 would give 50.00 instead of 50.03, and
  // below, 95 would give 7.60 instead of 7.62.
  EXPECT_EQ(Text(popup->m_HPText), Bonus("1250", "50.03")) << "1250.75 x 4 / 100";
  EXPECT_EQ(Text(popup->m_defText), Bonus("95", "7.62")) << "95.25 x 8 / 100";
  EXPECT_EQ(Text(popup->m_dodgeText), "3%");
  EXPECT_EQ(Text(popup->m_critText), "5%");
  EXPECT_EQ(Text(popup->m_speedMP), "101");
}

TEST_F(DragonPreview, SlotsBelowTheUnlockedCountShowTheDragonsSkillsTheRestAreLocked) {
  UI_DragonPreviewInfoPanel* popup = OpenPreview(dragon);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Slots(*popup), "open:s1 locked locked ");
  EXPECT_TRUE(popup->m_UI_SkillItemPreviews[0]->m_buttonSkill->interactable);
  EXPECT_FALSE(popup->m_UI_SkillItemPreviews[1]->m_buttonSkill->interactable);

  // With all three slots unlocked, the first meets an empty skill, the second shows s2 and the
  // third has no entry in the two-skill list, so it must be blank without being read.
  dragon->skillSlot = 3;
  dragon->Skills[0] = std::make_shared<Skill>();
  OpenPreview(dragon);
  EXPECT_EQ(Slots(*popup), "blank open:s2 blank ") << "an empty skill leaves its slot blank";

  // A dragon claiming more unlocked slots than it lists skills or the popup has slots.
  dragon->skillSlot = 7;
  // Leaves only the empty skill, so two of the three slots have no entry behind them and four of
  // the seven claimed slots don't exist in the popup.
  dragon->Skills.resize(1);
  OpenPreview(dragon);
  EXPECT_EQ(Slots(*popup), "blank blank blank ");
}

TEST_F(DragonPreview, IsMadeOnceAndReusedWithTheNewDragon) {
  UI_DragonPreviewInfoPanel* first = OpenPreview(dragon);
  auto other = MakeDragon("d2", Element::Fire, DragonClass::Tanker, 0);
  other->attack = 7;
  UI_DragonPreviewInfoPanel* second = OpenPreview(other);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->m_dragonInfo, other);
  EXPECT_EQ(Text(second->m_attackText), Bonus("7", "0.35"));
  EXPECT_EQ(second->gameObject()->parent(), registry->gameObject());
  EXPECT_EQ(second->gameObject()->transform().localScale(), engine::Vector3::one());
  Step();
  EXPECT_TRUE(second->m_canvas->overrideSorting) << "its own drawing order from its first frame";
}

TEST_F(DragonPreview, ASlotOpensTheSkillPopupOnceHoweverOftenThePopupWasShown) {
  // Together with the next line the popup is shown four times. If each showing added another click
  // handler to the slot, the single press below would log four installs.
  for (int i = 0; i < 3; ++i) OpenPreview(dragon);
  UI_DragonPreviewInfoPanel* popup = OpenPreview(dragon);
  const auto installs = [&] {
    return std::count_if(logLines().begin(), logLines().end(), [](const auto& line) {
      return line.text.find("InitSkillList") != std::string::npos;
    });
  };
  // Earlier steps may have logged such lines already, so only the difference made by the press is
  // compared.
  const auto before = installs();
  ASSERT_TRUE(popup->m_UI_SkillItemPreviews[0]->m_buttonSkill->Press());
  EXPECT_EQ(installs() - before, 1);
  auto* skills = dynamic_cast<SkillConfigPanel*>(registry->skill_Popup.Get());
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(registry->GetUI<SkillConfigPanel>(), skills) << "the registry answers the popup";
  EXPECT_TRUE(skills->content->activeSelf());
  EXPECT_EQ(skills->selectedDragon, dragon);
  EXPECT_EQ(skills->dragonSkillSlot.Get(), popup->m_UI_SkillItemPreviews[0].Get());
  EXPECT_EQ(skills->OnChangeSkill.listenerCount(), 1);

  ASSERT_TRUE(popup->m_UI_SkillItemPreviews[0]->m_buttonSkill->Press());
  EXPECT_EQ(skills->OnChangeSkill.listenerCount(), 1) << "one redraw handler, however many clicks";
}

TEST_F(DragonPreview, AChangeInTheSkillPopupRedrawsTheSlots) {
  UI_DragonPreviewInfoPanel* popup = OpenPreview(dragon);
  // Pressing the slot is what subscribes the popup's redraw to OnChangeSkill. Without it the
  // Invoke below would have no handler to reach.
  ASSERT_TRUE(popup->m_UI_SkillItemPreviews[0]->m_buttonSkill->Press());
  auto* skills = dynamic_cast<SkillConfigPanel*>(registry->skill_Popup.Get());
  ASSERT_NE(skills, nullptr);
  // Swaps the dragon's entry rather than editing the skill, which the player's own list shares.
  // The slots are expected to follow once the event is raised.
  dragon->Skills[0] = std::make_shared<Skill>();
  skills->OnChangeSkill.Invoke();
  EXPECT_EQ(Slots(*popup), "blank locked locked ");
}

}  // namespace
