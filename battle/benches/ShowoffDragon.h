#pragma once
// ShowoffDragon: a bench that shows one dragon, reloads its parts in another rarity when a
// digit key is pressed (each rarity once per run of the scene) and plays seventeen skills from
// buttons, each with its dragon action, cast effect and hit effect. It needs no server and no
// battle; nothing in the game refers to it. Every reference is set by its scene; one left unset
// is skipped.
#include <cstddef>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class DragonBodyManager;
class SkillManager;
namespace ui {
class Button;
}

class ShowoffDragon : public engine::Behaviour {
 public:
  // The body symbols the bench loads: all six parts Common, then one per rarity key.
  static constexpr std::string_view kCommonCode = "CFTTKDR_CCCCCC_1";
  static constexpr std::string_view kUncommonCode = "CFTTKDR_UUUUUU_1";
  static constexpr std::string_view kRareCode = "CFTTKDR_RRRRRR_1";
  static constexpr std::string_view kEpicCode = "CFTTKDR_EEEEEE_1";
  static constexpr std::string_view kLegendaryCode = "CFTTKDR_LLLLLL_1";
  static constexpr std::string_view kMythicalCode = "CFTTKDR_MMMMMM_1";
  static constexpr int kLayerOrder = 4;

  engine::Ref<DragonBodyManager> m_dragon;

  engine::Ref<ui::Button> ButtonMagicArmor, ButtonMagicCure, ButtonMagicShot, ButtonMagicCut,
      ButtonMagicMeteor, ButtonDevinity, ButtonRockCastle, ButtonUpgradeBooster, ButtonGroupHealing,
      ButtonStoneWave, ButtonSealingShot, ButtonMegaImpact, ButtonSeizeStab, ButtonGigaThunderball,
      ButtonFrozenFalling, ButtonLeafArrows, ButtonThurstingStrike;

  engine::Ref<SkillManager> castingMagicArmor, affectionMagicArmor, castingMagicCure, affectionMagicCure,
      castingMagicShot, affectionMagicShot, castingMagicCut, affectionMagicCut, castingMagicMeteor,
      affectionMagicMeteor, castingDevinity, affectionDevinity, castingRockCastle, affectionRockCastle,
      castingUpgradeBooster, affectionUpgradeBooster, castingGroupHealing, affectionGroupHealing,
      castingStoneWave, affectionStoneWave, castingSealingShot, affectionSealingShot, castingMegaImpact,
      affectionMegaImpact, castingSeizeStab, affectionSeizeStab, castingGigaThunderball,
      affectionGigaThunderball, castingFrozenFalling, affectionFrozenFalling, castingLeafArrows,
      affectionLeafArrows, castingThurstingStrike, affectionThurstingStrike;

  // A rarity key has been used (never cleared), and a key-started skill is running.
  bool isUncommon = false, isRare = false, isEpic = false, isLegendary = false, isMythical = false;
  bool isSkill = false;

  // The seventeen skills: the dragon's action, then the cast effect, whose cast point plays
  // the hit effect.
  void MagicArmor();
  void MagicCure();
  void MagicShot();
  void MagicCut();
  void MagicMeteor();
  void Devinity();
  void RockCastle();
  void UpgradeBooster();
  void GroupHealing();
  void StoneWave();
  void SealingShot();
  void MegaImpact();
  void SeizeStab();
  void GigaThunderball();
  void FrozenFalling();
  void LeafArrows();
  void ThrustingStrike();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowDragon(std::string_view code);
  void PlaySkill(std::size_t index);
};
