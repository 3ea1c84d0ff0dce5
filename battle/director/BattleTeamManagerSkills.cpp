// What the three skill actions share: the two skill-name tests, the skill-sound table, the
// camera shake, the buff text, the guard every action starts with and the moves.
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <sstream>

#include "battle/director/BattleTeamManager.h"
#include "battle/ui/CameraShake.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Shortcuts.h"

namespace {

std::string LowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool HoldsAny(const std::string& lowerName, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (lowerName.find(LowerCased(word)) != std::string::npos) return true;
  }
  return false;
}

struct SoundRow {
  std::initializer_list<const char*> words;
  void (SoundsManager::*play)();
};

// Tried in this order; the first row whose words the name holds plays.
const SoundRow kSkillSounds[] = {
    {{"MagicCure"}, &SoundsManager::PlayMagicCureSound},
    {{"MagicCut", "vengefulSlash"}, &SoundsManager::PlayMagicCutSound},
    {{"MagicMeteor", "BolideRain"}, &SoundsManager::PlayMagicMeteorSound},
    {{"MagicShot"}, &SoundsManager::PlayMagicShotSound},
    {{"MagicArmor"}, &SoundsManager::PlayMagicArmorSound},
    {{"Devinity"}, &SoundsManager::PlayDevinitySound},
    {{"FrozenFalling"}, &SoundsManager::PlayFrozenFallingSound},
    {{"GigaThunderball", "ThunderShock"}, &SoundsManager::PlayGigaThunderballSound},
    {{"GroupHealing"}, &SoundsManager::PlayGroupHealingSound},
    {{"MegaImpact"}, &SoundsManager::PlayMegaImpactSound},
    {{"RockCastle"}, &SoundsManager::PlayRockCastleSound},
    {{"SealingShot"}, &SoundsManager::PlaySealingShotSound},
    {{"SeizeStab"}, &SoundsManager::PlaySeizeStabSound},
    {{"StoneWave"}, &SoundsManager::PlayStoneWaveSound},
    {{"UpgradeBooster"}, &SoundsManager::PlayUpgradeBoosterSound},
};

// A bonus as the buff text shows it: rounded half to even, no decimals.
std::string WholeNumber(float bonus) {
  const double rounded = std::nearbyint(static_cast<double>(bonus));  // the default mode rounds half to even
  return std::to_string(static_cast<long long>(rounded));
}

}  // namespace

bool BattleTeamManager::IsSkillException(const std::string& skillName) {
  const std::string name = LowerCased(skillName);
  return name.find("magiccut") != std::string::npos || name == "demonseizestab" ||
         name == "demonvengefulslash";
}

bool BattleTeamManager::IsSkillMagicShot(const std::string& skillName) {
  return LowerCased(skillName).find("magicshot") != std::string::npos;
}

void BattleTeamManager::PlaySkillSound(const std::string& skillName) {
  const std::string name = LowerCased(skillName);
  for (const SoundRow& row : kSkillSounds) {
    if (!HoldsAny(name, row.words)) continue;
    (SoundsManager::Instance()->*row.play)();
    return;
  }
}

void BattleTeamManager::CameraShake() {
  ::CameraShake* shake = m_shakingObject.Get();
  if (shake == nullptr) return;
  shake->SetEnabled(true);
  engine::Ref<::CameraShake> shakeRef(shake);
  After(kShakeSeconds, [shakeRef](BattleTeamManager&) {
    if (::CameraShake* live = shakeRef.Get()) live->SetEnabled(false);
  });
}

std::string BattleTeamManager::BuffTextOf(const Alliances& ally) {
  const std::pair<float, const char*> bonuses[] = {
      {ally.HPBonus, " HP "},           {ally.SpeedBonus, " Speed "},    {ally.AttackBonus, " Attack "},
      {ally.DefenseBonus, " Defense "}, {ally.CritBonus, "% Critical "}, {ally.DodgeBonus, "% Dodge "},
  };
  std::string text;
  for (const auto& [bonus, suffix] : bonuses) {
    if (bonus != 0) text += "+ " + WholeNumber(bonus) + suffix;
  }
  return text;
}

bool BattleTeamManager::CanPlaySkill(const char* name, engine::Component* actor, bool actorHoldsRig,
                                     bool hasVictim, const Callback& onComplete) {
  const char* why = actor == nullptr ? "no actor"
                    : !actorHoldsRig ? "the actor has no rig"
                    : !hasVictim     ? "no victim"
                                     : nullptr;
  if (why == nullptr) return true;
  // Without a rig no clip would ever report its end: the turn ends here instead.
  engine::Log::Warning(std::string(name) + ": " + why + "; the turn ends at once");
  if (onComplete) onComplete();
  return false;
}

void BattleTeamManager::MoveThen(engine::GameObject* unit, engine::Vector3 to,
                                 std::function<void(BattleTeamManager&)> then) {
  engine::Ref<BattleTeamManager> self(this);
  // The tween targets the unit, so it is dropped with it; the director is checked at the end.
  tween::DOMove(unit, to, kSkillMoveSeconds)->OnComplete([self, then = std::move(then)] {
    if (BattleTeamManager* live = self.Get()) then(*live);
  });
}
