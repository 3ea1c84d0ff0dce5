/*
 * Checks the shipped skill effects, first as data and then in play. The plain test reads the
 * authored looks alone; the others download the templates, find an effect by its symbol and run
 * casts frame by frame to see when the completion and the second front skeleton come. Expected
 * times are derived from clip lengths, so changing a clip in the content means changing its row in
 * the case table at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/assets/LoadSkill.h"
#include "frame/assets/SkillSymbol.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "scenes/content/SkillTemplates.h"
#include "tests/scenes/content/ShippedContent.h"
#include "tests/support/CaseNames.h"

namespace {
using content_testing::ShippedContent;
using engine::GameObject;

// An unknown name throws, so a misspelt or removed template ends the test with that name in the
// message instead of giving it another look.
const content::SkillLook& LookNamed(const std::string& templateName) {
  for (const auto& look : content::SkillLooks()) {
    if (look.TemplateName() == templateName) return look;
  }
  throw std::runtime_error("no skill " + templateName);
}

TEST(SkillContent, CoversEveryElementClassAndKindWithAndWithoutEveryClip) {
  std::set<Element> elements;
  std::set<DragonClass> classes;
  std::set<SkillType> kinds;
  // Each flag needs just one look that fits. Together they keep every branch of the cast and of
  // the second skeleton represented in the content.
  bool everyClip = false, noClip = false, secondWithClip = false, secondWithoutClip = false;
  for (const auto& look : content::SkillLooks()) {
    elements.insert(look.element);
    classes.insert(look.dragonClass);
    kinds.insert(look.kind);
    const content::SkillClipSet& c = look.clips;
    everyClip = everyClip || (c.spellB > 0 && c.hitB > 0 && c.spellF > 0 && c.hitF > 0 && c.spellF02 > 0);
    noClip = noClip || (c.spellB == 0 && c.hitB == 0 && c.spellF == 0 && c.hitF == 0 && !c.secondFront);
    secondWithClip = secondWithClip || (c.secondFront && c.spellF02 > 0);
    secondWithoutClip = secondWithoutClip || (c.secondFront && c.spellF02 == 0);
    // Casts that read as casts: long enough for the cast point leads, short enough for a turn.
    for (float cast : {c.spellB, c.spellF}) {
      if (cast > 0) {
        EXPECT_GE(cast, 1.5f) << look.symbol;
        EXPECT_LE(cast, 3.0f) << look.symbol;
      }
    }
    // The start is the front cast's length minus 2 s: 3.0 gives 1.0 and 2.5 gives 0.5. A cast of 2
    // s or less would leave no time before it.
    if (c.spellF02 > 0) {
      EXPECT_GT(c.spellF, 2.0f) << look.symbol << ": the second skeleton starts 2 s before the end";
    }
  }
  EXPECT_EQ(elements.size(), 5u);
  EXPECT_EQ(classes.size(), 5u);
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_TRUE(everyClip && noClip && secondWithClip && secondWithoutClip);
  // These two checks tie the looks to their positions. Inserting or reordering entries near the
  // top of the list can change which effect an unmatched code falls back to.
  EXPECT_EQ(content::SkillLooks()[0].kind, SkillType::Buff) << "the fallback of a buff";
  EXPECT_NE(content::SkillLooks()[2].kind, SkillType::Buff) << "the fallback of any other kind";
}

TEST_F(ShippedContent, EverySkillSymbolFindsItsOwnEffectWithBothHalves) {
  const auto& templates = LoadedTemplates().ListSkill;
  for (const auto& look : content::SkillLooks()) {
    SCOPED_TRACE(look.symbol);
    GameObject* found = template_lookup::LastContaining(templates, skill_symbol::SkillName(look.symbol));
    ASSERT_NE(found, nullptr);
    // The look-up goes by containment and takes the last match, so a later effect with a longer
    // name around this one would be returned instead.
    EXPECT_EQ(found->name(), look.TemplateName()) << "no other effect's name contains this one";
    auto* effect = found->GetComponent<SkillManager>();
    ASSERT_TRUE(effect->m_animPart1 && effect->m_animPart2);
    for (const rig::SkeletonAnimation* skeleton :
         {effect->m_animPart1->m_skeletonBody.Get(), effect->m_animPart2->m_skeletonBody.Get()}) {
      ASSERT_NE(skeleton, nullptr);
      EXPECT_NE(skeleton->GetComponent<engine::MeshRenderer>(), nullptr);
    }
    EXPECT_EQ(static_cast<bool>(effect->m_animPart2->m_skeletonBody2), look.clips.secondFront);
  }
}

// One row per effect. A castPoint of 0 means that the completion comes inside the SkillCasting
// call, before any frame has run.
struct CastCase {
  std::string templateName;
  std::string logLine;
  // In the table, rows logging "case 1" take 0.25 s off the cast's length and rows logging "case
  // 2" take 0.5 s: 2.0 gives 1.75 and 1.5 gives 1.0.
  double castPoint;     // seconds of scaled time from the cast to its completion
  // The parameterised test uses only the sign; the exact moment is measured in the test that
  // doubles the time scale.
  double secondStarts;  // seconds of real time to the second front skeleton's clip; < 0: none
};
QV_PRINT_CASE(CastCase, c.templateName)

class SkillEffectCast : public ShippedContent, public ::testing::WithParamInterface<CastCase> {};

TEST_P(SkillEffectCast, PlaysItsCastAndReportsTheCastPointOnTime) {
  const CastCase& cast = GetParam();
  const content::SkillLook& look = LookNamed(cast.templateName);
  LoadedTemplates();
  GameObject* unit = GameObject::Create("Unit");
  LoadSkill::Instance()->GenSkillBasedOnBoSymbol(look.symbol, look.kind, unit, "unit-1");
  SkillManager* effect = LoadSkill::Instance()->GetSkillByTargetID("unit-1");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->gameObject()->name(), cast.templateName);
  Step();  // the halves take their clip names on their first frame

  int completions = 0;
  effect->SkillCasting(look.TemplateName(), [&completions] { ++completions; });
  EXPECT_TRUE(LogContains(cast.logLine));
  if (cast.castPoint == 0) {
    EXPECT_EQ(completions, 1) << "an effect without a cast completes at once";
  } else {
    // Stopping one frame short and then running that frame brackets the moment: a completion that
    // is a frame early or late fails.
    RunFor(cast.castPoint - kFrame);
    EXPECT_EQ(completions, 0);
    RunFor(kFrame);
    EXPECT_EQ(completions, 1);
  }
  // Three more seconds would reveal a repeated completion, and they also take every row past its
  // second skeleton's start.
  RunFor(3.0);
  EXPECT_EQ(completions, 1);

  rig::SkeletonAnimation* second = effect->m_animPart2->m_skeletonBody2.Get();
  if (cast.secondStarts >= 0) {
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TrackClip(second), SkillAnimManagerPart2::Spell_F_02);
  } else if (second != nullptr) {
    EXPECT_EQ(TrackClip(second), "") << "a second skeleton without its clip plays nothing";
  }

  // A half with a hit clip switches to it, a half without one stays on its cast clip, and a half
  // with neither has an empty track, as in DragonThrustingStrike.
  effect->SKillAffection();
  const bool hasHitB = look.clips.hitB > 0, hasHitF = look.clips.hitF > 0;
  EXPECT_EQ(TrackClip(effect->m_animPart1->m_skeletonBody.Get()),
            hasHitB ? "Hit_B" : (look.clips.spellB > 0 ? "Spell_B" : ""));
  EXPECT_EQ(TrackClip(effect->m_animPart2->m_skeletonBody.Get()),
            hasHitF ? "Hit_F" : (look.clips.spellF > 0 ? "Spell_F" : ""));
}

TEST_F(ShippedContent, TheSecondFrontSkeletonStartsTwoSecondsBeforeTheCastEndsOnRealTime) {
  const content::SkillLook& look = LookNamed("DragonMegaImpact");
  LoadedTemplates();
  GameObject* unit = GameObject::Create("Unit");
  LoadSkill::Instance()->GenSkillBasedOnBoSymbol(look.symbol, look.kind, unit, "unit-1");
  SkillManager* effect = LoadSkill::Instance()->GetSkillByTargetID("unit-1");
  Step();
  // At double speed the two clocks part. The 3.0 s cast must still start the second clip after 1.0
  // s of real time; a wait on scaled time would start it after 0.5 s and fail the first check.
  engine::Time::SetTimeScale(2);
  effect->SkillCasting(look.TemplateName(), {});
  rig::SkeletonAnimation* second = effect->m_animPart2->m_skeletonBody2.Get();
  RunFor(look.clips.spellF - 2.0 - kFrame);
  EXPECT_EQ(TrackClip(second), "");
  RunFor(kFrame);
  EXPECT_EQ(TrackClip(second), SkillAnimManagerPart2::Spell_F_02);
}

// The cases are named after their templates. GoogleTest needs such names to be unique and made of
// letters, digits or underscores, so a second row for the same template would clash.
INSTANTIATE_TEST_SUITE_P(
    Effects, SkillEffectCast,
    ::testing::Values(CastCase{"DragonMagicArmor", "case 1", 2.0 - 0.25, -1},     // casts on both halves
                      CastCase{"DragonMagicShot", "case 2", 1.5 - 0.5, -1},       // front only
                      CastCase{"DragonMagicCut", "case 3", 0, -1},                // hits only
                      CastCase{"DragonThrustingStrike", "case 3", 0, -1},         // no clip at all
                      CastCase{"DragonFrozenFalling", "case 2", 2.75 - 0.5, -1},  // second skeleton, no clip
                      CastCase{"DragonMegaImpact", "case 2", 3.0 - 0.5, 1.0},     // mixed case: no shortening
                      CastCase{"DragonMagicMeteor", "case 1", 2.5 - 0.25, 0.5}),
    testing_support::CaseNameFrom<&CastCase::templateName>());

}  // namespace
