/*
 * Drives a one-dragon show from buttons and digit keys. Start loads the Common parts and connects
 * each button to its skill method through the table, Update turns digit keys into new parts or a
 * skill, and both reach the rig through ShowDragon and PlaySkill. PlaySkill starts the dragon's
 * action and the cast effect, and the cast effect's callback plays the hit effect. The table
 * serves both the buttons and PlaySkill, so its order must match the indexes in the skill methods.
 */
#include "battle/benches/ShowoffDragon.h"

#include <array>
#include <string>

#include "battle/benches/DragonAction.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"

namespace {

using Effect = engine::Ref<SkillManager> ShowoffDragon::*;

// Holds pointers to members rather than objects, so the table can be static and shared; they are
// bound to an instance with this->* or live->*.
struct SkillRow {
  engine::Ref<ui::Button> ShowoffDragon::*button;
  void (ShowoffDragon::*operation)();
  DragonAction action;
  Effect casting;
  Effect affection;
};

// One row per skill, in the order of the buttons.
const std::array<SkillRow, 17>& Skills() {
  using S = ShowoffDragon;
  using enum DragonAction;
  // A row's position is the index its own operation passes to PlaySkill: MagicArmor is row 0 and
  // ThrustingStrike row 16. If the two disagree, a button plays another skill's row.
  static const std::array<SkillRow, 17> rows{{
      {&S::ButtonMagicArmor, &S::MagicArmor, Buff, &S::castingMagicArmor, &S::affectionMagicArmor},
      {&S::ButtonMagicCure, &S::MagicCure, Buff, &S::castingMagicCure, &S::affectionMagicCure},
      {&S::ButtonMagicShot, &S::MagicShot, Skill, &S::castingMagicShot, &S::affectionMagicShot},
      {&S::ButtonMagicCut, &S::MagicCut, Attack, &S::castingMagicCut, &S::affectionMagicCut},
      {&S::ButtonMagicMeteor, &S::MagicMeteor, Ultimate, &S::castingMagicMeteor, &S::affectionMagicMeteor},
      {&S::ButtonDevinity, &S::Devinity, Buff, &S::castingDevinity, &S::affectionDevinity},
      {&S::ButtonRockCastle, &S::RockCastle, Buff, &S::castingRockCastle, &S::affectionRockCastle},
      {&S::ButtonUpgradeBooster, &S::UpgradeBooster, Buff, &S::castingUpgradeBooster,
       &S::affectionUpgradeBooster},
      {&S::ButtonGroupHealing, &S::GroupHealing, Buff, &S::castingGroupHealing, &S::affectionGroupHealing},
      {&S::ButtonStoneWave, &S::StoneWave, Ultimate, &S::castingStoneWave, &S::affectionStoneWave},
      {&S::ButtonSealingShot, &S::SealingShot, Ultimate, &S::castingSealingShot, &S::affectionSealingShot},
      {&S::ButtonMegaImpact, &S::MegaImpact, Ultimate, &S::castingMegaImpact, &S::affectionMegaImpact},
      {&S::ButtonSeizeStab, &S::SeizeStab, Ultimate, &S::castingSeizeStab, &S::affectionSeizeStab},
      {&S::ButtonGigaThunderball, &S::GigaThunderball, Ultimate, &S::castingGigaThunderball,
       &S::affectionGigaThunderball},
      {&S::ButtonFrozenFalling, &S::FrozenFalling, Ultimate, &S::castingFrozenFalling,
       &S::affectionFrozenFalling},
      {&S::ButtonLeafArrows, &S::LeafArrows, Ultimate, &S::castingLeafArrows, &S::affectionLeafArrows},
      {&S::ButtonThurstingStrike, &S::ThrustingStrike, Ultimate, &S::castingThurstingStrike,
       &S::affectionThurstingStrike},
  }};
  return rows;
}

// A rarity key and the flag that makes it work once.
struct RarityKey {
  // Digit key that asks for this rarity.
  engine::KeyCode key;
  std::string_view code;
  // Points at a flag of the bench, since the key table itself is constant and cannot record use.
  bool ShowoffDragon::*used;
};

}  // namespace

// The dragon is shown before the buttons are connected, so a skill never meets a rig that has not
// been loaded.
void ShowoffDragon::Start() {
  ShowDragon(kCommonCode);
  for (const SkillRow& row : Skills()) {
    ui::Button* button = (this->*row.button).Get();
    // An unset button costs only its own connection; the skill can still be played by calling its
    // method.
    if (button == nullptr) continue;
    // The listener holds a Ref and not this, because the button may outlive the bench; the click
    // then does nothing. The method pointer is copied out of the row.
    button->onClick.AddListener([self = engine::Ref<ShowoffDragon>(this), operation = row.operation] {
      if (ShowoffDragon* live = self.Get()) (live->*operation)();
    });
  }
}

