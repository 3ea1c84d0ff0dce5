#include "scenes/BattleFieldBuilder.h"

#include <string>
#include <vector>

#include "battle/director/BattleTeamManager.h"
#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"

namespace scenes {
namespace {

using engine::GameObject;

constexpr float kCentreGap = 2.0f;   // from the centre line to a side's front column
constexpr float kColumnStep = 1.5f;  // between a side's columns
constexpr float kRowStep = 1.5f;     // between the rows of a column
constexpr float kUnitHeight = 1.5f;  // the slot's collider
constexpr float kStrikeDistance = 1.0f;
constexpr float kCentrePivotX = (kCentreGap - kStrikeDistance) / 2;

// Where position n ("1" to "9") stands on a side. The positions fall in three columns by
// (n - 1) % 3, the player's front first and the other side's front last (battle/units/FieldLayer),
// and in rows by (n - 1) / 3.
engine::Vector3 GridPoint(int n, bool playerSide) {
  const int column = (n - 1) % 3;
  const int row = (n - 1) / 3;
  const float y = kRowStep - static_cast<float>(row) * kRowStep;
  if (playerSide) return {-(kCentreGap + static_cast<float>(column) * kColumnStep), y, 0};
  return {kCentreGap + static_cast<float>(2 - column) * kColumnStep, y, 0};
}

using Objects = std::vector<engine::Ref<GameObject>>;

Objects AddPivots(GameObject* content, const char* name, bool playerSide) {
  GameObject* pivots = GameObject::Create(name, content);
  Objects made;
  for (int n = 1; n <= kSlotsPerKind; ++n) {
    GameObject* pivot = GameObject::Create(std::to_string(n), pivots);
    pivot->transform().SetLocalPosition(GridPoint(n, playerSide));
    made.emplace_back(pivot);
  }
  return made;
}

// A slot: its view, the collider the pointer hits, the hit effect, the place attackers stand
// to strike it and the aura's place. Facing right on the player's side, left on the other.
template <class View>
Objects AddSlots(GameObject* content, const char* group, const char* slotName, bool playerSide) {
  GameObject* slots = GameObject::Create(group, content);
  Objects made;
  for (int n = 1; n <= kSlotsPerKind; ++n) {
    GameObject* slot = GameObject::Create(std::string(slotName) + " " + std::to_string(n), slots);
    slot->transform().SetLocalPosition(GridPoint(n, playerSide));
    slot->AddComponent<engine::BoxCollider2D>(engine::Vector2{1, kUnitHeight});
    auto* view = slot->AddComponent<View>();

    GameObject* hit = GameObject::Create("Hit", slot);
    auto* particle = hit->AddComponent<engine::ParticleSystem>();
    particle->SetPlayOnAwake(false);
    particle->SetLoop(false);
    hit->AddComponent<engine::ParticleSystemRenderer>();
    view->m_hitEffect = particle;

    GameObject* attacked = GameObject::Create("AttackedPos", slot);
    attacked->transform().SetLocalPosition({playerSide ? kStrikeDistance : -kStrikeDistance, 0, 0});
    view->m_attackedPos = attacked;
    view->m_auraPos = GameObject::Create("AuraPos", slot);
    made.emplace_back(slot);
  }
  return made;
}

}  // namespace

GameObject* BuildBattleField() {
  GameObject* root = GameObject::Create("BattleTeamManager");
  GameObject* content = GameObject::Create("Content", root);
  // The director starts on the scene's first frame, once the overlay and camera exist too.
  auto* director = root->AddComponent<BattleTeamManager>();
  director->m_content = content;
  director->m_listOfDragon = AddSlots<Dragon>(content, "Dragons", "Dragon", true);
  director->m_listOfMonster = AddSlots<Monster>(content, "Monsters", "Monster", false);
  director->m_listOfDragonEnemy = AddSlots<DragonEnemy>(content, "DragonEnemies", "DragonEnemy", false);
  director->m_listDragonPivots = AddPivots(content, "DragonPivots", true);
  director->m_listofMonsterPivots = AddPivots(content, "MonsterPivots", false);
  director->m_listofDragonEnemyPivots = AddPivots(content, "DragonEnemyPivots", false);
  // The centre pivots stand between the front columns and the points where attackers strike,
  // so a unit at home is on its own side of the centre and a striker is past it.
  GameObject* dragonCentre = GameObject::Create("DragonCenterPivot", content);
  dragonCentre->transform().SetLocalPosition({-kCentrePivotX, 0, 0});
  director->m_dragonCenterPivot = dragonCentre;
  GameObject* monsterCentre = GameObject::Create("MonsterCenterPivot", content);
  monsterCentre->transform().SetLocalPosition({kCentrePivotX, 0, 0});
  director->m_monsterCenterPivot = monsterCentre;
  return root;
}

}  // namespace scenes
