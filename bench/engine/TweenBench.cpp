// The tween manager's per-frame cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace {

// 10,000 float tweens running at once (long enough never to finish during the run).
void BM_Frame10000Tweens(benchmark::State& state) {
  engine::Engine e;
  std::vector<float> values(10000);
  for (float& v : values) {
    tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6)->SetEase(tween::Ease::OutQuad);
  }
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["tweens"] = static_cast<double>(tween::TweenManager::Current().ActiveCount());
}
BENCHMARK(BM_Frame10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
