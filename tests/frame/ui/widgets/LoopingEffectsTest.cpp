// The three endless effects: a fade, a bob and a pulse, each going back and forth from the
// component's first frame until its object is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "frame/ui/widgets/EffectFade.h"
#include "frame/ui/widgets/EffectJump.h"
#include "frame/ui/widgets/EffectScale.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using testing_support::EngineTest;

constexpr double kLeg = 0.5;  // seconds of one way of every effect below
constexpr std::int64_t kLegNs = 500'000'000;

struct LoopCase {
  const char* name;
  std::function<engine::Behaviour*(GameObject*)> add;  // adds the effect, set to kLeg
  std::function<float(const GameObject*)> read;
  float start, far;
};
QV_PRINT_CASE(LoopCase, c.name)

// An object with every part an effect may look for: a rectangle 10 units up, a scale of
// (2, 3, 4), a fully opaque fade group.
GameObject* MakeEffectObject() {
  auto* go = GameObject::Create("Effect");
  go->AddComponent<ui::RectTransform>()->anchoredPosition = {5, 10};
  go->AddComponent<ui::CanvasGroup>();
  go->transform().SetLocalScale({2, 3, 4});
  return go;
}

const LoopCase kLoopCases[] = {
    {"Fade",
     [](GameObject* go) {
       auto* fade = go->AddComponent<EffectFade>();
       fade->m_timeFade = kLeg;
       return fade;
     },
     [](const GameObject* go) { return go->GetComponent<ui::CanvasGroup>()->alpha(); }, 1, 0},
    {"Jump",
     [](GameObject* go) {
       auto* jump = go->AddComponent<EffectJump>();
       jump->m_timeJump = kLeg;
       jump->m_posPlusY = 12.25f;  // a rise in fractions of a unit stays in fractions
       return jump;
     },
     [](const GameObject* go) { return go->GetComponent<ui::RectTransform>()->anchoredPosition.y; }, 10,
     22.25f},
    {"Scale",
     [](GameObject* go) {
       auto* pulse = go->AddComponent<EffectScale>();
       pulse->m_timeJump = kLeg;
       pulse->m_scalePlus = 1.5f;
       return pulse;
     },
     [](const GameObject* go) { return go->transform().localScale().x; }, 2, 3},
};

class LoopingEffect : public EngineTest, public ::testing::WithParamInterface<LoopCase> {
 protected:
  float Read() const { return GetParam().read(go_); }
  GameObject* go_ = MakeEffectObject();
  engine::Behaviour* effect_ = GetParam().add(go_);
};

TEST_P(LoopingEffect, GoesBackAndForthFromItsFirstFrameInCoarseSteps) {
  const LoopCase& c = GetParam();
  EXPECT_EQ(Read(), c.start);
  Step();  // its first frame starts it where it stands
  EXPECT_EQ(Read(), c.start);
  Step(kLeg);
  EXPECT_FLOAT_EQ(Read(), c.far);
  Step(kLeg / 2);
  EXPECT_GT(Read(), std::min(c.start, c.far));
  EXPECT_LT(Read(), std::max(c.start, c.far));
  Step(kLeg / 2);
  EXPECT_FLOAT_EQ(Read(), c.start);
  Step(3 * kLeg);  // many legs in one frame: an odd count lands on the far end
  EXPECT_FLOAT_EQ(Read(), c.far);
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 1);
}

TEST_P(LoopingEffect, ReachesEachEndOnTheFrameItsLegRunsOutAt60Fps) {
  const LoopCase& c = GetParam();
  Step();
  const int frames = FramesToReach(kLegNs, kStepFrameNs);
  StepFrames(frames - 1, kStepFrameNs);
  EXPECT_GT(std::abs(Read() - c.far), 1e-3f) << "one frame short of the far end";
  StepFrames(1, kStepFrameNs);
  EXPECT_NEAR(Read(), c.far, 1e-5f);
  StepFrames(FramesToReach(2 * kLegNs, kStepFrameNs) - frames, kStepFrameNs);
  EXPECT_NEAR(Read(), c.start, 1e-5f);
}

TEST_P(LoopingEffect, DisablingAndEnablingNeitherStopsNorRestartsIt) {
  const LoopCase& c = GetParam();
  Step();
  Step(kLeg / 4);
  go_->SetActive(false);
  Step(kLeg / 4);
  go_->SetActive(true);
  effect_->SetEnabled(false);
  Step(kLeg / 4);
  effect_->SetEnabled(true);
  Step(kLeg / 4);
  EXPECT_FLOAT_EQ(Read(), c.far) << "one leg since its first frame, pauses and all";
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 1);
}

TEST_P(LoopingEffect, ObjectDestroyedMidLegTakesItsTweenAlong) {
  Step();
  Step(kLeg / 2);
  engine::Destroy(go_);
  Step();
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0);
  Step(kLeg);  // the sanitizers see any touch of the gone object
}

INSTANTIATE_TEST_SUITE_P(Effects, LoopingEffect, ::testing::ValuesIn(kLoopCases),
                         testing_support::CaseName());

using LoopingEffects = EngineTest;

TEST_F(LoopingEffects, WithoutThePartTheyMoveNothing) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
  };
  const Case cases[] = {
      {"fade without a fade group",
       [](GameObject* go) { go->AddComponent<EffectFade>()->m_timeFade = kLeg; }},
      {"jump without a rectangle", [](GameObject* go) { go->AddComponent<EffectJump>()->m_timeJump = kLeg; }},
      {"scale without a rectangle",
       [](GameObject* go) { go->AddComponent<EffectScale>()->m_timeJump = kLeg; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::Create("Bare");
    c.add(go);
    Step();
    EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0);
    EXPECT_EQ(go->transform().localScale(), Vector3::one());
    engine::DestroyImmediate(go);
  }
}

TEST_F(LoopingEffects, PulseTopsAtWidthAndHeightTimesTheFactorAndDepthOne) {
  auto* go = MakeEffectObject();
  auto* pulse = go->AddComponent<EffectScale>();
  pulse->m_timeJump = kLeg;
  pulse->m_scalePlus = 1.5f;
  Step();
  go->transform().SetLocalScale({7, 7, 7});  // read once, on the first frame
  Step(kLeg);
  EXPECT_EQ(go->transform().localScale(), (Vector3{3, 4.5f, 1}));
  Step(kLeg);
  EXPECT_EQ(go->transform().localScale(), (Vector3{2, 3, 4}));
}

}  // namespace
