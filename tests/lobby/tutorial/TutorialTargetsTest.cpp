// The tutorial's run-time targets on the screens the "Game" scene builds: each focus type
// found on its open screen, and none while that screen is closed or its list lacks the entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "lobby/tutorial/Dialogue.h"
#include "lobby/tutorial/TutorialPopupsInScene.h"
#include "lobby/tutorial/TutorialStep.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/DragonManagerBuilder.h"
#include "tests/lobby/DragonScreensFixture.h"
#include "tests/lobby/campaign/CampaignFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"

namespace {

using dragon_screens_test::MakeDragon;
using dragon_screens_test::MakeSkill;
using engine::GameObject;

// The closed-screen tests loop over this list, so a focus type is covered there only once it is
// listed here.
constexpr UIFocusType kEveryType[] = {UIFocusType::PreInit,           UIFocusType::DragonItemSelect_1,
                                      UIFocusType::FormationSlot_1,   UIFocusType::SkillSlot,
                                      UIFocusType::SkillSlotOfDragon, UIFocusType::DragonCanEquipSkill,
                                      UIFocusType::TabSkill};

// ---- the dragon manager ----

class DragonManagerTargets : public dragon_screens_test::DragonScreensTest {
 protected:
  // Puts the player, the server's reply, the rigs and the auras in place before building the
  // screen, which is left closed. Tests that need it on show call Open.
  DragonManagerTargets() {
    locked = MakeDragon("d1", Element::Fire, DragonClass::Mage, 0);
    warrior = MakeDragon("d2", Element::Water, DragonClass::Warrior, 2);
    mage = MakeDragon("d3", Element::Wood, DragonClass::Mage, 1);
    // The earth skill suits none of them; the Mage skill for every element suits d3 only,
    // since d1's slots are all locked.
    skills = {MakeSkill("s-earth", DragonClass::Ranger, "Earth"),
              MakeSkill("s-all", DragonClass::Mage, "All")};
    GivePlayer(skills, {locked, warrior, mage});
    std::string reply = "[";
    // Writes the same skills as a JSON array. The size is 1 while the text is just "[", so the
    // first entry gets no comma and the second does. A class other than Mage is written as Ranger,
    // so a skill of a third class added to the list needs this expression extended.
    for (const auto& skill : skills) {
      reply += std::string(reply.size() > 1 ? "," : "") + R"({"ID":")" + skill->ID + R"(","Name":")" +
               skill->Name +
               R"(","SkillType":"AttackDamage","BoSymbol":"","Description":"","DragonClass":")" +
               (skill->DragonClass == DragonClass::Mage ? "Mage" : "Ranger") + R"(","DragonType":")" +
               skill->DragonType + R"("})";
    }
    Reply("get_user_skills", reply + "]");
    // One rig for each dragon of the player, tied to it by the id in m_id; a dragon added above
    // needs its id in this loop too.
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    for (const char* id : {"d1", "d2", "d3"}) {
      DragonBodyManager* rig = testing_support::MakeDragonRig({}, rigs->gameObject());
      rig->m_id = id;
      rigs->m_listDragon.emplace_back(rig);
    }
    for (const char* aura : {"AuraFire", "AuraEarth", "AuraWater", "AuraWood", "AuraThunder"}) {
      LoadDragon::Instance()->AuraDragon.emplace_back(GameObject::CreateTemplate(aura));
    }
    manager = scenes::BuildDragonManager(registry->gameObject())->GetComponent<LobbyDragon>();
    Step();
  }

  // Shows the manager and waits up to 5 seconds for the skills to arrive. Both conditions matter:
  // the overlay may not be up yet when the wait starts, so its absence alone would not show that
  // the fetch has been made. The function returns void because gtest's fatal assertions require
  // it.
  void Open() {
    manager->Show();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_skills") > 0 && !OverlayShown(); }, 5.0));
    Step();
  }
  // Matches by shared pointer, not by id, so it finds the card holding the very record the fixture
  // made. Empty entries are skipped, and the result is null when no card holds the dragon.
  GameObject* CardOf(const std::shared_ptr<DragonInfo>& dragon) const {
    for (const auto& card : manager->GetDragonListItem()) {
      if (card && card->DragonInfo() == dragon) return card->gameObject();
    }
    return nullptr;
  }

  LobbyDragon* manager = nullptr;
  std::shared_ptr<DragonInfo> locked, warrior, mage;
  // The order matters: front() is the earth skill that no dragon here can take, and one test below
  // keeps just that one.
  std::vector<std::shared_ptr<Skill>> skills;
};

