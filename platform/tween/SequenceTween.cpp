/*
 * Plays child tweens and callbacks, each with a start time in nanoseconds, from a single playhead.
 * The building calls fill the list and stretch the duration until the sequence begins, when the
 * list is sorted. After that the base class's Goto reaches RenderAt, ShowPlayhead deals with a
 * change of loop, and MoveTo passes each child its local time through the child's own Goto, so
 * children keep their own delay, loops and callbacks.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

namespace tween {

SequenceTween::SequenceTween() : Tween(0, Ease::Linear) {}

std::shared_ptr<SequenceTween> Sequence() { return detail::Play(std::make_shared<SequenceTween>()); }

// ---- building ----

bool SequenceTween::CanAdd(const char* what) const {
  // MoveTo walks items_ by reference while callbacks run, so a push_back from one of them would
  // invalidate the walk. begun_ is set before the first walk, which makes this test refuse it.
  if (!hasBegun() && IsActive()) return true;
  engine::Log::Error(std::string("Sequence") + (id().empty() ? "" : " '" + id() + "'") + ": " + what +
                     " ignored, the sequence has already started or stopped");
  return false;
}

bool SequenceTween::Adopt(Tween& child, std::int64_t atNs) {
  if (!CanAdd("adding a tween")) return false;
  const char* problem = nullptr;
  if (&child == this) {
    problem = "a sequence cannot contain itself";
  } else if (child.nested_) {
    problem = "the tween is already in a sequence";
  } else if (child.begun_ || !child.IsActive()) {
    problem = "the tween has already started or stopped";
  }
  if (problem != nullptr) {
    engine::Log::Error(std::string("Sequence") + (id().empty() ? "" : " '" + id() + "'") + ": " + problem);
    return false;
  }
  // From now on the manager skips the child and removes it at its next cleanup; items_ keeps it
  // alive.
  child.nested_ = true;
  // Goto completes a tween only when its loop count is finite, so a forever loop would never
  // complete in its slot.
  if (child.loops_ < 0) child.loops_ = 1;
  items_.push_back({atNs, child.shared_from_this(), nullptr});
  lastStartNs_ = atNs;
  // A child with a 0.1 s delay and two 0.2 s loops spans 0.5 s; appended at 0.5 s, it moves the
  // end to 1.0 s.
  Extend(atNs + child.SpanNs());
  return true;
}

void SequenceTween::Extend(std::int64_t endNs) { SetDurationNs(std::max(durationNs(), endNs)); }

SequenceTween& SequenceTween::Append(Tween& child) {
  Adopt(child, durationNs());
  return *this;
}

SequenceTween& SequenceTween::Join(Tween& child) {
  Adopt(child, lastStartNs_);
  return *this;
}

SequenceTween& SequenceTween::Insert(double atSeconds, Tween& child) {
  Adopt(child, std::max<std::int64_t>(0, engine::SecondsToNs(atSeconds)));
  return *this;
}

SequenceTween& SequenceTween::AppendInterval(double seconds) {
  if (!CanAdd("an interval")) return *this;
  // The interval counts as the item added last, so a Join after it starts together with the
  // interval.
  lastStartNs_ = durationNs();
  SetDurationNs(durationNs() + std::max<std::int64_t>(0, engine::SecondsToNs(seconds)));
  return *this;
}

SequenceTween& SequenceTween::PrependInterval(double seconds) {
  if (!CanAdd("an interval")) return *this;
  const std::int64_t shift = std::max<std::int64_t>(0, engine::SecondsToNs(seconds));
  for (Item& item : items_) item.startNs += shift;
  lastStartNs_ += shift;
  SetDurationNs(durationNs() + shift);
  return *this;
}

// lastStartNs_ is left alone, so a Join after a callback still lines up with the tween or interval
// before it.
SequenceTween& SequenceTween::AppendCallback(Callback callback) {
  return InsertCallback(engine::NsToSeconds(durationNs()), std::move(callback));
}

SequenceTween& SequenceTween::InsertCallback(double atSeconds, Callback callback) {
  if (!CanAdd("a callback")) return *this;
  const std::int64_t at = std::max<std::int64_t>(0, engine::SecondsToNs(atSeconds));
  items_.push_back({at, nullptr, std::move(callback)});
  Extend(at);
  return *this;
}

// ---- playing ----

void SequenceTween::Begin() {
  // Children and callbacks run in timeline order; ties keep the order they were added in.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.startNs < b.startNs; });
}

void SequenceTween::RenderAt(std::int64_t positionNs, bool backwards, int loop) {
  // Linear time stays in whole nanoseconds so children start on the exact frame they are due.
  if (ease() != Ease::Linear) {
    Tween::RenderAt(positionNs, backwards, loop);
    return;
  }
  // Mirrored on the way back: 0.25 s into a 1 s loop puts the playhead at 0.75 s.
  ShowPlayhead(backwards ? durationNs() - positionNs : positionNs, loop);
}

void SequenceTween::Render(float eased, int loop) {
  const double span = static_cast<double>(durationNs());
  ShowPlayhead(std::clamp<std::int64_t>(std::llround(static_cast<double>(eased) * span), 0, durationNs()), loop);
}

void SequenceTween::ShowPlayhead(std::int64_t playheadNs, int loop) {
  if (renderedLoop_ >= 0 && loop != renderedLoop_) {
    // Finish the loop being played, then start the new one at its beginning.
    const bool wasBackwards = loopType() == LoopType::Yoyo && renderedLoop_ % 2 == 1;
    if (!MoveTo(wasBackwards ? 0 : durationNs())) return;
    // A yoyo's next loop starts where this one ended, so only the other loop types go back to the
    // start.
    if (loopType() != LoopType::Yoyo) RewindChildren();
    if (Stopped()) return;
    for (Item& item : items_) item.fired = false;
  }
  renderedLoop_ = loop;
  MoveTo(playheadNs);
}

bool SequenceTween::MoveTo(std::int64_t playheadNs) {
  const bool forward = playheadNs >= playheadNs_;
  playheadNs_ = playheadNs;
  const auto visit = [&](Item& item) {
    if (!item.tween) {
      if (!forward || item.fired || playheadNs < item.startNs) return true;
      item.fired = true;
      return Call(item.callback, "a sequence callback");
    }
    Tween& child = *item.tween;
    if (!child.IsActive()) return true;  // its target is gone, or it was killed
    const std::int64_t local = playheadNs - item.startNs;
    const std::int64_t span = child.SpanNs();
    // Forward, this skips a child whose slot has not come or that has completed, which would
    // otherwise raise OnUpdate on every frame. Backwards, it skips a child already at 0. With a
    // slot at 0.5 s, a playhead moving back to 0.4 s gives local -0.1 s, so the child is sent to 0
    // once and skipped afterwards.
    if (forward ? (local < 0 || (child.complete_ && local >= span)) : (child.totalNs_ == 0 && local <= 0)) return true;
    child.Goto(std::clamp<std::int64_t>(local, 0, span));
    // A dropped child does not end the walk; only the sequence itself being stopped, perhaps by a
    // child's callback, does.
    return !Stopped();
  };
  // Backwards, later slots go first so the earliest child's value is the one left showing.
  if (forward) {
    for (Item& item : items_) {
      if (!visit(item)) return false;
    }
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (!visit(*it)) return false;
    }
  }
  return true;
}

void SequenceTween::RewindChildren() {
  // In reverse, so that when several children write the same property the earliest one's start
  // value is written last.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween && it->tween->IsActive()) it->tween->Rewind();
  }
  playheadNs_ = 0;
}

void SequenceTween::Rewind() {
  // The children show their start values already; drawing the playhead at 0 would run callbacks.
  RewindChildren();
  for (Item& item : items_) item.fired = false;
  // Back to "nothing rendered", or the next ShowPlayhead could take the new loop for a change and
  // first play the old one to its end.
  renderedLoop_ = -1;
  totalNs_ = 0;
  completedLoops_ = 0;
  complete_ = false;
}

void SequenceTween::Release() {
  // Nested children have left the manager's list, so their callbacks are released from here.
  for (Item& item : items_) {
    if (item.tween) item.tween->Release();
  }
  items_.clear();
  Tween::Release();
}

}  // namespace tween
