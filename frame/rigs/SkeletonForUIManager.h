#pragma once
// SkeletonForUIManager: the registry of the rigs shown in screens. Its object is the parent of
// every rig the asset catalogue builds; the catalogue appends each new rig to one of the three
// unit lists, and the hero rigs (one per race) are set with the scene. Screens show a rig by
// unit id at a scale (always on the sorting layer "Effect" at order 10), place it, hide it,
// and select, show, animate and hide the hero rig.
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "frame/Singleton.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class SkeletonForUIManager : public Singleton<SkeletonForUIManager> {
 public:
  static constexpr const char* kShownLayer = "Effect";
  static constexpr int kShownOrder = 10;

  std::vector<engine::Ref<DragonBodyManager>> m_listDragon;         // the player's dragons
  std::vector<engine::Ref<CreepBodyManager>> m_listCreep;           // creeps and bosses
  std::vector<engine::Ref<DragonBodyManager>> m_listDragonEnemies;  // enemy dragons
  std::vector<engine::Ref<CharacterAnimManager>> m_listCharacter;   // hero rigs, one per race
  engine::Ref<CharacterAnimManager> m_characterSeleted;

  std::vector<engine::Ref<DragonBodyManager>>& ListDragon() { return m_listDragon; }
  std::vector<engine::Ref<CreepBodyManager>>& ListCreep() { return m_listCreep; }
  std::vector<engine::Ref<DragonBodyManager>>& ListDragonEnemies() { return m_listDragonEnemies; }

  // Player dragons.
  void EnableDragonSkeleton(const std::string& id, engine::Vector3 scale);
  void SetUpSkeletonPosition(const std::string& id, engine::Vector3 position);
  void DisableDragonSkeleton(const std::string& id);
  void DisableDragonSkeleton();
  // The rig of the id, or else the first one; nullptr for an empty list.
  DragonBodyManager* GetDragonByID(const std::string& id) const;

  // Creeps and bosses.
  void EnableDemonSkeleton(const std::string& id, engine::Vector3 scale);
  void SetupSkeletonDemonPosition(const std::string& id, engine::Vector3 position);
  void DisableDemonSkeleton();
  void DisableDemonSkeleton(const std::string& id);
  CreepBodyManager* GetMonsterByID(const std::string& id) const;

  // Enemy dragons, shown turned by 180 degrees about the vertical axis.
  void EnableDragonEnemySkeleton(const std::string& id, engine::Vector3 scale);
  void SetUpSkeletonEnemyPosition(const std::string& id, engine::Vector3 position);
  void DisableDragonEnemySkeleton();
  void DisableDragonEnemySkeleton(const std::string& id);
  DragonBodyManager* GetDragonEnemyByID(const std::string& id) const;

  // Hero rigs. Before any rig is selected, placing and the attack pose do nothing and showing
  // hides every hero rig.
  void SetCharacter(HeroRace race);
  void EnableCharacterSkeleton(engine::Vector3 scale);
  void SetUpSkeletonCharPosition(engine::Vector3 position);
  void CharacterAttackAnim();
  void DisableCharacterSkeleton();
  // At log-out: every hero rig hidden; the selection stays.
  void ResetData();
  // The sprite of the race's rig, or else of the first rig; no sprite for an empty list.
  engine::Sprite GetHeroAvatar(HeroRace race) const;
  engine::Sprite GetAccountAvatar(HeroRace race) const;

 private:
  CharacterAnimManager* FindCharacter(HeroRace race) const;
};
