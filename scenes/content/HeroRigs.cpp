/*
 * Builds one hero rig per race and adds it to the registry that holds them. AddHeroRigs looks for
 * the races already listed and calls BuildHeroRig for the rest, parenting the new rigs under the
 * registry's own object.
 */
#include "scenes/content/HeroRigs.h"

#include <memory>
#include <string>
#include <vector>

#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "scenes/content/UnitClips.h"

namespace content {
namespace {

constexpr engine::Vector2 kHeroSize{2, 3};
constexpr engine::Vector2 kAvatarPixels{128, 128};

// Sprite names use the member name: "DarkElf", not the server's "Dark Elf".
const char* RaceName(HeroRace race) {
  switch (race) {
    case HeroRace::Human:
      return "Human";
    case HeroRace::Elf:
      return "Elf";
    case HeroRace::DarkElf:
      return "DarkElf";
    case HeroRace::Orc:
      return "Orc";
  }
  // Reached only by a value outside the four members, which then gets the human names.
  return "Human";
}

}  // namespace

CharacterAnimManager* BuildHeroRig(HeroRace race, engine::GameObject* parent) {
  const std::string objectName = std::string("Hero Body ") + RaceName(race);
  // A hero has just two clips, idle and attack, with lengths of its own instead of a class's.
  auto data = std::make_shared<const rig::SkeletonData>(
      objectName,
      std::vector<rig::AnimationClip>{{kIdleClip, kHeroIdleSeconds}, {kAttackClip, kHeroAttackSeconds}});
  rig::SkeletonAnimation* skeleton = AddSkeletonObject(objectName, parent, std::move(data), kHeroSize);
  auto* hero = skeleton->gameObject()->AddComponent<CharacterAnimManager>();
  hero->m_skeletonAnim = skeleton;
  hero->m_mesh = skeleton->GetComponent<engine::MeshRenderer>();
  hero->m_idle = kIdleClip;
  hero->m_actionAttack = kAttackClip;
  hero->m_race = race;
  // For the dark elf the two sprite names are "HeroAvatarDarkElf" and "AccountAvatarDarkElf".
  hero->m_avatar = engine::Sprite{std::string("HeroAvatar") + RaceName(race), kAvatarPixels};
  hero->m_accountAvatar = engine::Sprite{std::string("AccountAvatar") + RaceName(race), kAvatarPixels};
  // Called last, once the skeleton and mesh references are set.
  hero->EnableCharacter(false);
  return hero;
}

void AddHeroRigs(SkeletonForUIManager& registry) {
  for (HeroRace race : {HeroRace::Human, HeroRace::Elf, HeroRace::DarkElf, HeroRace::Orc}) {
    bool present = false;
    // An empty entry counts for no race, so running this again adds only the races without a live
    // rig.
    for (const auto& rig : registry.m_listCharacter) present = present || (rig && rig->Race() == race);
    if (!present) registry.m_listCharacter.emplace_back(BuildHeroRig(race, registry.gameObject()));
  }
}

}  // namespace content
