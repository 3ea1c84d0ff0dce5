#pragma once
// Shared by the tween tests: a fixture with a float to tween and a tally of callbacks.
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace tween_test {

// How often each callback of one tween ran.
struct Tally {
  int starts = 0, updates = 0, steps = 0, completes = 0, kills = 0;
  int total() const { return starts + updates + steps + completes + kills; }
};

inline void Count(tween::Tween& t, Tally& tally) {
  t.OnStart([&tally] { ++tally.starts; })
      .OnUpdate([&tally] { ++tally.updates; })
      .OnStepComplete([&tally] { ++tally.steps; })
      .OnComplete([&tally] { ++tally.completes; })
      .OnKill([&tally] { ++tally.kills; });
}

class TweenTest : public testing_support::EngineTest {
 protected:
  tween::TweenManager& manager() { return tween::TweenManager::Current(); }

  // A linear tween of `value` to `end`, so progress reads straight off the value.
  std::shared_ptr<tween::Tween> TweenValue(float end, double duration) {
    auto t = tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    t->SetEase(tween::Ease::Linear);
    return t;
  }

  float value = 0;
};

}  // namespace tween_test
