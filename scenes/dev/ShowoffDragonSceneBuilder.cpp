/*
 * Builds the bench scene for ShowoffDragon: one dragon on a stage, seventeen skill buttons with
 * two effects each, and a text readout. The table links each skill to the three bench fields that
 * receive its button, casting effect and affection effect. No click handler is attached here; the
 * bench is handed the buttons themselves. The readout is given the same dragon and the same
 * effects as the bench, so both look at one set of objects.
 */
#include <array>
#include <string>
#include <string_view>

#include "battle/benches/BenchReadout.h"
#include "battle/benches/ShowoffDragon.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/dev/DevRigs.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {

constexpr kit::ButtonLook kSkillButton{"button_background", {200, 64}, "Label"};
constexpr std::string_view kDragonTemplate = "FireDragonTanker1";

using S = ShowoffDragon;
using Effect = engine::Ref<SkillManager> S::*;

// One skill as data. The three member pointers say which bench fields to fill; no operation is
// stored, because the buttons reach the bench through its own fields.
struct SkillSlot {
  std::string_view name;  // the button and effect fields' suffix
  std::string_view effectTemplate;
  engine::Ref<ui::Button> S::*button;
  Effect casting;
  Effect affection;
};

// The seventeen skills with the content effect each plays.
constexpr std::array<SkillSlot, 17> kSkills{{
    {"MagicArmor", "DragonMagicArmor", &S::ButtonMagicArmor, &S::castingMagicArmor, &S::affectionMagicArmor},
    {"MagicCure", "DragonMagicCure", &S::ButtonMagicCure, &S::castingMagicCure, &S::affectionMagicCure},
    {"MagicShot", "DragonMagicShot", &S::ButtonMagicShot, &S::castingMagicShot, &S::affectionMagicShot},
    {"MagicCut", "DragonMagicCut", &S::ButtonMagicCut, &S::castingMagicCut, &S::affectionMagicCut},
    {"MagicMeteor", "DragonMagicMeteor", &S::ButtonMagicMeteor, &S::castingMagicMeteor,
     &S::affectionMagicMeteor},
    {"Devinity", "DragonDevinity", &S::ButtonDevinity, &S::castingDevinity, &S::affectionDevinity},
    {"RockCastle", "DragonRockCastle", &S::ButtonRockCastle, &S::castingRockCastle, &S::affectionRockCastle},
    {"UpgradeBooster", "DragonUpgradeBooster", &S::ButtonUpgradeBooster, &S::castingUpgradeBooster,
     &S::affectionUpgradeBooster},
    {"GroupHealing", "DragonGroupHealing", &S::ButtonGroupHealing, &S::castingGroupHealing,
     &S::affectionGroupHealing},
    {"StoneWave", "DragonStoneWave", &S::ButtonStoneWave, &S::castingStoneWave, &S::affectionStoneWave},
    {"SealingShot", "DragonSealingShot", &S::ButtonSealingShot, &S::castingSealingShot,
     &S::affectionSealingShot},
    {"MegaImpact", "DragonMegaImpact", &S::ButtonMegaImpact, &S::castingMegaImpact, &S::affectionMegaImpact},
    {"SeizeStab", "DragonSeizeStab", &S::ButtonSeizeStab, &S::castingSeizeStab, &S::affectionSeizeStab},
    {"GigaThunderball", "DragonGigaThunderball", &S::ButtonGigaThunderball, &S::castingGigaThunderball,
     &S::affectionGigaThunderball},
    {"FrozenFalling", "DragonFrozenFalling", &S::ButtonFrozenFalling, &S::castingFrozenFalling,
     &S::affectionFrozenFalling},
    {"LeafArrows", "DragonLeafArrows", &S::ButtonLeafArrows, &S::castingLeafArrows, &S::affectionLeafArrows},
    // The button and effect fields keep their spelling; the effect is the Thrusting Strike's.
    {"ThurstingStrike", "DragonThrustingStrike", &S::ButtonThurstingStrike, &S::castingThurstingStrike,
     &S::affectionThurstingStrike},
}};

}  // namespace

void BuildShowoffDragonScene(engine::Scene& /*scene*/) {
  auto* stage = engine::GameObject::Create("Stage");
  auto* bench = stage->AddComponent<ShowoffDragon>();
  // Assigned before the canvas part, since the readout below takes its dragon from this field.
  bench->m_dragon = AddDragon(kDragonTemplate, stage);
  // One parent for the effects of all skills, which keeps them apart from the dragon under the
  // stage.
  auto* effects = engine::GameObject::Create("Effects", stage);

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  kit::AddLabel("Title", canvas, "ShowoffDragon");
  kit::AddLabel("Keys", canvas, "key 1 to 5: Uncommon to Mythical parts (once each), key 0: RockCastle");
  auto* readout = canvas->AddComponent<BenchReadout>();
  readout->m_label = kit::AddLabel("Readout", canvas, "");
  // This stage has no creep, so only the readout's dragon is set.
  readout->m_dragon = bench->m_dragon;

  auto* buttons = kit::UiObject("Skills", canvas);
  for (const SkillSlot& skill : kSkills) {
    // The prefixes are joined to this name to give objects the same names as the bench fields.
    // "MagicArmor" yields "ButtonMagicArmor", "castingMagicArmor" and "affectionMagicArmor".
    // "ThurstingStrike" keeps its spelling in all three, while its template name is spelled
    // differently, which is why the template is a separate column and not derived.
    const std::string name(skill.name);
    // The bench field is the only link made between button and skill; a row with the wrong member
    // pointer would put the button in another skill's place.
    bench->*skill.button = kit::AddButton("Button" + name, buttons, name, kSkillButton);
    bench->*skill.casting = AddSkillEffect(skill.effectTemplate, "casting" + name, effects);
    bench->*skill.affection = AddSkillEffect(skill.effectTemplate, "affection" + name, effects);
    // Must come after the two assignments above, because it reads the fields they fill. Casting
    // goes in before affection for each skill, so the seventeen rows add thirty-four entries in
    // pairs.
    readout->m_effects.push_back(bench->*skill.casting);
    readout->m_effects.push_back(bench->*skill.affection);
  }
}

}  // namespace scenes::dev
