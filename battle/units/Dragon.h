#pragma once
// Dragon: the view of one of the player's dragons on the battle field. Its positions "1", "4",
// "7" stand on the front layer and "3", "6", "9" on the back one; its maximum HP carries the
// hero's bonus (battle/units/HeroHpBonus.h), computed when its bar is bound. The rest is
// UnitView's.
#include <optional>
#include <string>
#include <utility>

#include "backend/records/DragonInfo.h"
#include "backend/records/PlayerEnums.h"
#include "battle/units/FieldLayer.h"
#include "battle/units/UnitView.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/Ref.h"

class Dragon : public UnitView<Dragon, DragonBodyManager> {
 public:
  engine::Ref<::DragonBodyManager> m_dragonBodyManager;  // none: an empty slot
  DragonInfo m_dragonData;                               // HP is the base maximum
  float percentBonusHP = 0;                              // the hero's bonus as a fraction (0.06 is +6 %)

  const DragonInfo& DragonData() const { return m_dragonData; }
  void SetDragonData(DragonInfo dragonData) { m_dragonData = std::move(dragonData); }
  ::DragonBodyManager* DragonBodyManager() const { return m_dragonBodyManager.Get(); }
  void SetDragonBodyManager(::DragonBodyManager* drg) { m_dragonBodyManager = drg; }

  // HP with the hero's bonus.
  float MaxHP() const { return m_dragonData.HP * (1 + percentBonusHP); }

  // The bonus from the player's hero first, then the bar as every unit binds it.
  void SetHealthBar(HealthBar* hpbar);
  void CalculateCharHPBonus();
  void SetDragonClassAndType(::DragonClass dragonClass, Element element) {
    SetBarIcons(dragonClass, element);
  }
  // The aura grows when the target is this dragon (ids compared as lower-case text).
  void SetAuraSelected(const Dragon* target);
  void UpdateDragonLayer(bool isGoAttack) { SetStrikeLayer(isGoAttack); }

 private:
  friend class UnitView<Dragon, ::DragonBodyManager>;
  static constexpr battle::FieldSide kSide = battle::FieldSide::Player;
  static constexpr bool kSetsRigOrderOnLayer = true;
  static constexpr float kHitEffectShiftX = -4.5f;

  ::DragonBodyManager* UnitRig() const { return m_dragonBodyManager.Get(); }
  static void PlayHitSound();
  // A creep's or an enemy dragon's rig layer.
  std::optional<std::string> LayerOfVictim(const engine::GameObject& victim) const;
};
