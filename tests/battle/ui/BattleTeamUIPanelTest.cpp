// The battle screen as a panel: what its creation shows (banner, stage, the values at the
// battle's start), the layout by the camera's shape, the arena's look, the skill tint and
// banner, and the ways its unused slots behave.
#include <gtest/gtest.h>

#include <string>

#include "frame/ui/Loading.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/LoadingBuilder.h"
#include "tests/battle/ui/BattleScreenFixture.h"
#include "tests/support/CaseNames.h"

namespace battle_screen_test {
namespace {

// The texts are compared before any frame has run, so BuildScreen itself must set them. The
// experience bar is animated, so it can be read only after its fill time has passed.
TEST_F(BattleScreenTest, CreationShowsTheBannerTheStageAndTheValuesAtTheStart) {
  BuildScreen();
  EXPECT_TRUE(AnalyticsSent(std::string("start_level_") + kStageId));
  EXPECT_TRUE(Shown(screen->m_content));
  EXPECT_EQ(screen->m_stageName->text, "Stage 7");
  EXPECT_EQ(screen->m_heroName->text, "Elf");
  EXPECT_EQ(screen->m_heroLevel->text, "5");
  EXPECT_EQ(screen->m_oldLevelValue->text, "5");
  // Values print without padding: 1200.5 keeps its fraction, while 80 and 150 show no decimal
  // point.
  EXPECT_EQ(screen->m_oldHealthValue->text, "1200.5");
  EXPECT_EQ(screen->m_oldArmorValue->text, "80");
  EXPECT_EQ(screen->m_oldAttarckValue->text, "150");
  RunFor(BattleTeamUI::kExpFillSeconds);
  // 0.1 + 0.7 x 40 / 100.
  EXPECT_FLOAT_EQ(screen->m_expSlider->fillAmount(), 0.38f);
}

// SetUpArenaUI has to come after the build, because it replaces the stage name that creation wrote
// ("Stage 7" in the test above) and swaps the background sprite.
TEST_F(BattleScreenTest, AnArenaFightShowsBattleAndTheArenaBackground) {
  BuildScreen();
  screen->SetUpArenaUI();
  EXPECT_EQ(screen->m_stageName->text, "Battle");
  EXPECT_EQ(screen->m_bg->sprite.name, "arena_background");
}

// The tint is compared with the screen's own m_skillBG and m_normalBG, so the test holds whatever
// colours those are set to.
TEST_F(BattleScreenTest, SkillsTintTheBackgroundAndTheBannerHandsBack) {
  BuildAndFinishIntro();
  screen->ChangeBGForSkill(true);
  EXPECT_EQ(screen->m_bg->color, screen->m_skillBG);
  int done = 0;
  screen->ShowFlashImage(nullptr, "d-1", "Mega Impact", [&done] { ++done; });
  // The two waits bracket the callback: it has not run 1.4 s after the call and has run exactly
  // once by 1.6 s.
  RunFor(1.4);
  EXPECT_EQ(done, 0);
  RunFor(0.2);
  EXPECT_EQ(done, 1);
  screen->ChangeBGForSkill(false);
  EXPECT_EQ(screen->m_bg->color, screen->m_normalBG);
}

TEST_F(BattleScreenTest, NextOnlyLogsOnce) {
  BuildScreen();
  screen->Next();
  screen->Next();
  int lines = 0;
  // The comparison adds 0 or 1, so this counts the log lines holding the message, not how often
  // the message occurs within a line.
  for (const auto& line : logLines()) lines += line.text.find("Next is not used") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Back puts the time scale back to 1, so its wait passes even though the battle was stopped at 0.
// The load must not have come at 1.6 s and must come within one more second.
TEST_F(BattleScreenTest, BackShowsLoadingAndLoadsHomeAfterOnePointSevenSecondsEvenWhenPaused) {
  int homeLoads = 0;
  engine().RegisterScene("Game", [&homeLoads](engine::Scene&) { ++homeLoads; });
  // The loading panel has to be on the canvas before Back, which shows its content at once.
  scenes::BuildLoading(canvas->gameObject());
  BuildAndFinishIntro();
  engine::Time::SetTimeScale(0);
  screen->Back();
  EXPECT_TRUE(Shown(Panel<Loading>()->m_content));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  RunFor(1.6);
  EXPECT_EQ(homeLoads, 0);
  ASSERT_TRUE(RunUntil([&] { return homeLoads == 1; }, 1.0));
}

// ---- layout by the camera's shape ----

struct LayoutCase {
  const char* name;
  float aspect;
  HeroRace race;
  // One factor is expected for three objects: the HP bar layer, the damage text layer and the
  // battle field.
  float scale;
  float charPosRise;  // how far the hero's place moved up
};
QV_PRINT_CASE(LayoutCase, c.name)

class ScreenLayout : public BattleScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

// The aspect and the hero's race are set before BuildScreen, and no later call applies them here,
// so the layout must be worked out during the build.
TEST_P(ScreenLayout, ScalesTheOverlayAndTheFieldAndPlacesTheHero) {
  const LayoutCase& c = GetParam();
  engine::Camera::main()->SetAspect(c.aspect);
  Hero().race = c.race;
  BuildScreen();
  EXPECT_FLOAT_EQ(screen->m_HPBarContent->gameObject()->transform().localScale().x, c.scale);
  EXPECT_FLOAT_EQ(screen->m_DamageContent->gameObject()->transform().localScale().y, c.scale);
  EXPECT_FLOAT_EQ(field->transform().localScale().x, c.scale);
  // The rise is compared with the height itself, which works because the hero's place starts at
  // height 0. The 4:3 row, with a rise of 0, leaves it there.
  EXPECT_NEAR(screen->m_charPos->transform().position().y, c.charPosRise, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenLayout,
                         ::testing::Values(LayoutCase{"Wide", 16.0f / 9.0f, HeroRace::Elf, 1.0f, 1.0f},
                                           LayoutCase{"ExactlyOnePointSix", 1.6f, HeroRace::Elf, 1.0f, 1.0f},
                                           LayoutCase{"ThreeByTwo", 1.5f, HeroRace::Human, 0.9f, 0.6f},
                                           LayoutCase{"FourByThree", 4.0f / 3.0f, HeroRace::Orc, 0.8f, 0.0f},
                                           LayoutCase{"DarkElfStandsLower", 16.0f / 9.0f, HeroRace::DarkElf,
                                                      1.0f, 0.4f}),
                         testing_support::CaseName());

}  // namespace
}  // namespace battle_screen_test
