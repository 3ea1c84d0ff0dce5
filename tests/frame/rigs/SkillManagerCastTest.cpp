/*
 * Checks when a cast reports its cast point and when the second front skeleton starts.
 * SkillCasting logs one of three cases: the back half has a cast clip, only the front half has
 * one, or neither has. MakeEffect runs the first frame so that clip names are known, Cast starts
 * the skill and notes the time, and Watch steps frames and records what happens. The cast point's
 * delay follows the time scale, while the second skeleton's delay runs on real time, so all
 * measurements are taken in unscaled seconds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SkillFixtures.h"

namespace {

using testing_support::BackSkeleton;
using testing_support::BuildSkillEffect;
using testing_support::ClipOnTrack1;
using testing_support::FrontSkeleton;
using testing_support::PlaysOnTrack1;
using testing_support::SecondFrontSkeleton;
using testing_support::SkillEffectClips;

using Clips = std::vector<rig::AnimationClip>;
// Cast point of the back half: 2.0 - 0.25 = 1.75 s. Front half: 3.0 - 0.5 = 2.5 s, or 1.9 s for
// the mega-impact skills. Second front skeleton: 3.0 - 2.0 = 1.0 s of real time.
const Clips kBackCast = {{"Hit_B", 0.8f}, {"Spell_B", 2.0f}};
// Without a Spell clip the half's cast name stays empty, which leaves that half out of the choice
// of case.
const Clips kBackHitOnly = {{"Hit_B", 0.8f}};
const Clips kFrontCast = {{"Hit_F", 0.6f}, {"Spell_F", 3.0f}};
const Clips kFrontHitOnly = {{"Hit_F", 0.6f}};
const Clips kSecond = {{"Spell_F_02", 1.5f}};
// Negative because 0 is a valid elapsed time. It serves both as the "not yet" start value and as
// the "must not happen" expectation.
constexpr double kNever = -1;

// Casts an effect and watches, frame by frame, when its cast point reports and when the second
// front skeleton starts, both in real seconds after the cast began.
class SkillCastTest : public testing_support::EngineTest {
 protected:
  // Does not set effect_; Cast does that, so Watch ignores the effect until a cast has begun.
  SkillManager* MakeEffect(const SkillEffectClips& clips) {
    auto* effect = BuildSkillEffect(clips);
    Step();  // the halves take their clip names on their first frame
    return effect;
  }

  // effect_ and castAt_ are set before SkillCasting is called, because in case 3 the completion
  // runs inside that call and already reads castAt_.
  void Cast(SkillManager* effect, const std::string& skillName) {
    effect_ = effect;
    castAt_ = engine::Time::unscaledTime();
    effect->SkillCasting(skillName, [this] {
      ++completions_;
      // Keeps the time of the first report only; later reports show up in completions_.
      if (completions_ == 1) completedAfter_ = engine::Time::unscaledTime() - castAt_;
    });
  }

  // Steps frames for the given real time. It measures unscaled time, so the loop also ends while
  // the time scale is 0.
  void Watch(double seconds) {
    const double end = engine::Time::unscaledTime() + seconds;
    // The small tolerance absorbs rounding in the summed frame times. Without it, Watch(kFrame)
    // could run two frames instead of one.
    while (engine::Time::unscaledTime() < end - 1e-9) {
      Step();
      // Polled after each frame, so the recorded start is exact to one frame. Only the first start
      // is kept, and it is not reset by a second cast. The null check allows watching without a
      // cast effect.
      if (effect_ != nullptr && secondStartedAfter_ < 0 &&
          ClipOnTrack1(SecondFrontSkeleton(*effect_)) == "Spell_F_02")
        secondStartedAfter_ = engine::Time::unscaledTime() - castAt_;
    }
  }

  // Within the frame in which the delay runs out: never before it.
  static void ExpectWithinOneFrame(double actual, double expected, const char* what) {
    // For kNever the recorded value must still be negative, which means that nothing was recorded.
    if (expected < 0) {
      EXPECT_LT(actual, 0) << what << " should not happen";
      return;
    }
    // A delay ends in the first frame that reaches it, so a report due at 1.25 s may come up to
    // one frame later. The 1e-6 allows for rounding on both sides.
    EXPECT_GE(actual, expected - 1e-6) << what;
    EXPECT_LT(actual, expected + kFrame + 1e-6) << what;
  }

  SkillManager* effect_ = nullptr;
  double castAt_ = 0;
  int completions_ = 0;
  double completedAfter_ = kNever;
  double secondStartedAfter_ = kNever;
};

// ---- the three cast cases, at the battle's speeds ----

struct CastCase {
  const char* name;
  SkillEffectClips clips;
  std::string skillName;
  // Battle speed during the cast: 2 halves the real wait for the cast point and 0 stops it.
  float timeScale;
  // Must be exactly "case 1", "case 2" or "case 3", because the test compares it with those
  // strings to decide which lines must be absent.
  const char* logLine;
  double castPointAfter;    // real seconds; kNever: not while watched
  double secondStartAfter;  // real seconds; kNever: not while watched
};
QV_PRINT_CASE(CastCase, c.name)

class SkillCastCases : public SkillCastTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(SkillCastCases, ReportTheCastPointOnceAfterItsDelay) {
  const CastCase& c = GetParam();
  auto* effect = MakeEffect(c.clips);
  engine::Time::SetTimeScale(c.timeScale);

  Cast(effect, c.skillName);

  EXPECT_TRUE(LogContains(c.logLine));
  for (const char* other : {"case 1", "case 2", "case 3"}) {
    if (std::string(other) != c.logLine) {
      EXPECT_FALSE(LogContains(other)) << other;
    }
  }
  EXPECT_EQ(completions_, 0) << "a cast with clips never reports while it is being started";
  // Compared with the half's own name rather than a literal, so a half without a cast clip is
  // covered too: its name is empty and so is its track.
  EXPECT_EQ(ClipOnTrack1(BackSkeleton(*effect)), effect->m_animPart1->SpellB());
  EXPECT_EQ(ClipOnTrack1(FrontSkeleton(*effect)), effect->m_animPart2->SpellF());
  EXPECT_EQ(ClipOnTrack1(SecondFrontSkeleton(*effect)), "") << "the second skeleton waits";

  // Far longer than the longest finite delay in the table, 2.5 s, so a late or repeated report is
  // seen as well.
  Watch(8.0);

  ExpectWithinOneFrame(completedAfter_, c.castPointAfter, "cast point");
  ExpectWithinOneFrame(secondStartedAfter_, c.secondStartAfter, "second front skeleton");
  // In case 1 the front half's own delay also runs out while watched. If it reported too, the
  // count would be 2.
  EXPECT_EQ(completions_, c.castPointAfter < 0 ? 0 : 1) << "only one half reports the cast point";
  for (auto* skeleton : {BackSkeleton(*effect), FrontSkeleton(*effect), SecondFrontSkeleton(*effect)}) {
    // Skips an absent second skeleton and any half that had nothing to play.
    if (skeleton == nullptr || skeleton->state().GetCurrent(1) == nullptr) continue;
    EXPECT_FALSE(skeleton->state().GetCurrent(1)->loop);
    EXPECT_EQ(PlaysOnTrack1(skeleton), 1);
  }
}

// The cast point is the unscaled delay divided by the speed: 1.75 / 2 = 0.875 and 1.75 / 4 =
// 0.4375 for the back half, 2.5 / 2 = 1.25 and 1.9 / 2 = 0.95 for the front. The second start
// stays at 1.0 at every speed, even when paused. The shorter front delay needs "megaimpact" in
// lower case within the skill name, and it does not alter the back half's delay.
INSTANTIATE_TEST_SUITE_P(
    SkillEffect, SkillCastCases,
    ::testing::Values(
        // Case 1: the back half's cast point; the front half plays but reports nothing.
        CastCase{
            "BothHalvesAtSpeed1", {kBackCast, kFrontCast, kSecond}, "DragonFireball", 1, "case 1", 1.75, 1.0},
        CastCase{"BothHalvesAtSpeed2",
                 {kBackCast, kFrontCast, kSecond},
                 "DragonFireball",
                 2,
                 "case 1",
                 0.875,
                 1.0},
        CastCase{"BothHalvesAtSpeed4",
                 {kBackCast, kFrontCast, kSecond},
                 "DragonFireball",
                 4,
                 "case 1",
                 0.4375,
                 1.0},
        CastCase{
            "BothHalvesPaused", {kBackCast, kFrontCast, kSecond}, "DragonFireball", 0, "case 1", kNever, 1.0},
        CastCase{"BothHalvesMegaimpactKeepsTheBackCastPoint",
                 {kBackCast, kFrontCast, kSecond},
                 "Dragonmegaimpact",
                 1,
                 "case 1",
                 1.75,
                 1.0},
        CastCase{"BackHalfOnly",
                 {kBackCast, kFrontHitOnly, std::nullopt},
                 "DragonFireball",
                 1,
                 "case 1",
                 1.75,
                 kNever},
        // Case 2: the front half's cast point.
        CastCase{"FrontHalfAtSpeed1",
                 {kBackHitOnly, kFrontCast, kSecond},
                 "DragonFireball",
                 1,
                 "case 2",
                 2.5,
                 1.0},
        CastCase{"FrontHalfAtSpeed2",
                 {kBackHitOnly, kFrontCast, kSecond},
                 "DragonFireball",
                 2,
                 "case 2",
                 1.25,
                 1.0},
        CastCase{"FrontHalfPaused",
                 {kBackHitOnly, kFrontCast, kSecond},
                 "DragonFireball",
                 0,
                 "case 2",
                 kNever,
                 1.0},
        CastCase{"FrontHalfLowerCaseMegaimpact",
                 {kBackHitOnly, kFrontCast, kSecond},
                 "Dragonmegaimpact",
                 1,
                 "case 2",
                 1.9,
                 1.0},
        CastCase{"FrontHalfMixedCaseMegaImpactIsNotShortened",
                 {kBackHitOnly, kFrontCast, kSecond},
                 "DragonMegaImpact",
                 1,
                 "case 2",
                 2.5,
                 1.0},
        CastCase{"FrontHalfMegaimpactAtSpeed2",
                 {kBackHitOnly, kFrontCast, std::nullopt},
                 "megaimpact",
                 2,
                 "case 2",
                 0.95,
                 kNever},
        CastCase{"FrontHalfWithoutSecondClip",
                 {{}, kFrontCast, Clips{}},
                 "DragonFireball",
                 1,
                 "case 2",
                 2.5,
                 kNever}),
    testing_support::CaseName());

// ---- case 3 and the frame of creation ----

TEST_F(SkillCastTest, WithoutACastClipTheCompletionRunsInsideSkillCasting) {
  // Both halves have hit clips but no cast clip, which leads to case 3. The later Watch makes sure
  // that the completion does not come a second time through a delayed call.
  auto* effect = MakeEffect({kBackHitOnly, kFrontHitOnly, Clips{}});

  Cast(effect, "DragonFireball");

  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(LogContains("case 3"));
  Watch(5.0);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(PlaysOnTrack1(BackSkeleton(*effect)), 0);
  EXPECT_EQ(PlaysOnTrack1(FrontSkeleton(*effect)), 0);
}

TEST_F(SkillCastTest, ACastInTheFrameOfCreationUsesTheStoredNames) {
  // MakeEffect is not used here because it would run the first frame. The skeletons do have cast
  // clips, but the halves' names are still empty, and the case is chosen by those names.
  effect_ = BuildSkillEffect({kBackCast, kFrontCast, kSecond});

  Cast(effect_, "DragonFireball");

  EXPECT_TRUE(LogContains("case 3")) << "the halves have not read their skeletons' clips yet";
  EXPECT_EQ(completions_, 1);
}

TEST_F(SkillCastTest, CaseThreeWithoutCompletionDoesNothing) {
  auto* effect = MakeEffect({{}, {}, std::nullopt});
  // Calls the manager directly, since Cast would pass a completion. An empty one must be accepted
  // even though case 3 would run it at once.
  effect->SkillCasting("DragonFireball", nullptr);
  Watch(1.0);
  EXPECT_TRUE(LogContains("case 3"));
}

// ---- pauses, repeats and short clips ----

TEST_F(SkillCastTest, APausedCastPointWaitsForTheBattleToResume) {
  auto* effect = MakeEffect({kBackHitOnly, kFrontCast, kSecond});
  engine::Time::SetTimeScale(0);
  Cast(effect, "DragonFireball");

  Watch(5.0);
  EXPECT_EQ(completions_, 0);
  ExpectWithinOneFrame(secondStartedAfter_, 1.0, "second front skeleton runs on real time");

  engine::Time::SetTimeScale(1);
  // None of the 2.5 s delay was used up during the 5 s pause, so it still has to run in full. Two
  // frames before its end nothing has been reported; three more frames go one past it.
  Watch(2.5 - 2 * kFrame);
  EXPECT_EQ(completions_, 0);
  Watch(3 * kFrame);
  EXPECT_EQ(completions_, 1);
}

TEST_F(SkillCastTest, EveryCastRestartsTheClipsAndReportsAgain) {
  auto* effect = MakeEffect({kBackCast, kFrontCast, kSecond});
  Cast(effect, "DragonFireball");
  // 3.0 s outlasts the back half's 1.75 s, the front half's silent 2.5 s and the second skeleton's
  // 1.0 s, so nothing of the first cast is pending when the second begins.
  Watch(3.0);
  Cast(effect, "DragonFireball");
  Watch(3.0);

  EXPECT_EQ(completions_, 2);
  EXPECT_EQ(PlaysOnTrack1(BackSkeleton(*effect)), 2);
  EXPECT_EQ(PlaysOnTrack1(FrontSkeleton(*effect)), 2);
  EXPECT_EQ(PlaysOnTrack1(SecondFrontSkeleton(*effect)), 2);
}

struct ShortClipCase {
  const char* name;
  SkillEffectClips clips;
};
QV_PRINT_CASE(ShortClipCase, c.name)

class SkillShortCastClips : public SkillCastTest, public ::testing::WithParamInterface<ShortClipCase> {};

// A clip shorter than the time taken off it gives a zero or negative delay: the cast point
// then comes in the next frame, never inside SkillCasting.
TEST_P(SkillShortCastClips, ReportOnTheNextFrame) {
  auto* effect = MakeEffect(GetParam().clips);
  // The skill name selects the larger lead of 1.1 s for the front half. With the usual 0.5 s, a
  // 1.0 s front clip would still leave a positive delay.
  Cast(effect, "Dragonmegaimpact");
  EXPECT_EQ(completions_, 0);

  Watch(kFrame);

  EXPECT_EQ(completions_, 1);
  // The second skeleton's delay is taken from the front half's cast clip, minus 2.0 s. With 0.1 s
  // or 1.0 s that is negative too, so it starts in the next frame.
  if (SecondFrontSkeleton(*effect) != nullptr)
    ExpectWithinOneFrame(secondStartedAfter_, 0, "second front skeleton");
}

// The delays come out as 0.1 - 0.25 = -0.15 s, 0.25 - 0.25 = 0 s and 1.0 - 1.1 = -0.1 s.
INSTANTIATE_TEST_SUITE_P(
    SkillEffect, SkillShortCastClips,
    ::testing::Values(ShortClipCase{"BackShorterThanItsLead",
                                    {{{"Spell_B", 0.1f}}, {{"Spell_F", 0.1f}}, kSecond}},
                      ShortClipCase{"BackExactlyItsLead", {{{"Spell_B", 0.25f}}, {}, std::nullopt}},
                      ShortClipCase{"FrontShorterThanTheMegaImpactLead", {{}, {{"Spell_F", 1.0f}}, kSecond}}),
    testing_support::CaseName());

// ---- broken templates ----

TEST_F(SkillCastTest, ASetCastClipTheSkeletonLacksWarnsAndReportsOnTheNextFrame) {
  auto* effect = BuildSkillEffect({kBackHitOnly, kFrontHitOnly, std::nullopt});
  // Set before the first frame. The skeleton has no Spell_B, so that frame leaves this name in
  // place, and the non-empty name is enough to choose case 1 although no such clip exists.
  effect->m_animPart1->m_spellB = "Spell_Missing";
  Step();

  Cast(effect, "DragonFireball");

  EXPECT_TRUE(LogContains("case 1"));
  EXPECT_TRUE(LogContains("Spell_Missing"));
  Watch(kFrame);
  EXPECT_EQ(completions_, 1);
}

TEST_F(SkillCastTest, HalvesWithoutTheirSkeletonsStillReport) {
  auto* effect = BuildSkillEffect({kBackCast, kFrontCast, kSecond});
  Step();
  // Removed only after the first frame, so the cast names are already filled in and the cast does
  // not fall into case 3. Without a skeleton there is no clip length to wait for, and the report
  // comes after one frame.
  effect->m_animPart1->m_skeletonBody = nullptr;
  effect->m_animPart2->m_skeletonBody = nullptr;
  effect->m_animPart2->m_skeletonBody2 = nullptr;

  Cast(effect, "DragonFireball");
  // These two calls have no expectation of their own; they have to get through with the skeletons
  // gone.
  effect->SKillAffection();
  effect->SetLayer("FrontLayer", 0);
  Watch(kFrame);

  EXPECT_EQ(completions_, 1);
}

// ---- an effect that goes while its delayed calls are pending ----

struct DestroyCase {
  const char* name;
  bool immediate;
  double after;  // real seconds after the cast
};
QV_PRINT_CASE(DestroyCase, c.name)

class SkillEffectDestroyedWhileCasting : public SkillCastTest,
                                         public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(SkillEffectDestroyedWhileCasting, RunsNothingAfterwards) {
  const DestroyCase& c = GetParam();
  // Both halves cast so that the front half's silent cast point is pending as well.
  auto* effect = MakeEffect({kBackCast, kFrontCast, kSecond});
  // A Ref turns false once its object is destroyed, which the check below relies on. A raw pointer
  // would dangle instead.
  engine::Ref<rig::SkeletonAnimation> second = SecondFrontSkeleton(*effect);
  Cast(effect, "DragonFireball");
  Watch(c.after);
  // Has to be read before the effect is destroyed, because the skeleton goes with it.
  const bool secondAlreadyStarted = ClipOnTrack1(second.Get()) == "Spell_F_02";

  if (c.immediate)
    engine::DestroyImmediate(effect->gameObject());
  else
    engine::Destroy(effect->gameObject());
  effect_ = nullptr;
  // Steps directly rather than through Watch, as there is no longer an effect to poll.
  for (int i = 0; i < 6 * 60; ++i) Step();

  EXPECT_FALSE(second);
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0) << "the effect's delayed calls went with it";
  // The second skeleton starts 1.0 s after the cast, so it has started when the effect goes at 1.2
  // s but not at 0.5 s.
  EXPECT_EQ(secondAlreadyStarted, c.after >= 1.0);
  for (const auto& line : logLines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// All times lie before the back half's cast point at 1.75 s, so no completion is due before the
// effect goes. With 0, Watch steps no frame and the effect goes in the same frame as the cast.
INSTANTIATE_TEST_SUITE_P(SkillEffect, SkillEffectDestroyedWhileCasting,
                         ::testing::Values(DestroyCase{"BeforeTheSecondSkeletonStarts", false, 0.5},
                                           DestroyCase{"ImmediatelyBeforeTheSecondSkeletonStarts", true, 0.5},
                                           DestroyCase{"AfterTheSecondSkeletonStarted", false, 1.2},
                                           DestroyCase{"InTheFrameOfTheCast", true, 0}),
                         testing_support::CaseName());

// ---- copies ----

TEST_F(SkillCastTest, ACopyOfATemplatePlaysOnItsOwnSkeletons) {
  // The last argument builds the effect as a template. Its own first frame does not run, while the
  // copy made from it gets one in the Step() below.
  auto* original = BuildSkillEffect({kBackCast, kFrontCast, kSecond}, true);
  auto* copy = engine::Instantiate(original->gameObject())->GetComponent<SkillManager>();
  Step();

  Cast(copy, "DragonFireball");
  // Long enough for the second skeleton at 1.0 s and the cast point at 1.75 s.
  Watch(2.0);

  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(ClipOnTrack1(BackSkeleton(*copy)), "Spell_B");
  EXPECT_EQ(ClipOnTrack1(SecondFrontSkeleton(*copy)), "Spell_F_02");
  EXPECT_NE(BackSkeleton(*copy), BackSkeleton(*original));
  // If the copy still pointed at the template's skeletons, the cast would have raised these
  // counts.
  for (auto* skeleton : {BackSkeleton(*original), FrontSkeleton(*original), SecondFrontSkeleton(*original)})
    EXPECT_EQ(PlaysOnTrack1(skeleton), 0);
  EXPECT_EQ(original->m_animPart1->SpellB(), "") << "a template runs no first frame";
}

TEST_F(SkillCastTest, TargetIdIsKept) {
  auto* effect = MakeEffect({{}, {}, std::nullopt});
  effect->SetTargetID("dragon-42");
  EXPECT_EQ(effect->TargetID(), "dragon-42");
}

}  // namespace
