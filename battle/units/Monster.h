#pragma once
// Monster: the view of a creep or boss of a campaign stage. It stands on the layers as an
// enemy dragon does, but its layer step sets only the layer. Its bar starts at the model's
// current HP, and Show leaves a monster whose model has no HP left hidden. The rest is
// UnitView's.
#include <optional>
#include <string>
#include <utility>

#include "backend/records/MonsterInfo.h"
#include "backend/records/PlayerEnums.h"
#include "battle/units/FieldLayer.h"
#include "battle/units/UnitView.h"
#include "frame/rigs/CreepBodyManager.h"
#include "platform/engine/Ref.h"

class Monster : public UnitView<Monster, CreepBodyManager> {
 public:
  engine::Ref<::CreepBodyManager> m_creepBodyManager;  // none: an empty slot
  MonsterInfo m_monsterData;

  const MonsterInfo& MonsterData() const { return m_monsterData; }
  void SetMonsterData(MonsterInfo monsterData) { m_monsterData = std::move(monsterData); }
  ::CreepBodyManager* CreepBodyManager() const { return m_creepBodyManager.Get(); }
  void SetCreepBodyManager(::CreepBodyManager* crp) { m_creepBodyManager = crp; }

  float MaxHP() const { return static_cast<float>(m_monsterData.HP); }

  void SetMonsterClassAndType(DragonClass monsterClass, Element element) {
    SetBarIcons(monsterClass, element);
  }
  void UpdateMonsterLayer(bool isGoAttack) { SetStrikeLayer(isGoAttack); }

 private:
  friend class UnitView<Monster, ::CreepBodyManager>;
  static constexpr battle::FieldSide kSide = battle::FieldSide::Opponent;
  static constexpr bool kSetsRigOrderOnLayer = false;
  static constexpr float kHitEffectShiftX = 4.5f;

  ::CreepBodyManager* UnitRig() const { return m_creepBodyManager.Get(); }
  static void PlayHitSound();
  float HpAtSetUp() const { return static_cast<float>(m_monsterData.CurrentHP); }
  bool MayShow() const { return m_monsterData.CurrentHP > 0; }
  // A player dragon's rig layer.
  std::optional<std::string> LayerOfVictim(const engine::GameObject& victim) const;
  // A buff's effect stands on the monster itself.
  void BeforeBuffShown(SkillManager& effect);
};
