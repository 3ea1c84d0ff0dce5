#pragma once
// The remote bundles of the game: every dragon, creep and skill-effect template, registered with
// the asset store under a key per template, and the three reference lists that name them for the
// loader. A reference is only a key into this content; nothing is downloaded.
#include <string>

#include "frame/startup/LoadManager.h"

namespace assets {
class RemoteAssets;
}

namespace content {

inline constexpr const char* kDragonKeyPrefix = "Dragons/";
inline constexpr const char* kCreepKeyPrefix = "Creeps/";
inline constexpr const char* kSkillKeyPrefix = "Skills/";

// One builder per template: "Dragons/FireDragonTanker1", "Creeps/FireTankerBoss",
// "Skills/DragonMegaImpact", ...
void RegisterRemoteContent(assets::RemoteAssets& store);

// The loader's lists of every registered template: dragons, creeps then bosses, skills in the
// order of SkillLooks.
LoadManager::ReferenceLists ContentReferences();

// Both, for the current engine.
void InstallRemoteContent();

}  // namespace content
