// The reveal widgets of hero creation as their builder makes them: which sprite each picture
// takes, and the scale-ins on the virtual clock, at 60 fps and in coarse frames.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lobby/recruit/ReceiveDragon.h"
#include "lobby/recruit/ReceiveSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/RevealBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

engine::Sprite Named(const std::string& name) {
  return engine::Sprite{name, {160, 160}};
}

class Reveals : public testing_support::EngineTest {
 protected:
  Reveals() {
    root = engine::GameObject::Create("Canvas");
    // The order matters to the lookup tests: FrTk_Dragon and frtk_Dragon_Alt both contain frtk
    // once case is ignored, and the last match wins, while ThBl_Dragon stands last and so takes
    // the empty symbol.
    dragons = scenes::BuildReceiveDragon("ReceiveDragon", root,
                                         {Named("WTSP_Dragon"), Named("FrTk_Dragon"), Named("EaRk_Dragon"),
                                          Named("frtk_Dragon_Alt"), Named("ThBl_Dragon")});
    // Here the first match must win, so two names contain tidal_crash when case is ignored and the
    // plain one comes first.
    skill = scenes::BuildReceiveSkill(
        "ReceiveSkill", root,
        {Named("skill_Tidal_Crash"), Named("skill_tidal_crash_big"), Named("skill_Ember")});
    Step();
  }

  // Reads five entries of m_imageList by index, so it must not be called once a test has shortened
  // that list; such a test reads the m_dragon fields instead.
  std::array<float, 5> PictureScales() const {
    std::array<float, 5> scales{};
    for (std::size_t i = 0; i < 5; ++i) scales[i] = dragons->m_imageList[i]->transform().localScale().x;
    return scales;
  }
  std::array<std::string, 5> PictureSprites() const {
    const std::array<const engine::Ref<ui::Image>*, 5> images = {&dragons->m_dragon_1, &dragons->m_dragon_2,
                                                                 &dragons->m_dragon_3, &dragons->m_dragon_4,
                                                                 &dragons->m_dragon_5};
    std::array<std::string, 5> names;
    for (std::size_t i = 0; i < 5; ++i) names[i] = (*images[i])->sprite.name;
    return names;
  }

  engine::GameObject* root = nullptr;
  ReceiveDragon* dragons = nullptr;
  ReceiveSkill* skill = nullptr;
};

TEST_F(Reveals, BothWaitAtScaleZeroFromTheirFirstFrame) {
  EXPECT_EQ(PictureScales(), (std::array<float, 5>{}));
  EXPECT_EQ(skill->m_avaSkill->gameObject()->transform().localScale().x, 0.0f);
}

// ---- which sprite ----

TEST_F(Reveals, EachDragonPictureTakesTheLastSpriteContainingItsSymbolCaseIgnored) {
  // Planted to show that a symbol without a match, NOPE, leaves the picture alone instead of
  // clearing it.
  dragons->m_dragon_5->sprite = Named("kept");
  dragons->SetAva("FRTK", "wtsp", "EARK", "", "NOPE");
  EXPECT_EQ(PictureSprites(), (std::array<std::string, 5>{"frtk_Dragon_Alt", "WTSP_Dragon", "EaRk_Dragon",
                                                          "ThBl_Dragon", "kept"}))
      << "an empty symbol is in every name, so it ends on the last sprite; no match keeps the picture";
}

TEST_F(Reveals, TheSkillTakesTheFirstSpriteContainingItsNameAndShowsTheName) {
  skill->SetAva("Tidal_Crash");
  EXPECT_EQ(skill->m_avaSkill->sprite.name, "skill_Tidal_Crash");
  EXPECT_EQ(skill->m_name->text, "Tidal_Crash");
  skill->m_avaSkill->sprite = Named("kept");
  // No sprite contains Frost, so the old picture stays, but the name label changes all the same.
  skill->SetAva("Frost");
  EXPECT_EQ(skill->m_avaSkill->sprite.name, "kept");
  EXPECT_EQ(skill->m_name->text, "Frost");
}

