/*
 * Checks the tie between a tween and its target. When the target is destroyed, its tweens stop
 * without raising OnComplete or OnKill and without calling their setters, whichever way and at
 * whatever point in the frame it goes. A delayed call can be tied to an owner in the same manner.
 * The last test kills all tweens of one living target, which does raise their callbacks when
 * completing, and leaves another target's tween alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using engine::GameObject;
using engine::Ref;
using tween_test::Tally;
using tween_test::TweenTest;

// ---- a destroyed target silences its tweens for good ----

struct Marker : engine::Behaviour {
  // The value the tween writes when the component itself is the target.
  float level = 0;
};

enum class Destruction {
  DeferredBetweenFrames,
  ImmediateBetweenFrames,
  // The tween is then inside its own update when its target goes, and must not go on to complete.
  ImmediateInItsOwnFinalUpdate,  // from OnUpdate, in the update that would complete it
  ImmediateInAnEarlierTweenOfTheSameFrame,
  ImmediateOfTheParent,
  ImmediateOfATargetComponent,
};

struct DestroyCase {
  const char* name;
  Destruction how;
};
QV_PRINT_CASE(DestroyCase, c.name)

class TweenTarget : public TweenTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TweenTarget, DestroyedTargetNeverRunsItsTweenCallbacksOrSetterAgain) {
  const Destruction how = GetParam().how;
  auto* parent = GameObject::Create("Parent");
  auto* go = GameObject::Create("Moved", parent);
  auto* marker = go->AddComponent<Marker>();
  // The marker sits on the child object, so it dies on every route: with its object, with the
  // parent, or by itself. Watching it tells when the destruction has happened.
  Ref<Marker> alive(marker);

  Tally tally;
  // Stays -1 until the target is destroyed, which also keeps the update handler below from
  // destroying it twice.
  int updatesWhenDestroyed = -1;
  const auto destroyNow = [&] {
    updatesWhenDestroyed = tally.updates;
    if (how == Destruction::ImmediateOfTheParent) {
      engine::DestroyImmediate(parent);
    } else if (how == Destruction::ImmediateOfATargetComponent) {
      engine::DestroyImmediate(marker);
    } else {
      engine::DestroyImmediate(go);
    }
  };
  // Created before the tween under test, so it comes first in the frame at 0.5 s and the target is
  // gone when the tween's turn comes.
  if (how == Destruction::ImmediateInAnEarlierTweenOfTheSameFrame) tween::DelayedCall(0.5, destroyNow);

  // The setter writes into the target, so a call after it is freed is caught by AddressSanitizer.
  std::shared_ptr<tween::Tween> t;
  if (how == Destruction::ImmediateOfATargetComponent) {
    t = tween::To<float>(marker, [marker] { return marker->level; }, [marker](float v) { marker->level = v; }, 1.0f,
                         1.0);
  } else {
    t = tween::DOMoveX(go, 10.0f, 1.0);
  }
  // Two loops of 1 s, so the final update comes at 2.0 s.
  t->SetLoops(2);
  Count(*t, tally);
  if (how == Destruction::ImmediateInItsOwnFinalUpdate) {
    // Takes the place of Count's update handler and so counts for itself. The raw pointer keeps
    // the tween from owning itself through its callback.
    t->OnUpdate([&, raw = t.get()] {
      ++tally.updates;
      // One loop counted and 2.0 s elapsed means the last loop has reached its end but is not yet
      // counted as completed.
      if (raw->CompletedLoops() == 1 && raw->Elapsed() >= 2.0 && updatesWhenDestroyed < 0) destroyNow();
    });
  }

  RunFor(0.25);
  if (how == Destruction::DeferredBetweenFrames) engine::Destroy(go);
  if (how == Destruction::ImmediateBetweenFrames || how == Destruction::ImmediateOfTheParent ||
      how == Destruction::ImmediateOfATargetComponent) {
    destroyNow();
  }
  // The limit of 3 s covers the latest route, the final update at 2.0 s.
  ASSERT_TRUE(RunUntil([&] { return !alive; }, 3.0));
  // Destroy takes effect later than the call, and the tween may update until then, so the count is
  // read once the marker is gone.
  if (updatesWhenDestroyed < 0) updatesWhenDestroyed = tally.updates;  // the deferred case
  const Tally atDestruction = tally;
  // More than the 2 s the tween would have needed, so any late callback shows up in the tally.
  RunFor(3.0);

  EXPECT_EQ(tally.updates, updatesWhenDestroyed);
  EXPECT_EQ(tally.total(), atDestruction.total());
  EXPECT_EQ(tally.completes, 0);
  EXPECT_EQ(tally.kills, 0) << "a dropped tween is not killed, it is silent";
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(t->IsComplete());
  EXPECT_EQ(manager().ActiveCount(), 0);
  EXPECT_EQ(manager().PendingCount(), 0);
  // Controlling a dropped tween stays silent too.
  t->Kill(true);
  // Neither call may complete a tween that was dropped: it has no target left to write to.
  t->Complete();
  EXPECT_EQ(tally.total(), atDestruction.total());
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTarget,
    ::testing::Values(DestroyCase{"DeferredBetweenFrames", Destruction::DeferredBetweenFrames},
                      DestroyCase{"ImmediateBetweenFrames", Destruction::ImmediateBetweenFrames},
                      DestroyCase{"ImmediateInItsOwnFinalUpdate", Destruction::ImmediateInItsOwnFinalUpdate},
                      DestroyCase{"ImmediateInAnEarlierTweenOfTheSameFrame",
                                  Destruction::ImmediateInAnEarlierTweenOfTheSameFrame},
                      DestroyCase{"ImmediateOfTheParent", Destruction::ImmediateOfTheParent},
                      DestroyCase{"ImmediateOfATargetComponent", Destruction::ImmediateOfATargetComponent}),
    testing_support::CaseName());

using TweenOwner = TweenTest;

TEST_F(TweenOwner, DelayedCallOfADestroyedOwnerNeverFiresWhileOneWithoutOwnerDoes) {
  auto* owner = GameObject::Create("Owner");
  int ownedCalls = 0, freeCalls = 0;
  // The last argument is the owner; the second call goes without one and fires regardless.
  tween::DelayedCall(1.0, [&] { ++ownedCalls; }, false, owner);
  tween::DelayedCall(1.0, [&] { ++freeCalls; });
  RunFor(0.5);
  engine::Destroy(owner);
  RunFor(1.0);
  EXPECT_EQ(ownedCalls, 0);
  EXPECT_EQ(freeCalls, 1);
}

TEST_F(TweenOwner, TargetDestroyedInOnCompleteGetsNoOnKill) {
  auto* go = GameObject::Create("Moved");
  Tally tally;
  auto t = tween::DOMoveX(go, 10.0f, 0.5);
  Count(*t, tally);
  // Counts the completion itself, as it replaces Count's handler, then removes the target between
  // OnComplete and the OnKill that would normally follow.
  t->OnComplete([&] {
    ++tally.completes;
    engine::DestroyImmediate(go);
  });
  RunFor(1.0);
  EXPECT_EQ(tally.completes, 1);
  EXPECT_EQ(tally.kills, 0);
}

// ---- killing every tween of one target ----

class TweenKillTarget : public TweenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TweenKillTarget, KillsEveryTweenOfThatTargetAndAnswersHowMany) {
  const bool complete = GetParam();
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  int aCalls = 0;
  tween::DOMoveX(a, 10.0f, 1.0)->SetEase(tween::Ease::Linear);
  tween::DOScale(a, 2.0f, 1.0)->SetEase(tween::Ease::Linear);
  // Tied to the object as its owner, so it counts among the tweens of a although it moves nothing.
  tween::DelayedCall(1.0, [&] { ++aCalls; }, false, a);
  tween::DOMoveX(b, 10.0f, 1.0);
  RunFor(0.5);

  EXPECT_TRUE(tween::IsTweening(a));
  // The move, the scale and the delayed call.
  EXPECT_EQ(tween::Kill(a, complete), 3);
  EXPECT_EQ(tween::Kill(a, complete), 0) << "nothing left to kill";
  EXPECT_FALSE(tween::IsTweening(a));
  EXPECT_EQ(manager().ActiveCount(), 1);
  RunFor(1.0);

  // Killed halfway: x stays at 5 of 10, and the scale, which goes from 1 to 2, at 1.5. Completing
  // takes both to their ends and also runs the delayed call.
  EXPECT_FLOAT_EQ(a->transform().position().x, complete ? 10.0f : 5.0f);
  EXPECT_FLOAT_EQ(a->transform().localScale().y, complete ? 2.0f : 1.5f);
  EXPECT_EQ(aCalls, complete ? 1 : 0);
  EXPECT_FLOAT_EQ(b->transform().position().x, 10.0f) << "another target's tween plays on";
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillTarget, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) {
                           return std::string(c.param ? "Completing" : "WithoutCompleting");
                         });

}  // namespace
