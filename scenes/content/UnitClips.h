#pragma once
// The six clips every unit skeleton of the bundles carries (dragon pieces, creeps, bosses) and
// the helper that makes a skeleton object with its renderer. Durations are in seconds and
// multiples of 1/4, so the battle's timings land on exact frames of the virtual clock.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/rig/SkeletonData.h"

namespace engine {
class GameObject;
}
namespace rig {
class SkeletonAnimation;
}

namespace content {

inline constexpr const char* kIdleClip = "Idle";
inline constexpr const char* kAttackClip = "Attack";
inline constexpr const char* kHitClip = "Hit";
inline constexpr const char* kBuffClip = "Buff";
inline constexpr const char* kSkillClip = "Skill";
inline constexpr const char* kUltimateClip = "Ultimate";

struct UnitClipDurations {
  float idle, attack, hit, buff, skill, ultimate;
};

// The clips of a unit of a class code ("TK", "SP", "WR", "RG", "MG"): heavy classes swing longer.
// An unknown code gets the warrior's clips.
UnitClipDurations ClassClips(std::string_view classCode);

// Skeleton data named `name` with the six unit clips.
rig::SkeletonDataPtr UnitSkeleton(const std::string& name, const UnitClipDurations& durations);

// An object under `parent` carrying the skeleton and, apart from it, its renderer.
rig::SkeletonAnimation* AddSkeletonObject(const std::string& objectName, engine::GameObject* parent,
                                          rig::SkeletonDataPtr data, engine::Vector2 size);

}  // namespace content
