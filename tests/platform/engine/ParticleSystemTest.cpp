/*
 * Runs particle effects through simulated frames and checks when they play, stop and restart.
 * Effects are built idle by MakeSystem, started with Play and advanced with RunFor, whose seconds
 * are real time, while an effect's duration counts in scaled game time. The remaining tests cover
 * how Play and Stop travel down the object hierarchy, how reactivation restarts an effect, and how
 * the system finds the renderer on its own object.
 */
#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/engine/ParticleSystemRenderer.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem* MakeSystem(float duration, bool loop, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create("Effect", parent);
    // A new system plays on awake by default, as the pooled test relies on, so the object stays
    // inactive until that is turned off. Otherwise the effect would already be playing before a
    // test calls Play.
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    system->SetDuration(duration);
    system->SetLoop(loop);
    system->SetPlayOnAwake(false);
    go->SetActive(true);
    return system;
  }
};

TEST_F(ParticleSystemTest, OneShotEffectStopsAfterItsDurationOfGameTime) {
  struct Case {
    const char* name;
    float timeScale;
    double stopsAfter;  // real seconds
  };
  // The stop time is the duration divided by the time scale: 1.0 / 0.5 gives 2.0 real seconds and
  // 1.0 / 2 gives 0.5.
  const Case cases[] = {{"normal time", 1, 1.0}, {"half speed", 0.5f, 2.0}, {"double speed", 2, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    ParticleSystem* system = MakeSystem(1.0f, false);
    system->Play();
    // The checks sit 0.05 s either side of the expected stop, so the exact frame it falls on
    // doesn't matter. At half speed that is 1.95 s and 2.05 s.
    RunFor(c.stopsAfter - 0.05);
    EXPECT_TRUE(system->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(system->isPlaying());
    engine::DestroyImmediate(system->gameObject());
  }
}

TEST_F(ParticleSystemTest, PausedGameTimeHoldsAnEffect) {
  engine::Time::SetTimeScale(0);
  ParticleSystem* system = MakeSystem(1.0f, false);
  system->Play();
  // Five real seconds at scale 0 add no game time, so the one second duration is never used up.
  RunFor(5.0);
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingEffectKeepsPlaying) {
  ParticleSystem* system = MakeSystem(1.0f, true);
  system->Play();
  RunFor(3.5);
  EXPECT_TRUE(system->isPlaying());
  // After 3.5 s a one second loop is halfway through its fourth pass, so time() has to wrap and
  // not keep counting up.
  EXPECT_NEAR(system->time(), 0.5, 1e-3);
}

TEST_F(ParticleSystemTest, PlayAndStopReachActiveEnabledChildren) {
  ParticleSystem* root = MakeSystem(1.0f, true);
  ParticleSystem* child = MakeSystem(1.0f, true, root->gameObject());
  ParticleSystem* grandchild = MakeSystem(1.0f, true, child->gameObject());
  ParticleSystem* disabled = MakeSystem(1.0f, true, root->gameObject());
  disabled->SetEnabled(false);
  ParticleSystem* inactive = MakeSystem(1.0f, true, root->gameObject());
  inactive->gameObject()->SetActive(false);

  // Passing false keeps the call to this one system, so neither the grandchild below nor the root
  // above starts.
  child->Play(false);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(grandchild->isPlaying());
  EXPECT_FALSE(root->isPlaying());

  // The child is already playing here, and the call must still pass through it to reach the
  // grandchild.
  root->Play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_FALSE(inactive->isPlaying());

  root->Stop();
  EXPECT_FALSE(root->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  EXPECT_FALSE(grandchild->isPlaying());
}

TEST_F(ParticleSystemTest, PooledEffectReplaysWhenReactivated) {
  auto* go = engine::GameObject::Create("Pooled");
  // Added to an active object, the system starts playing at once, and the loop and duration set
  // afterwards apply to that running play.
  auto* system = go->AddComponent<ParticleSystem>();
  system->SetLoop(false);
  system->SetDuration(0.5f);
  EXPECT_TRUE(system->isPlaying());
  RunFor(1.0);
  EXPECT_FALSE(system->isPlaying());
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  // Reactivation starts over from zero and doesn't resume at the point where the effect ended.
  EXPECT_EQ(system->time(), 0);
}

TEST_F(ParticleSystemTest, SortingLivesOnTheRendererBeside) {
  ParticleSystem* system = MakeSystem(1.0f, true);
  EXPECT_EQ(system->renderer(), nullptr);
  auto* renderer = system->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
  renderer->SetSortingOrder(12);
  ASSERT_EQ(system->renderer(), renderer);
  // The lookup by base type must find the same component, with the order set through the derived
  // one.
  EXPECT_EQ(system->gameObject()->GetComponent<engine::Renderer>()->sortingOrder(), 12);
}

}  // namespace
