// The tween manager's per-frame cost at 1,000, 10,000 and 100,000 running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"

namespace {

// N float tweens running at once (long enough never to finish during the run).
void BM_FrameTweens(benchmark::State& state) {
  engine::Engine e;
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count);
  for (float& v : values) {
    tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6)->SetEase(tween::Ease::OutQuad);
  }
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["tweens"] = static_cast<double>(tween::TweenManager::Current().ActiveCount());
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameTweens)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
