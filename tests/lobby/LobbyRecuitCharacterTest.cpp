// The hero recruit panel: showing it, the hero of each toggle, and picking a hero, which
// raises the hero flags through MainMenuManager and hands over to the hub without any server
// function of its own.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "lobby/CharacterRecuitItem.h"
#include "lobby/LobbyRecuitCharacter.h"
#include "lobby/MainMenuManager.h"
#include "platform/engine/Sprite.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/RecruitPanelBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"

namespace {

class RecruitPanel : public hub_test::HubTest {
 protected:
  RecruitPanel() {
    HeroInfo& own = HeroManager::Instance()->PlayerHero();
    own.Name = "Dark Elf";
    own.race = HeroRace::DarkElf;
    own.Level = 9;
    own.Attack = 14.5f;
    own.Defense = 9;
    own.Health = 220;
    own.Avatar = engine::Sprite{"HeroAvatarDarkElf", {128, 128}};
    panel = scenes::BuildRecruitPanel(registry->gameObject())->GetComponent<LobbyRecuitCharacter>();
    Step();  // the panel wires its toggles and select button on its first frame
  }

  // "name|race|level|attack|defense|health|icon" as drawn.
  std::string Drawn() const {
    return panel->m_charactorNameText->text + "|" + panel->m_RaceText->text + "|" + panel->m_levelText->text +
           "|" + panel->m_attackText->text + "|" + panel->m_defenseText->text + "|" +
           panel->m_HealthText->text + "|" + panel->m_icon->sprite.name;
  }
  ui::Toggle* Toggle(int index) const {
    const engine::Ref<ui::Toggle>* toggles[] = {&panel->m_heroToggle1, &panel->m_heroToggle2,
                                                &panel->m_heroToggle3, &panel->m_heroToggle4};
    return toggles[index - 1]->Get();
  }
  bool ContentShown() const { return panel->m_content->activeSelf(); }

  LobbyRecuitCharacter* panel = nullptr;
};

TEST_F(RecruitPanel, ShowTurnsTheFirstToggleOnButDrawsThePlayersOwnHero) {
  panel->Show();
  EXPECT_TRUE(LogContains("who show me"));
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(Toggle(1)->isOn());
  ASSERT_TRUE(panel->m_heroSelectedInfo.has_value());
  EXPECT_EQ(panel->m_heroSelectedInfo->race, HeroRace::Human) << "the first toggle's hero is selected";
  EXPECT_EQ(Drawn(), "Dark Elf|Dark Elf|9|14.5|9|220|HeroAvatarDarkElf");
}

struct ToggleCase {
  const char* name;
  int toggle;
  HeroRace race;
  const char* drawn;
};
QV_PRINT_CASE(ToggleCase, c.name)

class RecruitToggle : public RecruitPanel, public testing::WithParamInterface<ToggleCase> {};

TEST_P(RecruitToggle, PressingAToggleSelectsAndDrawsItsHero) {
  panel->Show();
  Toggle(GetParam().toggle)->Press();
  ASSERT_TRUE(panel->m_heroSelectedInfo.has_value());
  EXPECT_EQ(panel->m_heroSelectedInfo->race, GetParam().race);
  EXPECT_EQ(Drawn(), GetParam().drawn);
  EXPECT_EQ(Toggle(GetParam().toggle)->GetComponent<CharacterRecuitItem>()->HeroData().race, GetParam().race);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecruitToggle,
    testing::Values(ToggleCase{"Elf", 2, HeroRace::Elf, "Elf|Elf|1|12|8|9|HeroAvatarElf"},
                    ToggleCase{"DarkElf", 3, HeroRace::DarkElf,
                               "Dark Elf|Dark Elf|1|14|7|8|HeroAvatarDarkElf"},
                    ToggleCase{"Orc", 4, HeroRace::Orc, "Orc|Orc|1|9|12|13|HeroAvatarOrc"}),
    [](const testing::TestParamInfo<ToggleCase>& param) { return std::string(param.param.name); });

TEST_F(RecruitPanel, AToggleTurnedOffAlsoRedrawsWithItsHero) {
  panel->Show();
  ASSERT_EQ(Drawn().substr(0, 8), "Dark Elf") << "the player's own hero first";
  Toggle(1)->SetIsOn(false);
  EXPECT_EQ(Drawn(), "Human|Human|1|10|10|10|HeroAvatarHuman");
  EXPECT_EQ(panel->m_heroSelectedInfo->race, HeroRace::Human);
}

TEST_F(RecruitPanel, DrawingWithoutAHeroChangesNothing) {
  panel->Show();
  const std::string before = Drawn();
  panel->UpdateUIBasedOnHeroSelected(nullptr);
  EXPECT_EQ(Drawn(), before);
}

TEST_F(RecruitPanel, SelectingAHeroRaisesTheFlagsAndHandsOverToTheHub) {
  ASSERT_FALSE(MainMenuManager::Instance()->IsHaveHero());
  panel->Show();
  Toggle(4)->Press();
  const std::size_t callsBefore = client->rpcCalls().size();
  ASSERT_TRUE(panel->m_selectHero->Press());

  const auto& events = services::EngineAnalytics::Current().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "heroLogin");
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
  EXPECT_TRUE(MainMenuManager::Instance()->CanBuyDragon());
  EXPECT_FALSE(MainMenuManager::Instance()->IsHaveDragon());
  EXPECT_FALSE(panel->m_selectHero->interactable);
  EXPECT_FALSE(ContentShown());
  EXPECT_TRUE(LogContains("hide me"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(hub->IsShown());
  EXPECT_EQ(panel->m_heroSelectedInfo->race, HeroRace::Orc) << "the selection stays";

  Settle();
  RunFor(1.0);
  ASSERT_GT(client->rpcCalls().size(), callsBefore);
  EXPECT_EQ(client->rpcCalls()[callsBefore].id, "get_user_info") << "the hub's sync chain runs";
  const std::set<std::string> hubCalls = {"get_user_info",
                                          "get_user_heros",
                                          "get_user_skills",
                                          "get_user_dragons",
                                          "get_announcements_of_user",
                                          "get_starter_package_info",
                                          "get_user_online_gifts",
                                          "get_user_referral",
                                          "get_lastest_version"};
  for (std::size_t i = callsBefore; i < client->rpcCalls().size(); ++i) {
    EXPECT_TRUE(hubCalls.count(client->rpcCalls()[i].id) == 1)
        << "not the hub's: " << client->rpcCalls()[i].id;
  }
}

TEST_F(RecruitPanel, SelectingWithoutSwitchingAToggleStillRaisesTheFlags) {
  panel->OnClickSelectHero();
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
}

TEST_F(RecruitPanel, BackShowsTheHubAndHidesTheContent) {
  panel->Show();
  panel->m_backButton->Press();
  EXPECT_FALSE(ContentShown());
  EXPECT_TRUE(hub->IsShown());
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "only the content goes";
  EXPECT_FALSE(MainMenuManager::Instance()->IsHaveHero()) << "going back picks no hero";
}

TEST_F(RecruitPanel, NextIsNotSupported) {
  EXPECT_THROW(panel->Next(), std::logic_error);
}

}  // namespace