// The constructor has built the manager but nothing has shown it, so this tells a closed screen
// apart from a missing one. The type is streamed as a number because a scoped enum has no text
// form of its own.
TEST_F(DragonManagerTargets, NoneIsFoundWhileTheScreenIsClosed) {
  for (UIFocusType type : kEveryType) {
    EXPECT_EQ(TutorialStep::FindUI(type), nullptr) << static_cast<int>(type);
  }
}

// A row of the table below. The expected object is given as a function because the table exists
// before any fixture does; the test calls it once its own screen is open.
struct ManagerCase {
  const char* name;
  UIFocusType type;
  std::function<GameObject*(const LobbyDragon&)> expected;
};
QV_PRINT_CASE(ManagerCase, c.name)

class DragonManagerTargetCases : public DragonManagerTargets,
                                 public ::testing::WithParamInterface<ManagerCase> {};

TEST_P(DragonManagerTargetCases, FoundOnTheOpenScreen) {
  Open();
  // The skill tab lists the cells that fit the selected dragon once a slot is chosen.
  manager->OnSelectSkillIcon(*manager->m_UI_SkillItemPreviews.front());
  Step();
  // Looked up after the slot has been chosen, since the list of fitting cells depends on that
  // choice.
  GameObject* expected = GetParam().expected(*manager);
  // Without this check, a lookup that finds nothing and an expected object that is null would
  // compare equal and the case would pass.
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(TutorialStep::FindUI(GetParam().type), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragonManagerTargetCases,
    ::testing::Values(ManagerCase{"SkillSlotIsTheFirstFittingCell", UIFocusType::SkillSlot,
                                  [](const LobbyDragon& m) -> GameObject* {
                                    // The list can be empty, and front() on an empty vector is
                                    // undefined; returning null makes the test's own assertion
                                    // fail instead.
                                    const auto& cells = m.GetSkillConfig()->GetListSkillAvailable();
                                    return cells.empty() ? nullptr : cells.front()->gameObject();
                                  }},
                      ManagerCase{"SkillSlotOfDragonIsTheFirstSlot", UIFocusType::SkillSlotOfDragon,
                                  [](const LobbyDragon& m) {
                                    return m.GetListSkillUIDragon().front()->gameObject();
                                  }},
                      ManagerCase{"TabSkillIsTheSkillTabButton", UIFocusType::TabSkill,
                                  [](const LobbyDragon& m) {
                                    return m.tabButtons.at(LobbyDragon::kSkillTab)->gameObject();
                                  }}),
    testing_support::CaseName());

// Looking up this type also changes the screen. Of the three, d1 has no open slot and d2 is a
// Warrior with no skill for it, so d3 is the first that can take one, the Mage skill for all
// elements. Its card must not start at index 0, or the move to the front would not show.
TEST_F(DragonManagerTargets, TheFirstCardThatCanTakeASkillIsFoundAndMovedToTheFront) {
  Open();
  GameObject* card = CardOf(mage);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->GetSiblingIndex(), 0);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonCanEquipSkill), card);
  EXPECT_EQ(card->GetSiblingIndex(), 0);
}

TEST_F(DragonManagerTargets, NoCardIsFoundWhenNoDragonCanTakeASkill) {
  Open();  // its fetch puts both skills in the catalogue
  // The catalogue is replaced after Open, because the fetch would fill it again. With the earth
  // skill alone no dragon qualifies, and with an empty catalogue there is nothing to equip.
  DragonManager::Instance()->skills = {skills.front()};
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonCanEquipSkill), nullptr);
  DragonManager::Instance()->skills.clear();
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonCanEquipSkill), nullptr);
}

TEST_F(DragonManagerTargets, ListsWithoutTheirEntryGiveNone) {
  Open();
  manager->m_UI_SkillItemPreviews.clear();
  // Leaves the button at index 0 and drops the rest. The skill tab's index is then past the end,
  // and the lookup has to answer null rather than read there.
  manager->tabButtons.resize(1);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::SkillSlotOfDragon), nullptr);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::TabSkill), nullptr);
}

