/*
 * Builds the bench scene for ScriptTestNewSke: a dragon and a creep on a stage, ten skill buttons,
 * five action buttons and a text readout. Each skill row carries everything one skill needs: its
 * effect template, the bench operation to call, and the fields for its two effects and its sound
 * clip. The builder fills the bench from the rows, points the readout at the same bodies and
 * effects, and binds the buttons straight to the bench's operations.
 */
#include <array>
#include <string>
#include <string_view>

#include "battle/benches/BenchReadout.h"
#include "battle/benches/ScriptTestNewSke.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/dev/DevRigs.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {

constexpr kit::ButtonLook kControl{"button_background", {200, 64}, "Label"};
constexpr std::string_view kDragonTemplate = "WoodDragonWarrior1";
constexpr std::string_view kCreepTemplate = "FireCreepTanker";
// Every skill clip is given this same length, whichever skill it belongs to.
constexpr float kClipSeconds = 1.5f;

using S = ScriptTestNewSke;
using Effect = engine::Ref<SkillManager> S::*;

// One skill as data. The member pointers name places in the bench, not values, so the table can be
// constexpr and is applied to the bench only when the scene is built.
struct SkillSlot {
  std::string_view name;
  std::string_view effectTemplate;
  void (S::*operation)();
  Effect casting;
  Effect affection;
  engine::AudioClip S::*clip;
};

// The template names carry a "Dragon" prefix that the skill names lack, so both are written out.
// The affection field of RockCastle has an extra "l" in its name; the member pointer must follow
// that spelling.
constexpr std::array<SkillSlot, 10> kSkills{{
    {"RockCastle", "DragonRockCastle", &S::RockCastle, &S::m_magicRockCastleCasting,
     &S::m_magicRockCastlelAffection, &S::m_magicRockCastleClip},
    {"Devinity", "DragonDevinity", &S::Devinity, &S::m_magicDevinityCasting, &S::m_magicDevinityAffection,
     &S::m_magicDevinityClip},
    {"MegaImpact", "DragonMegaImpact", &S::MegaImpact, &S::m_magicMegaImpactCasting,
     &S::m_magicMegaImpactAffection, &S::m_magicMegaImpactClip},
    {"UpgradeBooster", "DragonUpgradeBooster", &S::UpgradeBooster, &S::m_magicUpgradeBoosterCasting,
     &S::m_magicUpgradeBoosterAffection, &S::m_magicUpgradeBoosterClip},
    {"GigaThunderball", "DragonGigaThunderball", &S::GigaThunderball, &S::m_magicGigaThunderballCasting,
     &S::m_magicGigaThunderballAffection, &S::m_magicGigaThunderballClip},
    {"GroupHealing", "DragonGroupHealing", &S::GroupHealing, &S::m_magicGroupHealingCasting,
     &S::m_magicGroupHealingAffection, &S::m_magicGroupHealingClip},
    {"SeizeStab", "DragonSeizeStab", &S::SeizeStab, &S::m_magicSeizeStabCasting,
     &S::m_magicSeizeStabAffection, &S::m_magicSeizeStabClip},
    {"FrozenFalling", "DragonFrozenFalling", &S::FrozenFalling, &S::m_magicFrozenFallingCasting,
     &S::m_magicFrozenFallingAffection, &S::m_magicFrozenFallingClip},
    {"SealingShot", "DragonSealingShot", &S::SealingShot, &S::m_magicSealingShotCasting,
     &S::m_magicSealingShotAffection, &S::m_magicSealingShotClip},
    {"StoneWave", "DragonStoneWave", &S::StoneWave, &S::m_magicStoneWaveCasting,
     &S::m_magicStoneWaveAffection, &S::m_magicStoneWaveClip},
}};

// An action needs no effects or clip from the builder, only a label and the operation its button
// calls.
struct ActionSlot {
  std::string_view name;
  void (S::*operation)();
};

constexpr std::array<ActionSlot, 5> kActions{{
    {"DragonHit", &S::DragonHit},
    {"DragonAttack", &S::DragonAttack},
    {"DragonBuff", &S::DragonBuff},
    {"DragonSkill", &S::DragonSkill},
    {"DragonUltimate", &S::DragonUltimate},
}};

}  // namespace

void BuildScriptTestNewSkeScene(engine::Scene& /*scene*/) {
  auto* stage = engine::GameObject::Create("Stage");
  auto* bench = stage->AddComponent<ScriptTestNewSke>();
  bench->m_dragon = AddDragon(kDragonTemplate, stage);
  bench->m_creep = AddCreep(kCreepTemplate, stage);
  auto* source = engine::GameObject::Create("SkillSound", stage)->AddComponent<engine::AudioSource>();
  // Turns off automatic playback, so the source makes no sound just because the scene begins.
  source->SetPlayOnAwake(false);
  bench->m_source = source;
  auto* effects = engine::GameObject::Create("Effects", stage);

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  kit::AddLabel("Title", canvas, "ScriptTestNewSke");
  auto* readout = canvas->AddComponent<BenchReadout>();
  readout->m_label = kit::AddLabel("Readout", canvas, "");
  // The readout takes its dragon and creep from the bench's fields, so both must have been
  // assigned before this point.
  readout->m_dragon = bench->m_dragon;
  readout->m_creep = bench->m_creep;

  auto* skills = kit::UiObject("Skills", canvas);
  for (const SkillSlot& skill : kSkills) {
    const std::string name(skill.name);
    // Both effects come from one template and differ only in object name and field. For
    // "RockCastle" the objects are "m_magicRockCastleCasting" and "m_magicRockCastleAffection",
    // and the clip below is "sfx_RockCastle".
    bench->*skill.casting = AddSkillEffect(skill.effectTemplate, "m_magic" + name + "Casting", effects);
    bench->*skill.affection = AddSkillEffect(skill.effectTemplate, "m_magic" + name + "Affection", effects);
    bench->*skill.clip = engine::AudioClip{"sfx_" + name, kClipSeconds};
    // Reads the bench fields back, so it has to follow the assignments above. Each skill adds its
    // casting effect first and its affection effect second, twenty entries for the ten rows.
    readout->m_effects.push_back(bench->*skill.casting);
    readout->m_effects.push_back(bench->*skill.affection);
    kit::OnClick(kit::AddButton("Button" + name, skills, name, kControl), bench, skill.operation);
  }
  auto* actions = kit::UiObject("Actions", canvas);
  for (const ActionSlot& action : kActions) {
    kit::OnClick(kit::AddButton("Button" + std::string(action.name), actions, action.name, kControl), bench,
                 action.operation);
  }
}

}  // namespace scenes::dev
