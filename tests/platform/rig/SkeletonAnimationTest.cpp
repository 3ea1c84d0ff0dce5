/*
 * Runs a skeleton animation component against small clip tables built in memory. Most tests take a
 * rig from MakeRig, start clips by name on numbered tracks with SetAnimation, and read the outcome
 * back through state().GetCurrent(). A name that the skeleton data does not hold yields null and a
 * logged warning, and leaves the tracks as they were. The later tests replace the data, deactivate
 * the object or instantiate it, and check which of data, tracks and enabled flag survive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using rig::AnimationClip;
using rig::SkeletonAnimation;
using rig::SkeletonData;
using rig::SkeletonDataPtr;

// Builds a new SkeletonData on each call, so pointer comparisons make sense only within one rig or
// between a rig and its copy. The durations can be compared exactly as floats because the tests
// expect the same literals back, with no arithmetic in between.
SkeletonDataPtr DragonData() {
  return std::make_shared<const SkeletonData>(
      "Dragon", std::vector<AnimationClip>{{"Idle", 1.5f}, {"Attack", 0.8f}, {"Hit", 0.4f}});
}

class SkeletonAnimationTest : public testing_support::EngineTest {
 protected:
  SkeletonAnimation* MakeRig(const std::string& name = "Rig") {
    auto* go = GameObject::Create(name);
    go->AddComponent<engine::MeshRenderer>();
    return go->AddComponent<SkeletonAnimation>(DragonData());
  }
};

TEST_F(SkeletonAnimationTest, FindsClipsByExactNameWithTheirDurations) {
  const SkeletonDataPtr data = DragonData();
  ASSERT_NE(data->FindAnimation("Attack"), nullptr);
  EXPECT_EQ(data->FindAnimation("Attack")->duration, 0.8f);
  // The lookup is case-sensitive: "attack" does not find "Attack".
  EXPECT_EQ(data->FindAnimation("attack"), nullptr);
  EXPECT_EQ(data->FindAnimation(""), nullptr);
  EXPECT_EQ(data->Duration("Idle"), 1.5f);
  // Duration answers 0 for an unknown clip instead of failing, so a caller that must tell a
  // missing clip from an empty one has to use FindAnimation.
  EXPECT_EQ(data->Duration("Missing"), 0.0f);
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesTheTrackAndCountsPlays) {
  SkeletonAnimation* rig = MakeRig();
  // A track on which nothing was started has no entry at all, so GetCurrent has to be checked for
  // null.
  EXPECT_EQ(rig->state().GetCurrent(1), nullptr);

  rig->SetAnimation(1, "Idle", true);
  const rig::TrackEntry* entry = rig->SetAnimation(1, "Attack", false);
  ASSERT_NE(entry, nullptr);
  // The returned pointer is the track's own current entry, not a copy of it.
  EXPECT_EQ(entry, rig->state().GetCurrent(1));
  EXPECT_EQ(entry->animation, "Attack");
  EXPECT_FALSE(entry->loop);
  EXPECT_EQ(entry->duration, 0.8f);
  // The count belongs to the track, not to the clip: Idle was the first play on track 1 and Attack
  // the second. Replacing the clip carries the count on.
  EXPECT_EQ(entry->plays, 2);

  rig->SetAnimation(1, "Attack", true);
  EXPECT_TRUE(rig->state().GetCurrent(1)->loop);
  EXPECT_EQ(rig->state().GetCurrent(1)->plays, 3) << "restarting the same clip is a new play";

  // Track 0 is opened after track 1, so tracks need not be started in ascending order.
  rig->SetAnimation(0, "Idle", true);
  EXPECT_EQ(rig->state().GetCurrent(0)->plays, 1) << "each track counts on its own";
  EXPECT_EQ(rig->state().GetCurrent(1)->animation, "Attack");

  rig->state().ClearTracks();
  EXPECT_EQ(rig->state().GetCurrent(0), nullptr);
  EXPECT_EQ(rig->state().GetCurrent(1), nullptr);
}

struct BadClipCase {
  const char* name;
  const char* clip;
  // The part of the message after the Skeleton "Dragon": prefix; the test looks for it as a
  // substring and then rebuilds the whole line from it.
  const char* warning;
};
QV_PRINT_CASE(BadClipCase, c.name)

class SkeletonAnimationBadClip : public SkeletonAnimationTest,
                                 public ::testing::WithParamInterface<BadClipCase> {};

TEST_P(SkeletonAnimationBadClip, ChangesNothingAndWarns) {
  const BadClipCase c = GetParam();
  SkeletonAnimation* rig = MakeRig();
  // Gives track 1 a looping Idle, so that a bad start would show as a changed name, loop flag or
  // play count. Track 2 stays unused to cover the case with no earlier entry.
  rig->SetAnimation(1, "Idle", true);

  EXPECT_EQ(rig->SetAnimation(1, c.clip, false), nullptr);
  const rig::TrackEntry* entry = rig->state().GetCurrent(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animation, "Idle");
  EXPECT_TRUE(entry->loop);
  EXPECT_EQ(entry->plays, 1);
  EXPECT_EQ(rig->SetAnimation(2, c.clip, false), nullptr);
  EXPECT_EQ(rig->state().GetCurrent(2), nullptr) << "a failed start does not open the track";
  EXPECT_TRUE(LogContains(c.warning));

  EXPECT_EQ(rig->Duration(c.clip), 0.0f);
  // back() sees the last captured line only, so nothing else may log between the failing calls
  // above and these two checks.
  EXPECT_EQ(logLines().back().level, engine::LogLevel::Warning);
  EXPECT_EQ(logLines().back().text, std::string("Skeleton \"Dragon\": ") + c.warning);
}

// The empty name has a message of its own rather than being reported as an unknown clip. "idle"
// differs from the existing "Idle" in case alone and is still refused.
INSTANTIATE_TEST_SUITE_P(Clips, SkeletonAnimationBadClip,
                         ::testing::Values(BadClipCase{"Empty", "", "empty animation name"},
                                           BadClipCase{"Unknown", "Fly", "no animation \"Fly\""},
                                           BadClipCase{"WrongCase", "idle", "no animation \"idle\""}),
                         testing_support::CaseName());

TEST_F(SkeletonAnimationTest, WithoutSkeletonDataEveryClipIsUnknown) {
  // Created without MakeRig because the component must start with no skeleton data.
  auto* rig = GameObject::Create("Bare")->AddComponent<SkeletonAnimation>();
  EXPECT_EQ(rig->SetAnimation(0, "Idle", true), nullptr);
  EXPECT_EQ(rig->Duration("Idle"), 0.0f);
  EXPECT_TRUE(LogContains("(no skeleton data): no animation \"Idle\""));

  // Data may arrive after creation: the same call that returned null above now finds Idle.
  rig->SetSkeletonData(DragonData());
  EXPECT_NE(rig->SetAnimation(0, "Idle", true), nullptr);
  EXPECT_EQ(rig->Duration("Hit"), 0.4f);
}

TEST_F(SkeletonAnimationTest, SetSkeletonDataEmptiesTheTracks) {
  SkeletonAnimation* rig = MakeRig();
  rig->SetAnimation(1, "Attack", false);
  rig->SetSkeletonData(
      std::make_shared<const SkeletonData>("Wing", std::vector<AnimationClip>{{"Flap", 1.0f}}));
  // The old entry names Attack, which the Wing data does not contain, so it must not outlive the
  // swap.
  EXPECT_EQ(rig->state().GetCurrent(1), nullptr);
  EXPECT_EQ(rig->skeletonData()->name(), "Wing");
  // The component and its animation state both refer to the data; the swap has to reach both, or
  // lookups and playback would work on different skeletons.
  EXPECT_EQ(rig->state().data(), rig->skeletonData());
}

TEST_F(SkeletonAnimationTest, PlaysWhileItsObjectIsInactiveOrItIsDisabled) {
  SkeletonAnimation* rig = MakeRig();
  rig->gameObject()->SetActive(false);
  rig->SetEnabled(false);
  // Lets a frame pass with the object inactive and the component disabled before the clip is
  // started.
  Step();

  ASSERT_NE(rig->SetAnimation(1, "Hit", false), nullptr);
  EXPECT_EQ(rig->state().GetCurrent(1)->animation, "Hit");
  EXPECT_EQ(rig->Duration("Attack"), 0.8f);
  EXPECT_FALSE(rig->enabled());
  EXPECT_TRUE(rig->GetComponent<engine::MeshRenderer>() != nullptr)
      << "the renderer is a component of its own";

  rig->gameObject()->SetActive(true);
  Step();
  // A count of 2 would mean that activation had restarted the clip, and a null entry that it had
  // reset the tracks.
  EXPECT_EQ(rig->state().GetCurrent(1)->plays, 1) << "activation keeps what was set up meanwhile";
}

TEST_F(SkeletonAnimationTest, InstantiatedCopyKeepsTheDataAndStartsWithEmptyTracks) {
  SkeletonAnimation* original = MakeRig("Template");
  original->SetAnimation(0, "Idle", true);
  original->SetAnimation(1, "Attack", false);
  // Disabled before copying, so the flag on the copy can be seen to come from the original.
  original->SetEnabled(false);

  // Instantiating a component returns the matching component of the new object. The sibling
  // renderer is found on the copy further down, so the other components come along too.
  SkeletonAnimation* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->skeletonData(), original->skeletonData()) << "the data is shared, not copied";
  EXPECT_EQ(copy->state().data(), original->skeletonData());
  EXPECT_EQ(copy->state().GetCurrent(0), nullptr);
  EXPECT_EQ(copy->state().GetCurrent(1), nullptr);
  EXPECT_FALSE(copy->enabled()) << "the enabled flag is state and is copied";
  EXPECT_NE(copy->GetComponent<engine::MeshRenderer>(), nullptr);

  // Both rigs use the same data object, yet each has its own tracks: Hit on the copy leaves Attack
  // with its single play on the original.
  copy->SetAnimation(1, "Hit", false);
  EXPECT_EQ(original->state().GetCurrent(1)->animation, "Attack") << "the copy plays on its own";
  EXPECT_EQ(original->state().GetCurrent(1)->plays, 1);
}

TEST_F(SkeletonAnimationTest, CopyOfATemplateRigKeepsTheData) {
  GameObject* root = GameObject::CreateTemplate("DragonTemplate");
  auto* body = GameObject::Create("Body", root);
  // The rig sits on a child of the template and has a running track, so the copy has to carry the
  // data down the hierarchy while dropping the track.
  body->AddComponent<SkeletonAnimation>(DragonData())->SetAnimation(1, "Idle", true);

  GameObject* copy = engine::Instantiate(root);
  auto* copied = copy->GetComponentInChildren<SkeletonAnimation>(true);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->skeletonData()->name(), "Dragon");
  EXPECT_EQ(copied->state().GetCurrent(1), nullptr);
}

}  // namespace
