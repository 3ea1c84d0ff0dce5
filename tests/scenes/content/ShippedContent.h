#pragma once
// A fresh engine with the game's content registered the way the app registers it, and the
// loader's downloads of every shipped template completed.
#include <gtest/gtest.h>

#include <string>

#include "frame/rigs/RigClips.h"
#include "frame/startup/LoadManager.h"
#include "platform/rig/SkeletonAnimation.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineTest.h"

namespace content_testing {

class ShippedContent : public testing_support::EngineTest {
 protected:
  ShippedContent() { scenes::RegisterAll(engine()); }

  // The loader of the home scene, made through Instance; its first frame starts the downloads.
  LoadManager& LoadedTemplates() {
    LoadManager* loader = LoadManager::Instance();
    const bool done = RunUntil(
        [loader] {
          return loader->m_isLoadDragonComplete && loader->m_isLoadCreepComplete &&
                 loader->m_isLoadSkillComplete;
        },
        2.0);
    EXPECT_TRUE(done) << "the template downloads did not complete";
    return *loader;
  }

  // A fresh unit id for every rig a test builds.
  std::string NextId() { return "unit-" + std::to_string(++ids_); }

  static std::string TrackClip(const rig::SkeletonAnimation* skeleton) {
    const rig::TrackEntry* entry = skeleton ? skeleton->state().GetCurrent(rig_clips::kTrack) : nullptr;
    return entry ? entry->animation : "";
  }
  static bool TrackLoops(const rig::SkeletonAnimation* skeleton) {
    const rig::TrackEntry* entry = skeleton ? skeleton->state().GetCurrent(rig_clips::kTrack) : nullptr;
    return entry != nullptr && entry->loop;
  }

 private:
  int ids_ = 0;
};

}  // namespace content_testing
