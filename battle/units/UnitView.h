#pragma once
// UnitView<Self, Rig>: what the three unit views of the battle field share. A unit view is
// the puppet through which the director and the skill actions play a turn the server has
// computed: it holds the unit's rig, its current skill effect, its HP bar and floating text,
// its sorting layer on the field and the HP it shows. Dragon (a player dragon), DragonEnemy
// (an arena opponent's dragon) and Monster (a creep or boss) derive from it with themselves as
// Self; they are not related to each other and nothing here is virtual.
//
// Self gives, to this class alone:
//   Rig* UnitRig() const                       the rig, or nullptr for an empty slot
//   float MaxHP() const                        the HP of a full bar
//   static constexpr battle::FieldSide kSide    which way the positions map onto the layers
//   static constexpr bool kSetsRigOrderOnLayer  SetOrderLayer also sets order 0 and shows the rig
//   static constexpr float kHitEffectShiftX     the shift of a mega impact's hit effect
//   static void PlayHitSound()                 the sound of a hit on this kind of unit
//   std::optional<std::string> LayerOfVictim(const engine::GameObject&) const
// and may hide HpAtSetUp, MayShow, BeforeBuffShown and BeforeHitEffectShift below.
//
// A slot without a rig is an empty slot: every operation on it does nothing, apart from the
// plain stores (rig, model, effect, pivot, position text). The delayed steps are delayed calls
// owned by the view, so none runs once the view is gone; each reads the rig and the effect
// again when it runs.
#include <functional>
#include <optional>
#include <string>

#include "backend/records/PlayerEnums.h"
#include "battle/units/FieldLayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DamageText;
class HealthBar;
class SkillManager;
namespace engine {
class ParticleSystem;
}

template <class Self, class Rig>
class UnitView : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  static constexpr double kEffectDelaySeconds = 0.1;  // scaled
  static constexpr double kDeathDelaySeconds = 0.3;   // scaled
  static constexpr int kVictimLayerOrder = 100;
  static constexpr int kHitEffectOrder = 100;
  static constexpr float kAuraScale = 1.5f;
  // A live unit never shows less than this share of its bar.
  static constexpr float kHpFloorDivisor = 7.0f;
  static constexpr const char* kMegaImpact = "megaimpact";

  engine::Ref<engine::ParticleSystem> m_hitEffect;  // played on every hit
  engine::Ref<SkillManager> m_skillManager;         // the effect of the skill about to be played
  engine::Ref<engine::GameObject> m_attackedPos;    // where attackers stand to strike this unit
  engine::Ref<engine::GameObject> m_cachePivot;     // the field pivot the unit was placed on
  std::string m_cacheCurrentLayer;                  // the rig's own layer, kept by SetOrderLayer
  std::string m_pos;                                // battle position "1" to "9"
  engine::Ref<HealthBar> m_healthBar;
  engine::Ref<DamageText> m_damageText;
  engine::Ref<engine::GameObject> m_auraPos;
  engine::Ref<engine::GameObject> m_aura;
  float m_currentHP = 0;
  std::string m_victimLayer;  // the layer of the current melee victim
  engine::Ref<engine::GameObject> m_victim;
  std::string m_frontLayer = "FrontLayer";
  std::string m_centerLayer = "CenterLayer";
  std::string m_backLayer = "BackLayer";

  // ---- properties ----
  engine::GameObject* AttackedPos() const { return m_attackedPos.Get(); }
  engine::GameObject* AuraPos() const { return m_auraPos.Get(); }
  float CurrentHP() const { return m_currentHP; }
  engine::GameObject* CachePivot() const { return m_cachePivot.Get(); }
  void SetCachePivot(engine::GameObject* pivot) { m_cachePivot = pivot; }
  const std::string& Pos() const { return m_pos; }
  // Stores the position and applies its sorting layer.
  void SetPos(std::string pos);

  // ---- set-up ----
  void SetSkillManager(SkillManager* skill) { m_skillManager = skill; }
  // The layer of the position on the rig (left as it is outside "1" to "9"), the rig's layer
  // kept, and the hit particle on that layer at order 100.
  void SetOrderLayer();
  // Binds the bar to this unit and fills it: maximum MaxHP(), current HpAtSetUp().
  void SetHealthBar(HealthBar* hpbar);
  // Binds the text to this unit and hides it; nothing without a text.
  void SetDamageText(DamageText* damageText);
  void SetAura(engine::GameObject* aura);

  // ---- text over the unit ----
  void ShowDamageText(const std::string& damage);
  void ShowCritDamageText(const std::string& damage);
  void ShowDodgeText();
  void ShowBuffText(const std::string& buffText);

  // ---- visibility ----
  void Show();
  // Deactivates the unit and hides its bar.
  void Hide();

  // ---- layer during a melee strike ----
  // Keeps the victim and its rig's current layer (a victim of another kind keeps the layer held).
  void SetVictimLayer(engine::GameObject* victim);

  // ---- actions; every callback may be absent ----
  // onComplete runs when the rig's attack clip has played.
  void Attack(Callback onComplete);
  // The Skill clip for a magic shot, else the Ultimate clip; 0.1 s later the effect takes the
  // rig's layer and order at that moment and casts; onComplete runs at its cast point.
  void Skill(const std::string& skillName, bool isMagicShot, Callback onComplete);
  // Exactly as Skill.
  void Ultimate(const std::string& skillName, bool isMagicShot, Callback onComplete);
  // The Buff clip, the effect shown, and 0.1 s later the cast as in Skill.
  void Buff(const std::string& skillName, Callback onComplete);
  // Does nothing; the callback is not run.
  void EndOfSkill(Callback onComplete);
  // 0.1 s later the effect takes the rig's layer and order and plays its hit part.
  void ShowBuffEffect();
  // Adds to the shown HP (not capped) and redraws the bar, which shows at most a full bar.
  void UpdateHpBonusBar(float hpBonus);
  // Only with an effect: a skill name holding "megaimpact" (case as written) moves the effect
  // along x with z at 0; 0.1 s later it takes the rig's layer and order and plays its hit part.
  void TakeDamageAffection(const std::string& skillName);
  // The hit: sound, hit clip and particle; a live unit's HP held at its floor (MaxHP / 7); the
  // bar redrawn; a unit at 0 or less deactivated 0.3 s later.
  void TakeDamage(float hpRemain);

 protected:
  UnitView() = default;
  UnitView(const UnitView&) = default;

  // Puts the rig on the victim's layer at order 100, or back on its own at order 0.
  void SetStrikeLayer(bool isGoAttack);
  // The aura scaled to 2 over 0.3 s (selected) or back to 1 over 0.2 s.
  void ScaleAura(bool selected);
  // Whether two unit ids name the same unit, case ignored.
  static bool IdsMatch(const std::string& a, const std::string& b);
  // The bar's class and element icons.
  void SetBarIcons(DragonClass unitClass, Element element);

  // Defaults Self may hide.
  float HpAtSetUp() const { return self().MaxHP(); }
  bool MayShow() const { return true; }
  void BeforeBuffShown(SkillManager& /*effect*/) {}
  void BeforeHitEffectShift(SkillManager& /*effect*/) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
  Rig* rig() const { return self().UnitRig(); }
  // The shared path of Skill and Ultimate, and the cast and hit steps 0.1 s later.
  void PlaySkill(const std::string& skillName, bool isMagicShot, Callback onComplete);
  void CastAfterDelay(const std::string& skillName, Callback onComplete);
  void HitPartAfterDelay();
};