TEST_F(Reveals, FewerPicturesThanDragonsScaleWhatThereIsAndSaySo) {
  // Scaling walks m_imageList, while the sprites go to the m_dragon fields. With three entries
  // left, the third picture still grows and the fourth stays at 0; one second covers the whole
  // reveal, which takes 0.6 s.
  dragons->m_imageList.resize(3);
  dragons->SetAva("a", "b", "c", "d", "e");
  RunFor(1.0);
  EXPECT_TRUE(LogContains("ReceiveDragon: 3 pictures to scale in for five dragons"));
  EXPECT_FLOAT_EQ(dragons->m_dragon_3->gameObject()->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(dragons->m_dragon_4->gameObject()->transform().localScale().x, 0.0f);
}

// ---- the scale-ins on the clock ----

struct Checkpoint {
  double at;  // seconds after SetAva
  // Expected x scale of pictures one to five, in m_imageList order.
  std::array<float, 5> scales;
};
struct DragonTimingCase {
  const char* name;
  double frame;
  std::vector<Checkpoint> checkpoints;
};
QV_PRINT_CASE(DragonTimingCase, c.name)

class DragonRevealTiming : public Reveals, public ::testing::WithParamInterface<DragonTimingCase> {};

// Picture n starts (n - 1) tenths of a second in and grows over 0.2 s. At 0.3 s the third has run
// for 0.1 s of its 0.2 and stands at 0.5, while the first two are full.
TEST_P(DragonRevealTiming, PicturesScaleInLinearlyOverATenthOfASecondApart) {
  const DragonTimingCase& c = GetParam();
  dragons->SetAva("a", "b", "c", "d", "e");
  double now = 0;
  for (const Checkpoint& point : c.checkpoints) {
    // Checkpoints count from SetAva and RunFor takes a duration, so only the difference is run;
    // they must be listed in rising order.
    RunFor(point.at - now, c.frame);
    now = point.at;
    const std::array<float, 5> scales = PictureScales();
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NEAR(scales[i], point.scales[i], 1e-3) << "picture " << i + 1 << " at " << point.at << " s";
    }
  }
}

// Coarse frames must not delay a start to the next frame: after one 0.25 s frame the second
// picture has grown for 0.15 s and shows 0.75, the third for 0.05 s and shows 0.25.
INSTANTIATE_TEST_SUITE_P(Table, DragonRevealTiming,
                         ::testing::Values(DragonTimingCase{"At60Fps",
                                                            1.0 / 60.0,
                                                            {{0.1, {0.5f, 0, 0, 0, 0}},
                                                             {0.3, {1, 1, 0.5f, 0, 0}},
                                                             {0.5, {1, 1, 1, 1, 0.5f}},
                                                             {0.6, {1, 1, 1, 1, 1}}}},
                                           DragonTimingCase{"InQuarterSecondFrames",
                                                            0.25,
                                                            {{0.25, {1, 0.75f, 0.25f, 0, 0}},
                                                             {0.5, {1, 1, 1, 1, 0.5f}},
                                                             {0.75, {1, 1, 1, 1, 1}}}}),
                         testing_support::CaseName());

struct SkillTimingCase {
  const char* name;
  double frame;
};
QV_PRINT_CASE(SkillTimingCase, c.name)

class SkillRevealTiming : public Reveals, public ::testing::WithParamInterface<SkillTimingCase> {};

TEST_P(SkillRevealTiming, ThePictureGrowsFromZeroToFullInFourTenthsOfASecond) {
  const SkillTimingCase& c = GetParam();
  // Full size is planted first, so the zero read right after SetAva, with no frame in between, can
  // only come from SetAva itself.
  skill->m_avaSkill->gameObject()->transform().SetLocalScale({1, 1, 1});
  skill->SetAva("Ember");
  EXPECT_EQ(skill->m_avaSkill->gameObject()->transform().localScale().x, 0.0f) << "from zero at once";
  RunFor(0.2, c.frame);
  const float half = skill->m_avaSkill->gameObject()->transform().localScale().x;
  // Halfway only the bounds are checked, which leaves the shape of the curve open; the end at 0.4
  // s must be full size.
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  RunFor(0.2, c.frame);
  EXPECT_FLOAT_EQ(skill->m_avaSkill->gameObject()->transform().localScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, SkillRevealTiming,
                         ::testing::Values(SkillTimingCase{"At60Fps", 1.0 / 60.0},
                                           SkillTimingCase{"InTenthOfASecondFrames", 0.1}),
                         testing_support::CaseName());

}  // namespace
