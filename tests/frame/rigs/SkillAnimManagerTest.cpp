/*
 * Checks what a skill effect does apart from casting: how its halves settle their clip names, how
 * hits play, and how its renderers are sorted. Each test builds an effect from clip lists with
 * BuildSkillEffect, acts on the manager or on the halves' fields, and reads the result back from
 * the names, from track 1 of the skeletons or from their renderers. The halves read their
 * skeletons' clips during the first frame, so tests that depend on clip names call Step() first.
 * The layer tests run no frame at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SkillFixtures.h"

namespace {

using testing_support::BackSkeleton;
using testing_support::BuildSkillEffect;
using testing_support::ClipOnTrack1;
using testing_support::FrontSkeleton;
using testing_support::PlaysOnTrack1;
using testing_support::RendererOf;
using testing_support::SecondFrontSkeleton;
using testing_support::SkillEffectClips;

using Clips = std::vector<rig::AnimationClip>;
// Clip names with their lengths in seconds. The tests in this file compare names, play counts and
// sorting, so the lengths do not affect their results.
const Clips kAllBack = {{"Hit_B", 0.8f}, {"Spell_B", 2.0f}};
const Clips kAllFront = {{"Hit_F", 0.6f}, {"Spell_F", 3.0f}};
const Clips kSecond = {{"Spell_F_02", 1.5f}};

// ---- the clip names each half takes on its first frame ----

struct ClipNameCase {
  const char* name;
  // Clips of the back, the front and the second front skeleton, in that order. For the last one,
  // std::nullopt means that there is no second skeleton, while an empty list means a skeleton
  // without clips.
  SkillEffectClips clips;
  std::string presetName;  // written into every clip name field before the first frame
  // Names expected after the first frame. A name equal to presetName means that the field kept
  // what was set.
  std::string hitB, spellB, hitF, spellF, spellF2;
};
QV_PRINT_CASE(ClipNameCase, c.name)

class SkillHalfClipNames : public testing_support::EngineTest,
                           public ::testing::WithParamInterface<ClipNameCase> {};

// Presets all five name fields, runs one frame and compares each field with its expected value.
// The getters and the plain fields are both read, so the two must agree on the stored name.
TEST_P(SkillHalfClipNames, TakeTheSkeletonsClipsOnTheFirstFrameAndKeepSetNamesOtherwise) {
  const ClipNameCase& c = GetParam();
  auto* effect = BuildSkillEffect(c.clips);
  auto& back = *effect->m_animPart1;
  auto& front = *effect->m_animPart2;
  // One shared preset is enough, because a field that was overwritten shows a clip name and an
  // untouched one still shows the preset.
  back.m_hitB = back.m_spellB = c.presetName;
  front.m_hitF = front.m_spellF = front.m_spellF_2 = c.presetName;

  EXPECT_EQ(back.SpellB(), c.presetName) << "before the first frame the set names stand";
  Step();

  EXPECT_EQ(back.m_hitB, c.hitB);
  EXPECT_EQ(back.SpellB(), c.spellB);
  EXPECT_EQ(front.m_hitF, c.hitF);
  EXPECT_EQ(front.SpellF(), c.spellF);
  EXPECT_EQ(front.m_spellF_2, c.spellF2);
}

// In SomeClipsKeepTheRest the back skeleton has only Spell_B, so m_hitB stays "Custom". The second
// skeleton holds Spell_F, which fills neither field: m_spellF looks at the first front skeleton
// and m_spellF_2 wants Spell_F_02, so both stay "Custom".
INSTANTIATE_TEST_SUITE_P(
    SkillEffect, SkillHalfClipNames,
    ::testing::Values(
        ClipNameCase{"EveryClip",
                     {kAllBack, kAllFront, kSecond},
                     "",
                     "Hit_B",
                     "Spell_B",
                     "Hit_F",
                     "Spell_F",
                     "Spell_F_02"},
        ClipNameCase{"NoClipsNothingSet", {{}, {}, Clips{}}, "", "", "", "", "", ""},
        ClipNameCase{"NoClipsKeepSetNames",
                     {{}, {}, Clips{}},
                     "Custom",
                     "Custom",
                     "Custom",
                     "Custom",
                     "Custom",
                     "Custom"},
        ClipNameCase{"SomeClipsKeepTheRest",
                     {{{"Spell_B", 1}}, {{"Hit_F", 1}}, Clips{{"Spell_F", 1}}},
                     "Custom",
                     "Custom",
                     "Spell_B",
                     "Hit_F",
                     "Custom",
                     "Custom"},
        // The second front clip is looked up on the second skeleton only, and only when it is set.
        ClipNameCase{"SecondClipOnTheFirstSkeletonIgnored",
                     {kAllBack, {{"Hit_F", 1}, {"Spell_F", 3}, {"Spell_F_02", 1}}, std::nullopt},
                     "",
                     "Hit_B",
                     "Spell_B",
                     "Hit_F",
                     "Spell_F",
                     ""},
        // Names are exact: another case is another clip.
        ClipNameCase{
            "ClipNamesAreCaseSensitive",
            {{{"hit_b", 1}, {"SPELL_B", 1}}, {{"hit_f", 1}, {"spell_f", 1}}, Clips{{"spell_f_02", 1}}},
            "",
            "",
            "",
            "",
            "",
            ""}),
    testing_support::CaseName());

// ---- hits ----

class SkillEffectHit : public testing_support::EngineTest {};

TEST_F(SkillEffectHit, PlaysBothHitClipsOnceOnTrackOneAndLeavesTheSecondSkeletonAlone) {
  auto* effect = BuildSkillEffect({kAllBack, kAllFront, kSecond});
  // This frame fills in the hit clip names; the hit below plays the clips by those names.
  Step();

  effect->SKillAffection();

  for (auto* skeleton : {BackSkeleton(*effect), FrontSkeleton(*effect)}) {
    const auto* entry = skeleton->state().GetCurrent(1);
    // Stops the test when nothing plays, because the next checks dereference the entry.
    ASSERT_NE(entry, nullptr) << skeleton->gameObject()->name();
    EXPECT_FALSE(entry->loop);
    EXPECT_EQ(entry->plays, 1);
  }
  EXPECT_EQ(ClipOnTrack1(BackSkeleton(*effect)), "Hit_B");
  EXPECT_EQ(ClipOnTrack1(FrontSkeleton(*effect)), "Hit_F");
  // An empty name means that nothing is on the track. The second skeleton has a clip here, so the
  // result shows that a hit does not use it.
  EXPECT_EQ(ClipOnTrack1(SecondFrontSkeleton(*effect)), "");

  // No frame runs between the two hits, so the second one interrupts clips that are still playing.
  // The count goes from 1 to 2 on both skeletons.
  effect->SKillAffection();
  EXPECT_EQ(PlaysOnTrack1(BackSkeleton(*effect)), 2) << "each call restarts the clips";
  EXPECT_EQ(PlaysOnTrack1(FrontSkeleton(*effect)), 2);
}

TEST_F(SkillEffectHit, HalvesWithoutHitClipsPlayNothingAndWarnNothing) {
  // Both skeletons have only a cast clip, so the hit names are still empty after the first frame.
  auto* effect = BuildSkillEffect({{{"Spell_B", 2}}, {{"Spell_F", 3}}, std::nullopt});
  Step();

  effect->SKillAffection();

  EXPECT_EQ(PlaysOnTrack1(BackSkeleton(*effect)), 0);
  EXPECT_EQ(PlaysOnTrack1(FrontSkeleton(*effect)), 0);
  // Prints the text of the offending line on failure. A missing hit clip counts as a normal setup
  // here, not as something to warn about.
  for (const auto& line : logLines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

// ---- layers ----

struct LayerCase {
  const char* layer;
  int order;
  // Expected sorting orders: order - 1 for the back skeleton and order + 10 for the front ones.
  int backOrder, frontOrder;
};
QV_PRINT_CASE(LayerCase, c.layer << " " << c.order)

class SkillEffectLayer : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<LayerCase> {};

TEST_P(SkillEffectLayer, BackGoesJustBelowTheRigAndBothFrontSkeletonsTenAbove) {
  const LayerCase& c = GetParam();
  auto* effect = BuildSkillEffect({kAllBack, kAllFront, kSecond});

  // Called before the first frame, so setting the layer must not rely on anything the halves set
  // up in that frame.
  effect->SetLayer(c.layer, c.order);

  const auto* back = RendererOf(BackSkeleton(*effect));
  EXPECT_EQ(back->sortingLayerName(), c.layer);
  EXPECT_EQ(back->sortingOrder(), c.backOrder);
  for (auto* skeleton : {FrontSkeleton(*effect), SecondFrontSkeleton(*effect)}) {
    const auto* front = RendererOf(skeleton);
    EXPECT_EQ(front->sortingLayerName(), c.layer);
    EXPECT_EQ(front->sortingOrder(), c.frontOrder);
  }
}

// The offsets are added to the order as it stands, also when it is negative: -3 gives -4 for the
// back and 7 for the front.
INSTANTIATE_TEST_SUITE_P(SkillEffect, SkillEffectLayer,
                         ::testing::Values(LayerCase{"FrontLayer", 0, -1, 10},
                                           LayerCase{"CenterLayer", 7, 6, 17},
                                           LayerCase{"BackLayer", -3, -4, 7}),
                         [](const ::testing::TestParamInfo<LayerCase>& c) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so a minus sign is spelled out: BackLayer with -3 becomes
                           // "BackLayerOrderMinus3".
                           return std::string(c.param.layer) + "Order" + (c.param.order < 0 ? "Minus" : "") +
                                  std::to_string(c.param.order < 0 ? -c.param.order : c.param.order);
                         });

class SkillEffectLayerOneFrontSkeleton : public testing_support::EngineTest {};

TEST_F(SkillEffectLayerOneFrontSkeleton, BackBelowAndFrontTenAbove) {
  auto* effect = BuildSkillEffect({kAllBack, kAllFront, std::nullopt});

  // With no second front skeleton, SetLayer has to skip it and still sort the others: 4 - 1 = 3
  // and 4 + 10 = 14.
  effect->SetLayer("FrontLayer", 4);

  EXPECT_EQ(RendererOf(BackSkeleton(*effect))->sortingOrder(), 3);
  EXPECT_EQ(RendererOf(FrontSkeleton(*effect))->sortingOrder(), 14);
}

}  // namespace
