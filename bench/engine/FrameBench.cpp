// One frame of the engine under typical idle loads.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

struct Idle : engine::Behaviour {
  void Update() override { benchmark::ClobberMemory(); }
};

struct Host : engine::Behaviour {};

engine::Routine WaitForever() {
  for (;;) co_await engine::WaitForSeconds(3600);
}

// 1,000 objects in a shallow tree (10 roots of 100), 100 of them with an active behaviour.
void BM_IdleFrame1000Objects(benchmark::State& state) {
  engine::Engine e;
  for (int r = 0; r < 10; ++r) {
    auto* root = engine::GameObject::Create("Root" + std::to_string(r));
    for (int i = 0; i < 99; ++i) {
      auto* go = engine::GameObject::Create("Node" + std::to_string(i), root);
      if (i % 10 == 0) go->AddComponent<Idle>();
    }
  }
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_IdleFrame1000Objects);

void BM_Frame1000WaitingRoutines(benchmark::State& state) {
  engine::Engine e;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  for (int i = 0; i < 1000; ++i) host->StartRoutine(WaitForever());
  e.Step(1.0 / 60);
  for (auto _ : state) e.Step(1.0 / 60);
  state.counters["routines"] = 1000;
}
BENCHMARK(BM_Frame1000WaitingRoutines);

}  // namespace


