#pragma once
// A bench as its development scene builds it: the scene loaded and its first frame run, with
// the helpers the bench tests read the rigs and effects through.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "scenes/dev/DevScenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SkillFixtures.h"

namespace bench_testing {

class BenchFixture : public testing_support::EngineTest {
 protected:
  explicit BenchFixture(std::string_view scene) {
    scenes::dev::RegisterDevScenes(engine());
    engine().LoadScene(scene);
    Step();  // activation
    Step();  // the bench's first frame, and the effects'
  }

  // The button of that name, pressed as a tap would.
  void Tap(std::string_view buttonName) {
    engine::GameObject* go = engine().FindGameObject(buttonName);
    ASSERT_NE(go, nullptr) << buttonName;
    ASSERT_TRUE(go->GetComponent<ui::Button>()->Press()) << buttonName;
  }

  static std::string BodyClip(const DragonBodyManager& dragon) {
    return testing_support::ClipOnTrack1(dragon.m_body->m_skeletonBody.Get());
  }

  // The clips an effect's halves play now, back then front ("Hit_B Hit_F"); "" for none.
  static std::string EffectClips(const SkillManager& effect) {
    std::string clips;
    for (const std::string& clip : {testing_support::ClipOnTrack1(testing_support::BackSkeleton(effect)),
                                    testing_support::ClipOnTrack1(testing_support::FrontSkeleton(effect))}) {
      if (!clip.empty()) clips += (clips.empty() ? "" : " ") + clip;
    }
    return clips;
  }

  // The hit clips the effect has, in the same form: what its hit plays.
  static std::string HitClipsOf(const SkillManager& effect) {
    std::string clips = effect.m_animPart1->m_hitB;
    if (!effect.m_animPart2->m_hitF.empty()) clips += (clips.empty() ? "" : " ") + effect.m_animPart2->m_hitF;
    return clips;
  }

  // The back half's renderer: where SetLayer lays the effect (order - 1).
  static const engine::Renderer* BackRenderer(const SkillManager& effect) {
    return testing_support::BackSkeleton(effect)->GetComponent<engine::Renderer>();
  }

  // Frames of 1/60 s until the effect plays its hit, at most `limit` seconds; -1 when it never does.
  int FramesUntilHit(const SkillManager& effect, double limit = 5.0) {
    const std::string wanted = HitClipsOf(effect);
    for (int frames = 0; frames <= FramesToReach(engine::SecondsToNs(limit), kStepFrameNs); ++frames) {
      if (EffectClips(effect) == wanted) return frames;
      Step();
    }
    return -1;
  }
};

}  // namespace bench_testing
