/*
 * Keeps the list of tweens in play and advances each by the frame's scaled or unscaled time in a
 * late engine system. Kills only mark tweens as stopped; the cleanup at the end of Update takes
 * them off the list, so callbacks can add and kill tweens during a pass. A tween adopted by a
 * sequence may stay listed until that cleanup, which is why every query skips nested ones.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace tween {

TweenManager::TweenManager() : engine_(&engine::Engine::Current()) {
  // The lambda holds a plain this, so the manager has to stay in place for as long as the engine
  // runs its late systems.
  engine_->AddLateSystem([this] { Update(); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return engine::Engine::Current().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return;
  tween->addedFrame_ = engine_->inFrame() ? engine_->frameCount() : -1;
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
  const std::int64_t scaled = engine_->deltaNs();
  const std::int64_t unscaled = engine_->unscaledDeltaNs();
  const int frame = engine_->frameCount();
  // Tweens added from callbacks land past `count` and wait for the next frame. Nothing
  // leaves the list until the pass is over, so the raw pointers stay valid throughout.
  const std::size_t count = tweens_.size();
  bool anyGone = false;
  // By index, because a callback that adds a tween can reallocate the vector.
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (t->nested_ || t->Stopped()) {
      anyGone = true;
      continue;
    }
    // Tested after Stopped(), so a paused tween whose target is gone is still cleaned up.
    if (t->paused_) continue;
    // A tween added during this frame gets 0, as the frame's time passed before it existed. Goto
    // still runs, so without a delay it starts and shows its first value now.
    const std::int64_t delta = t->addedFrame_ == frame ? 0 : (t->unscaled_ ? unscaled : scaled);
    t->Goto(t->totalNs_ + delta);
    anyGone = anyGone || !t->IsActive();
  }
  if (!anyGone) return;
  // Stopped tweens let go of their callbacks; a sequence's child is now the sequence's.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
    // Removed without Release, because the sequence still needs the child's callbacks.
    if (t->nested_) return true;
    if (t->IsActive()) return false;
    t->Release();
    return true;
  });
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  // Completing runs callbacks, which may add tweens: those are not part of this kill.
  const std::size_t count = tweens_.size();
  int killed = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: Kill runs callbacks that may add tweens and reallocate the vector.
    const std::shared_ptr<Tween> t = tweens_[i];
    if (t->nested_ || !t->IsActive() || !match(*t)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const engine::Object* target, bool complete) {
  if (target == nullptr) return 0;
  return KillWhere([target](const Tween& t) { return t.IsTargetOf(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::PendingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) {
    // Leaves out tweens that will not end by themselves: paused ones and forever loops. A
    // zero-length forever loop does count, since it plays once and ends. One playing, one paused
    // and one forever tween give 1 here and 3 in ActiveCount.
    return !t->nested_ && t->IsActive() && !t->paused_ && !(t->IsInfinite() && t->durationNs_ > 0);
  }));
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const std::shared_ptr<Tween>& t) { return !t->nested_ && t->IsActive(); }));
}

bool TweenManager::IsTweening(const engine::Object* target) const {
  return target != nullptr && std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<Tween>& t) {
           // An object animated only by a sequence's child gives false, as the child is nested.
           return !t->nested_ && t->IsActive() && t->IsTargetOf(target);
         });
}

int Kill(const engine::Object* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int KillById(std::string_view id, bool complete) { return TweenManager::Current().KillById(id, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
bool IsTweening(const engine::Object* target) { return TweenManager::Current().IsTweening(target); }

}  // namespace tween
