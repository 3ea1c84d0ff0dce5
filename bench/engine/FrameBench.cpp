// One frame of the engine under idle loads, at 1,000, 10,000 and 100,000 items, so the cost
// per item can be read across the sizes (the "per_*" counters: seconds per item).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"

namespace {

struct Idle : engine::Behaviour {
  void Update() override { benchmark::ClobberMemory(); }
};

// Data on an object that the frame never calls, like an image or a label.
struct Plain : engine::Behaviour {};

engine::Routine WaitForever() {
  for (;;) co_await engine::WaitForSeconds(3600);
}

engine::Routine FinishNextFrame() { co_await engine::NextFrame(); }

benchmark::Counter PerItem(benchmark::IterationCount items) {
  return benchmark::Counter(static_cast<double>(items),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1'000)->Arg(10'000)->Arg(100'000); }

// N objects in a shallow tree (roots of 100), every tenth with a behaviour with an empty Update.
// With withPlain, every object also carries a component that has no Update or LateUpdate.
void BuildIdleScene(int objects, bool withPlain) {
  for (int r = 0; r < objects / 100; ++r) {
    auto* root = engine::GameObject::Create("Root" + std::to_string(r));
    if (withPlain) root->AddComponent<Plain>();
    for (int i = 0; i < 99; ++i) {
      auto* go = engine::GameObject::Create("Node" + std::to_string(i), root);
      if (withPlain) go->AddComponent<Plain>();
      if (i % 10 == 0) go->AddComponent<Idle>();
    }
  }
}

void BM_IdleFrame(benchmark::State& state) {
  engine::Engine e;
  const auto objects = static_cast<int>(state.range(0));
  BuildIdleScene(objects, false);
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["per_object"] = PerItem(objects);
}
BENCHMARK(BM_IdleFrame)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameWithPlainComponents(benchmark::State& state) {
  engine::Engine e;
  const auto objects = static_cast<int>(state.range(0));
  BuildIdleScene(objects, true);
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["per_object"] = PerItem(objects);
}
BENCHMARK(BM_IdleFrameWithPlainComponents)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// N behaviours with an Update, 100 to an object: the cost of the Update pass itself, with the
// components close together in memory (in the idle scenes above they lie ten objects apart).
void BM_FrameUpdateCalls(benchmark::State& state) {
  engine::Engine e;
  const auto behaviours = static_cast<int>(state.range(0));
  for (int r = 0; r < behaviours / 100; ++r) {
    auto* go = engine::GameObject::Create("Host" + std::to_string(r));
    for (int i = 0; i < 100; ++i) go->AddComponent<Idle>();
  }
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["per_call"] = PerItem(behaviours);
}
BENCHMARK(BM_FrameUpdateCalls)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// N routines on one object, each waiting an hour.
void BM_FrameWaitingRoutines(benchmark::State& state) {
  engine::Engine e;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Plain>();
  const auto routines = state.range(0);
  for (int i = 0; i < routines; ++i) host->StartRoutine(WaitForever());
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["per_routine"] = PerItem(routines);
}
BENCHMARK(BM_FrameWaitingRoutines)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// The frame in which N routines, started before it, all finish.
void BM_FrameRoutinesFinishing(benchmark::State& state) {
  engine::Engine e;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Plain>();
  const auto routines = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < routines; ++i) host->StartRoutine(FinishNextFrame());
    state.ResumeTiming();
    e.Step(1.0 / 60);
  }
  state.counters["per_routine"] = PerItem(routines);
}
BENCHMARK(BM_FrameRoutinesFinishing)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
