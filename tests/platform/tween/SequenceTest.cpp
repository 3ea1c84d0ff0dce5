/*
 * Checks that a sequence plays tweens, callbacks and intervals on one timeline of its own. The
 * tests build a sequence, advance the engine frame by frame and compare either the moments at
 * which things happened or the values the children wrote. Once appended, a child is driven by the
 * sequence: its start, end and looping follow the sequence's delay, ease, loops and kill. The
 * later tests cover stopping, destroyed targets, throwing callbacks and changes that come too
 * late.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using engine::GameObject;
using engine::SecondsToNs;
using tween::LoopType;
using tween_test::Tally;
using tween_test::TweenTest;

// Adds a log of named moments to the tween fixture, so a test can compare a whole timeline at
// once.
class Sequence : public TweenTest {
 protected:
  static constexpr double kDt = 0.05;  // whole nanoseconds: every timeline mark lands on a frame

  // A tween that only takes time and notes when it starts and completes.
  std::shared_ptr<tween::Tween> Marked(const std::string& name, double seconds) {
    // The delayed call's own callback is empty; the tween serves as a block of time with a start
    // and an end.
    auto t = tween::DelayedCall(seconds, [] {});
    t->OnStart([this, name] { marks[name + ".start"] = engine().timeNs(); });
    t->OnComplete([this, name] { marks[name + ".end"] = engine().timeNs(); });
    return t;
  }
  std::function<void()> Mark(const std::string& name) {
    return [this, name] { marks[name] = engine().timeNs(); };
  }
  // Engine time in nanoseconds by name. A name marked twice keeps the later time.
  std::map<std::string, std::int64_t> marks;
};

TEST_F(Sequence, PlacesChildrenAndCallbacksWhereAppendJoinInsertAndIntervalsSay) {
  auto seq = tween::Sequence();
  // A setter inside the parentheses, as on "c", acts on the child; one chained after Append acts
  // on the sequence. The comments on the right give times before the final PrependInterval shifts
  // them.
  seq->Append(Marked("a", 0.5))                        // 0.00 .. 0.50
      .Join(Marked("b", 0.25))                         // 0.00 .. 0.25
      .AppendInterval(0.25)                            // 0.50 .. 0.75
      .AppendCallback(Mark("afterInterval"))           // 0.75
      .Append(Marked("c", 0.5)->SetDelay(0.1))         // 0.75 .. 1.35, its own delay first
      .Insert(0.2, Marked("d", 0.1))                   // 0.20 .. 0.30
      .InsertCallback(0.4, Mark("inserted"))           // 0.40
      .PrependInterval(0.5);                           // everything 0.5 later
  seq->OnComplete(Mark("sequence"));
  // The last child ends at 0.75 + 0.1 + 0.5 = 1.35, plus the 0.5 put in front.
  EXPECT_DOUBLE_EQ(seq->Duration(), 1.85);
  EXPECT_EQ(manager().ActiveCount(), 1) << "children are driven by the sequence, not the manager";

  RunFor(3.0, kDt);
  // The times on the right above plus 0.5. "c" starts at 0.75 + 0.1 + 0.5 = 1.35, since its start
  // is raised after its own delay.
  const std::map<std::string, std::int64_t> expected = {
      {"a.start", SecondsToNs(0.5)},  {"a.end", SecondsToNs(1.0)},  {"b.start", SecondsToNs(0.5)},
      {"b.end", SecondsToNs(0.75)},   {"d.start", SecondsToNs(0.7)}, {"d.end", SecondsToNs(0.8)},
      {"inserted", SecondsToNs(0.9)}, {"afterInterval", SecondsToNs(1.25)}, {"c.start", SecondsToNs(1.35)},
      {"c.end", SecondsToNs(1.85)},   {"sequence", SecondsToNs(1.85)},
  };
  // Comparing whole maps also catches a mark that is missing or was never expected.
  EXPECT_EQ(marks, expected);
}

TEST_F(Sequence, ChildReadsItsStartValueWhenItsSlotStartsEvenInANestedSequence) {
  auto* go = GameObject::Create("Moved");
  auto inner = tween::Sequence();
  inner->Append(tween::DOMoveX(go, 0.0f, 1.0)->SetEase(tween::Ease::Linear));
  auto outer = tween::Sequence();
  // The outer timeline is a move from 0 to 1 s, a pause until 1.5 s, then the inner move until 2.5
  // s.
  outer->Append(tween::DOMoveX(go, 10.0f, 1.0)->SetEase(tween::Ease::Linear)).AppendInterval(0.5).Append(inner);
  RunFor(1.25, kDt);
  EXPECT_FLOAT_EQ(go->transform().position().x, 10.0f);
  go->transform().SetPosition({20, 0, 0});  // someone moves it while the interval runs
  // At 2.0 s the inner move is half done: from 20 to 0 that is 10. A start value read when the
  // tween was built would give 0, and one read at the end of the first move would give 5.
  RunFor(0.75, kDt);
  EXPECT_NEAR(go->transform().position().x, 10.0f, 1e-4f) << "halfway from 20 to 0";
  RunFor(0.5, kDt);
  EXPECT_FLOAT_EQ(go->transform().position().x, 0.0f);
  EXPECT_FALSE(outer->IsActive());
}

TEST_F(Sequence, ChildrenWaitOutTheSequenceDelayInsteadOfPlayingOnTheirOwn) {
  Tally child;
  auto t = TweenValue(10.0f, 1.0);
  Count(*t, child);
  auto seq = tween::Sequence();
  // The delay belongs to the sequence, as Append returns the sequence and not the child.
  seq->Append(t).SetDelay(1.0);
  RunFor(0.5);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(child.total(), 0);
  // At 1.5 s the child has played for 0.5 of its 1 s, hence 5.
  RunFor(1.0);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_EQ(child.starts, 1);
}

TEST_F(Sequence, EaseWarpsTheWholeTimeline) {
  auto seq = tween::Sequence();
  seq->Append(TweenValue(10.0f, 1.0)).SetEase(tween::Ease::InQuad);
  // InQuad turns half the time into 0.5^2 = 0.25 of the timeline, where the linear child stands at
  // 2.5.
  RunFor(0.5, kDt);
  EXPECT_NEAR(value, 2.5f, 1e-4f) << "a quarter of the timeline at half the time";
  RunFor(0.5, kDt);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

// ---- loops replay the timeline ----

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  // The child's value 0.25 s into the second loop, and after both loops. Restart plays forward
  // again (2.5); Yoyo runs back from 10 (7.5) and ends at 0.
  float at1_25, finalValue;
  // A backward loop raises neither the child's OnComplete nor the callback, so Yoyo counts one of
  // each where Restart counts two.
  int childCompletes, callbacks;
};
QV_PRINT_CASE(SequenceLoopCase, c.name)

class SequenceLoops : public Sequence, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, ReplayTheTimelineEveryLoop) {
  const SequenceLoopCase c = GetParam();
  Tally child, seqTally;
  int callbacks = 0;
  auto t = TweenValue(10.0f, 1.0);
  Count(*t, child);
  auto seq = tween::Sequence();
  // The loops are the sequence's; the child itself plays once per pass.
  seq->Append(t).AppendCallback([&] { ++callbacks; }).SetLoops(2, c.type);
  Count(*seq, seqTally);
  RunFor(1.25, kDt);
  EXPECT_NEAR(value, c.at1_25, 1e-4f);
  RunFor(0.75, kDt);
  EXPECT_FLOAT_EQ(value, c.finalValue);
  EXPECT_EQ(child.starts, 1) << "the start value is read once";
  EXPECT_EQ(child.completes, c.childCompletes);
  EXPECT_EQ(child.kills, 0) << "a child is not killed by its own end";
  EXPECT_EQ(callbacks, c.callbacks);
  // Steps count the loops of the sequence, while its completion comes once, after the last.
  EXPECT_EQ(seqTally.steps, 2);
  EXPECT_EQ(seqTally.completes, 1);
  EXPECT_FALSE(seq->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, 2.5f, 10.0f, 2, 2},
                                           SequenceLoopCase{"Yoyo", LoopType::Yoyo, 7.5f, 0.0f, 1, 1}),
                         testing_support::CaseName());

// ---- stopping ----

TEST_F(Sequence, KillCompletingRunsEveryChildToItsEndEvenThoseNotStarted) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  Tally seqTally;
  int callbacks = 0;
  auto seq = tween::Sequence();
  seq->Append(tween::DOMoveX(a, 10.0f, 1.0))
      .Append(tween::DOMoveX(b, 5.0f, 1.0))
      .AppendCallback([&] { ++callbacks; });
  Count(*seq, seqTally);
  // At 0.5 s the first move is halfway and the second has not started, yet both must reach their
  // ends and the callback must run.
  RunFor(0.5);
  seq->Kill(true);
  EXPECT_FLOAT_EQ(a->transform().position().x, 10.0f);
  EXPECT_FLOAT_EQ(b->transform().position().x, 5.0f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(seqTally.completes, 1);
  EXPECT_EQ(seqTally.kills, 1);
  // Long enough for the rest of the 2 s timeline, so a callback that ran again would be counted.
  RunFor(2.0);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(Sequence, KillWithoutCompletingFreezesEveryChild) {
  auto* a = GameObject::Create("A");
  Tally seqTally;
  auto seq = tween::Sequence();
  // Linear, so half the time is half the way and the frozen position is 5. The callback fails the
  // test if the timeline is played on after the kill.
  seq->Append(tween::DOMoveX(a, 10.0f, 1.0)->SetEase(tween::Ease::Linear)).AppendCallback([] { FAIL(); });
  Count(*seq, seqTally);
  RunFor(0.5);
  seq->Kill();
  RunFor(2.0);
  EXPECT_FLOAT_EQ(a->transform().position().x, 5.0f);
  EXPECT_EQ(seqTally.completes, 0);
  EXPECT_EQ(seqTally.kills, 1);
}

TEST_F(Sequence, SkipsAChildWhoseTargetIsDestroyedAndPlaysTheRestOnTime) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto seq = tween::Sequence();
  // Both moves start at 0 and the longer one sets the end, so the callback belongs at 2.0 s
  // whether or not the first move survives.
  seq->Append(tween::DOMoveX(a, 10.0f, 1.0)).Join(tween::DOMoveX(b, 10.0f, 2.0)).AppendCallback(Mark("callback"));
  seq->OnComplete(Mark("sequence"));
  RunFor(0.5, kDt);
  engine::DestroyImmediate(a);  // its tween's setter would now write into freed memory
  RunFor(2.0, kDt);
  EXPECT_FLOAT_EQ(b->transform().position().x, 10.0f);
  EXPECT_EQ(marks["callback"], SecondsToNs(2.0));
  EXPECT_EQ(marks["sequence"], SecondsToNs(2.0));
}

TEST_F(Sequence, SequenceWithADestroyedTargetFallsSilent) {
  auto* owner = GameObject::Create("Owner");
  Tally seqTally;
  int callbacks = 0;
  auto seq = tween::Sequence();
  // SetTarget ties the whole sequence to the owner, although the child does not touch that object.
  seq->Append(TweenValue(10.0f, 1.0)).AppendCallback([&] { ++callbacks; }).SetTarget(owner);
  Count(*seq, seqTally);
  RunFor(0.5);
  engine::Destroy(owner);
  Step();  // the owner goes at the end of this frame
  // Read after the step, because the sequence may still move the value in the frame in which the
  // owner goes.
  const float frozen = value;
  RunFor(2.0);
  EXPECT_EQ(callbacks, 0);
  // Falling silent differs from being killed: neither OnComplete nor OnKill is raised.
  EXPECT_EQ(seqTally.completes + seqTally.kills, 0);
  EXPECT_EQ(value, frozen);
  // Shows that the tween was stopped partway and had not simply finished.
  EXPECT_LT(value, 10.0f);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(Sequence, ThrowingCallbackIsLoggedAndStopsTheSequence) {
  bool after = false;
  auto seq = tween::Sequence();
  // The second callback is due at 0.5 s, well inside the 1 s run, so only the stop can keep it
  // from firing.
  seq->AppendCallback([] { throw std::runtime_error("bad step"); }).AppendInterval(0.5).AppendCallback([&] {
    after = true;
  });
  seq->SetId("intro");
  EXPECT_NO_THROW(RunFor(1.0));
  EXPECT_FALSE(after);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(LogContains("Tween 'intro': a sequence callback threw"));
  EXPECT_TRUE(LogContains("bad step"));
}

// ---- building ----

TEST_F(Sequence, RefusesChangesOnceStartedAndTweensThatAlreadyRun) {
  auto running = TweenValue(10.0f, 1.0);
  // One frame is enough to start the tween, after which a sequence no longer takes it.
  Step();
  auto seq = tween::Sequence();
  seq->Append(running);
  EXPECT_TRUE(LogContains("the tween has already started or stopped"));
  EXPECT_FALSE(running->isNested());
  // A refused child leaves no gap in the timeline.
  EXPECT_DOUBLE_EQ(seq->Duration(), 0.0);

  auto late = tween::Sequence();
  late->AppendInterval(1.0);
  Step();
  float other = 0;
  // Both additions are refused; otherwise the duration would be 1 + 5 + 3 = 9. This tween writes
  // to its own variable, so that value still shows the first one alone.
  late->Append(tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 5.0)).AppendInterval(3.0);
  EXPECT_TRUE(LogContains("the sequence has already started or stopped"));
  EXPECT_DOUBLE_EQ(late->Duration(), 1.0);

  RunFor(1.0);
  EXPECT_FLOAT_EQ(value, 10.0f) << "the refused tween played on by itself";
}

TEST_F(Sequence, ChildLoopingForeverTakesOneLoopInTheTimeline) {
  auto child = TweenValue(10.0f, 0.5);
  // An endless child would leave no end to place "after" at, so the timeline counts a single 0.5 s
  // loop.
  child->SetLoops(-1);
  auto seq = tween::Sequence();
  seq->Append(child).AppendCallback(Mark("after"));
  EXPECT_DOUBLE_EQ(seq->Duration(), 0.5);
  RunFor(1.0, kDt);
  EXPECT_EQ(marks["after"], SecondsToNs(0.5));
  EXPECT_FALSE(seq->IsActive());
}

}  // namespace
