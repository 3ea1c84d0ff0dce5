#pragma once
// DragonEnemy: the view of an arena opponent's dragon. Its positions "1", "4", "7" stand on the
// back layer and "3", "6", "9" on the front one, facing the player's dragons; its maximum HP
// is its HP. Its skill effects are turned to face the player's side. The rest is UnitView's.
#include <optional>
#include <string>
#include <utility>

#include "backend/records/DragonInfo.h"
#include "backend/records/PlayerEnums.h"
#include "battle/units/FieldLayer.h"
#include "battle/units/UnitView.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/Ref.h"

class Dragon;

class DragonEnemy : public UnitView<DragonEnemy, DragonBodyManager> {
 public:
  engine::Ref<::DragonBodyManager> m_dragonBodyManager;  // none: an empty slot
  DragonInfo m_dragonData;

  const DragonInfo& DragonData() const { return m_dragonData; }
  void SetDragonData(DragonInfo dragonData) { m_dragonData = std::move(dragonData); }
  ::DragonBodyManager* DragonBodyManager() const { return m_dragonBodyManager.Get(); }
  void SetDragonBodyManager(::DragonBodyManager* drg) { m_dragonBodyManager = drg; }

  float MaxHP() const { return m_dragonData.HP; }

  // Stores the effect and turns it by 180 degrees about the vertical axis.
  void SetSkillManager(SkillManager* skill);
  void SetDragonClassAndType(::DragonClass dragonClass, Element element) {
    SetBarIcons(dragonClass, element);
  }
  void SetAuraSelected(const Dragon* target);
  void UpdateDragonLayer(bool isGoAttack) { SetStrikeLayer(isGoAttack); }

 private:
  friend class UnitView<DragonEnemy, ::DragonBodyManager>;
  static constexpr battle::FieldSide kSide = battle::FieldSide::Opponent;
  static constexpr bool kSetsRigOrderOnLayer = true;
  static constexpr float kHitEffectShiftX = 4.5f;

  ::DragonBodyManager* UnitRig() const { return m_dragonBodyManager.Get(); }
  static void PlayHitSound();
  // A player dragon's body layer.
  std::optional<std::string> LayerOfVictim(const engine::GameObject& victim) const;
  // The turn SetSkillManager gave is undone before a mega impact's hit is moved.
  void BeforeHitEffectShift(SkillManager& effect);
};