// ---- the campaign screen's team selection ----

class CampaignTargets : public campaign_test::CampaignTest {
 protected:
  // The player's dragons and the formation reply must be in place before OpenSelection, which
  // makes the screen ask for the formations and waits for them.
  CampaignTargets() {
    DragonInfoList dragons;
    for (const char* id : {"d1", "d2", "d3"})
      dragons.push_back(MakeDragon(id, Element::Fire, DragonClass::Warrior, 1));
    HeroManager::Instance()->PlayerHero().ListDragons = std::make_shared<DragonInfoList>(std::move(dragons));
    Reply("get_formation_of_user", R"([{"teamIndex":1,"formation":["","","","","","","","",""]},)"
                                   R"({"teamIndex":2,"formation":["","","","","","","","",""]},)"
                                   R"({"teamIndex":3,"formation":["","","","","","","","",""]}])");
  }
  // Opens the campaign screen first and the team selection on it second, then waits until the
  // formations have been requested and the overlay is gone. The extra 0.2 seconds let the frames
  // after the reply run before a test looks at cards and slots.
  void OpenSelection() {
    screen->Show();
    screen->OnSelectDragon();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_formation_of_user") > 0 && !OverlayShown(); }, 5.0));
    RunFor(0.2);
  }
  SelectDragon& Selection() const { return *screen->m_selectDragon; }
};

TEST_F(CampaignTargets, NoneIsFoundWhileTheCampaignScreenIsClosed) {
  for (UIFocusType type : kEveryType) {
    EXPECT_EQ(TutorialStep::FindUI(type), nullptr) << static_cast<int>(type);
  }
}

TEST_F(CampaignTargets, TheFirstActiveCardAndTheFirstSlotAreFound) {
  OpenSelection();
  // A reference to the panel's own list. Two cards are needed, since the test hides the first and
  // expects the second.
  const auto& cards = Selection().m_dragonList->m_List;
  ASSERT_GE(cards.size(), 2u);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonItemSelect_1), cards[0]->gameObject());
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::FormationSlot_1),
            Selection().m_teamFormation->GetSlot().front()->gameObject());

  cards[0]->gameObject()->SetActive(false);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonItemSelect_1), cards[1]->gameObject())
      << "a hidden card is passed over";
  // With every card inactive the list still has its entries, so null here comes from the active
  // check and not from an empty list.
  for (const auto& card : cards) card->gameObject()->SetActive(false);
  EXPECT_EQ(TutorialStep::FindUI(UIFocusType::DragonItemSelect_1), nullptr);
}

// The target is looked up when the routine starts, but the bubble shows 0.25 seconds later. The
// slot is destroyed between the two, and the text must still appear, without arrow or highlight.
TEST_F(CampaignTargets, ATargetDestroyedDuringTheWaitGivesABubbleWithoutAnArrow) {
  TutorialPopupsInScene::Install();
  OpenSelection();
  GameObject* slot = Selection().m_teamFormation->GetSlot().front()->gameObject();
  auto bubble = std::make_shared<TutMiniStep_Dialogue>();
  bubble->message = "Put a dragon here";
  bubble->uIFocusType = UIFocusType::FormationSlot_1;  // found at once, shown 0.25 s later
  // A local that outlives the RunFor below, so the step still exists while its routine is running.
  TutorialStep step;
  step.miniSteps = {bubble};
  screen->StartRoutine(step.Play());
  engine::Destroy(slot);
  // 0.3 seconds goes just past the 0.25 second wait.
  RunFor(0.3);
  // The cast gives null both when no dialogue is up and when it is of another type, so the next
  // assertion covers the two.
  const auto* speech = dynamic_cast<const Dialogue*>(registry->dialogue.Get());
  ASSERT_NE(speech, nullptr);
  EXPECT_EQ(speech->textContent->text, "Put a dragon here");
  EXPECT_FALSE(speech->arrow->activeSelf());
  EXPECT_FALSE(speech->hasHighlight);
  TutorialPopupsSeam::Install(nullptr);
}

}  // namespace
