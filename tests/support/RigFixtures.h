#pragma once
// Small rigs for tests, shaped like the authored templates: every piece object carries its
// rig component, a rig::SkeletonAnimation and an engine::MeshRenderer, and its clips are
// named "Idle", "Attack", "Hit", "Buff", "Skill" and "Ultimate".
//
//   DragonBodyManager* dragon = MakeDragonRig({.bodyCode = "WTWR"});
//   dragon->Load("CWTWRDR_UREMLC_1");
//   dragon->EnableDragon(true);
#include <string>

#include "backend/records/PlayerEnums.h"

class CharacterAnimManager;
class CreepBodyManager;
class DragonBodyManager;
namespace engine {
class GameObject;
}

namespace testing_support {

// Clip durations in seconds (exact in binary, so the virtual clock meets them exactly).
struct RigClipDurations {
  float idle, attack, hit, buff, skill, ultimate;
};
inline constexpr RigClipDurations kBodyClips{2.0f, 1.25f, 0.5f, 0.75f, 1.5f, 2.0f};
inline constexpr RigClipDurations kWingClips{2.0f, 1.0f, 0.5f, 0.75f, 1.5f, 2.0f};
inline constexpr RigClipDurations kPartClips{2.0f, 0.75f, 0.25f, 0.75f, 1.0f, 1.5f};
inline constexpr RigClipDurations kCreepClips{2.0f, 1.5f, 0.5f, 0.75f, 1.25f, 2.0f};
inline constexpr float kHeroAttackSeconds = 1.5f;

struct DragonRigSpec {
  std::string name = "FireDragonTanker1";
  // The body skeleton's code: its object is named "Dragon Body <code>_Body".
  std::string bodyCode = "FRTK";
  bool withWing = true;
  // Whether the body's own object also carries an AnimBodyPart (what Common parts choose).
  bool bodyCarriesPart = false;
  // The body code the template stores before the rig's first frame copies the body's.
  std::string storedRealSymbol = "FRTK";
};

// A dragon rig: root (DragonBodyManager, inactive like a template's copy) holding the body,
// the wing and the thirty part objects ("UncommonHorn" ... "MythicalRune"), under `parent`
// (nullptr: a root of the active scene). No parts are chosen until Load.
DragonBodyManager* MakeDragonRig(const DragonRigSpec& spec = {}, engine::GameObject* parent = nullptr);

// A creep rig: root (CreepBodyManager, inactive) with one skeleton object named
// "Creep Body <code>_Body".
CreepBodyManager* MakeCreepRig(const std::string& name = "FireCreepTanker", const std::string& code = "FRTK",
                               engine::GameObject* parent = nullptr);

// A hero rig: one object with CharacterAnimManager, skeleton ("Idle", "Attack") and renderer,
// avatars named "<race>Avatar" and "<race>Account".
CharacterAnimManager* MakeHeroRig(HeroRace race, engine::GameObject* parent = nullptr);

}  // namespace testing_support
