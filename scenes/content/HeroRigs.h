#pragma once
// The hero rigs the rig registry holds, one per race, with the race's portrait and account
// picture. Unlike the unit rigs they ship with the scene, not in a remote bundle.
#include "backend/records/PlayerEnums.h"

class CharacterAnimManager;
class SkeletonForUIManager;
namespace engine {
class GameObject;
}

namespace content {

inline constexpr float kHeroIdleSeconds = 2.0f;
inline constexpr float kHeroAttackSeconds = 1.5f;

// "Hero Body <race>" under `parent`, with its skeleton ("Idle", "Attack") and renderer, hidden.
CharacterAnimManager* BuildHeroRig(HeroRace race, engine::GameObject* parent);

// One rig per race under the registry's object, appended to its hero list; a race that has a
// rig there already gets no second one.
void AddHeroRigs(SkeletonForUIManager& registry);

}  // namespace content