void ShowoffDragon::Update() {
  using engine::KeyCode;
  static constexpr std::array<RarityKey, 5> kRarities{{
      {KeyCode::Alpha1, kUncommonCode, &ShowoffDragon::isUncommon},
      {KeyCode::Alpha2, kRareCode, &ShowoffDragon::isRare},
      {KeyCode::Alpha3, kEpicCode, &ShowoffDragon::isEpic},
      {KeyCode::Alpha4, kLegendaryCode, &ShowoffDragon::isLegendary},
      {KeyCode::Alpha5, kMythicalCode, &ShowoffDragon::isMythical},
  }};
  // Keys are taken in table order. If 1 and 3 go down in the same frame, Uncommon loads first and
  // Epic replaces it, so Epic stays on show.
  for (const RarityKey& rarity : kRarities) {
    if (!engine::Input::GetKeyDown(rarity.key) || this->*rarity.used) continue;
    // Set even when there is no dragon to load, so the key is used up by the press and not by a
    // successful load.
    this->*rarity.used = true;
    ShowDragon(rarity.code);
  }
  // Key 0 has no used flag, so it plays RockCastle on each press, with or without its button.
  if (engine::Input::GetKeyDown(KeyCode::Alpha0)) {
    isSkill = true;
    RockCastle();
    isSkill = false;
  }
}

// Shared by Start and the rarity keys, so each rarity goes through the same load, enable and
// ordering steps.
void ShowoffDragon::ShowDragon(std::string_view code) {
  DragonBodyManager* dragon = m_dragon.Get();
  if (dragon == nullptr) return;
  // Load switches every renderer of the old parts off before choosing the new ones.
  dragon->Load(std::string(code));
  dragon->EnableDragon(true);
  // Set again after each load, so the dragon is drawn at order 4 whichever rarity is on show.
  dragon->SetLayerOrder(kLayerOrder);
}

// The index must be 0 to 16, as it is not range checked here; the skill methods pass constants in
// that range.
void ShowoffDragon::PlaySkill(std::size_t index) {
  const SkillRow& row = Skills()[index];
  DragonBodyManager* dragon = m_dragon.Get();
  SkillManager* casting = (this->*row.casting).Get();
  // Kept as a Ref because the callback below uses it after this call has ended.
  engine::Ref<SkillManager> affection = this->*row.affection;
  if (dragon != nullptr) {
    PlayDragonAction(*dragon, row.action);
    // Both effects take the dragon's layer and order, since this bench has no creep to place the
    // hit on. Without a dragon they keep the layers they have.
    const std::string layer = dragon->GetCurrentLayer();
    const int order = dragon->GetCurrentLayerOrder();
    if (casting != nullptr) casting->SetLayer(layer, order);
    if (SkillManager* hit = affection.Get()) hit->SetLayer(layer, order);
  }
  // Without a cast effect nothing reaches a cast point, so no hit follows.
  if (casting == nullptr) return;
  // The callback captures only the hit effect and never touches the bench, so it needs no handle
  // to it.
  casting->SkillCasting("", [affection] {
    if (SkillManager* hit = affection.Get()) hit->SKillAffection();
  });
}

// Each method below is the target of one button and carries only its row number; what the skill
// looks like is decided in Skills().
void ShowoffDragon::MagicArmor() {
  PlaySkill(0);
}
void ShowoffDragon::MagicCure() {
  PlaySkill(1);
}
void ShowoffDragon::MagicShot() {
  PlaySkill(2);
}
void ShowoffDragon::MagicCut() {
  PlaySkill(3);
}
void ShowoffDragon::MagicMeteor() {
  PlaySkill(4);
}
void ShowoffDragon::Devinity() {
  PlaySkill(5);
}
void ShowoffDragon::RockCastle() {
  PlaySkill(6);
}
void ShowoffDragon::UpgradeBooster() {
  PlaySkill(7);
}
void ShowoffDragon::GroupHealing() {
  PlaySkill(8);
}
void ShowoffDragon::StoneWave() {
  PlaySkill(9);
}
void ShowoffDragon::SealingShot() {
  PlaySkill(10);
}
void ShowoffDragon::MegaImpact() {
  PlaySkill(11);
}
void ShowoffDragon::SeizeStab() {
  PlaySkill(12);
}
void ShowoffDragon::GigaThunderball() {
  PlaySkill(13);
}
void ShowoffDragon::FrozenFalling() {
  PlaySkill(14);
}
void ShowoffDragon::LeafArrows() {
  PlaySkill(15);
}
void ShowoffDragon::ThrustingStrike() {
  PlaySkill(16);
}
