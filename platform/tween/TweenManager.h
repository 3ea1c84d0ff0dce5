#pragma once
// TweenManager: the engine service that plays every tween, once a frame as a late system.
//
// Tweens update in creation order, scaled and unscaled ones interleaved, each by its own
// delta (the scaled or the real frame time). A tween made during frame N shows its start at
// frame N's update without moving (so a zero delay fires there, never while it is being
// made), and moves by whole frame deltas from frame N+1 on: a 1 s tween completes exactly
// when 1 s has passed. Tweens made while the manager updates wait for the next frame;
// killing tweens from their callbacks is safe.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace tween {

class TweenManager {
 public:
  TweenManager();  // registers with the current engine
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, made on first use.
  static TweenManager& Current();

  // Starts playing a tween; the creation functions call this.
  void Add(std::shared_ptr<Tween> tween);

  // Kills every playing tween of `target` (not those inside a sequence); answers how many.
  int Kill(const engine::Object* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);

  // Active tweens that will finish on their own: not paused, not looping forever.
  int PendingCount() const;
  // Every active tween the manager plays (sequence children not counted).
  int ActiveCount() const;
  bool IsTweening(const engine::Object* target) const;

 private:
  void Update();
  template <class Match>
  int KillWhere(Match match, bool complete);

  engine::Engine* engine_;
  std::vector<std::shared_ptr<Tween>> tweens_;  // creation order
};

// Shorthands on the current engine's manager.
int Kill(const engine::Object* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const engine::Object* target);

namespace detail {
// Hands a new tween to the current manager and gives it back; the creation functions use it.
template <class T>
std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
  TweenManager::Current().Add(tween);
  return tween;
}
}  // namespace detail

}  // namespace tween
