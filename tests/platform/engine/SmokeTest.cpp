/*
 * Records the callbacks of one behaviour from creation to destruction and compares their order.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {
using testing_support::EngineTest;

struct Recorder : engine::Behaviour {
  // Not owned; it must outlive the object, because OnDestroy still writes to it.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("Awake"); }
  void OnEnable() override { log->push_back("OnEnable"); }
  void Start() override { log->push_back("Start"); }
  void Update() override { log->push_back("Update"); }
  void OnDisable() override { log->push_back("OnDisable"); }
  void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST_F(EngineTest, SmokeLifecycle) {
  std::vector<std::string> log;
  auto* go = engine::GameObject::Create("A");
  go->AddComponent<Recorder>(&log);
  Step();
  engine::Destroy(go);
  Step();
  // Two updates for two steps: an object passed to Destroy still gets its update in the next step,
  // before it is disabled and destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "Update", "OnDisable", "OnDestroy"}));
}
}  // namespace
