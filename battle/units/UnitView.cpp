/*
 * Drives a unit's view from set-up through its attacks and hits to its death. The shared template
 * asks the derived class, through self() and the Self constants, for what differs between units,
 * and passes animations to the rig. SetPos chooses and caches the home layer, SetHealthBar starts
 * the HP count, and SetVictimLayer must come before SetStrikeLayer(true), which puts the rig on
 * the stored victim layer until SetStrikeLayer(false) restores the home one. Skill effects follow
 * their animation after a delay. Without a rig, the set-up, animation and damage steps do nothing.
 */
#include "battle/units/UnitView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Shortcuts.h"

namespace {

// What the two kinds of rig call the same thing by different names.
void PlayAttack(DragonBodyManager& rig, std::function<void()> onComplete) {
  rig.Attack(std::move(onComplete));
}
void PlayAttack(CreepBodyManager& rig, std::function<void()> onComplete) {
  rig.NormalAttack(std::move(onComplete));
}
void PlayHit(DragonBodyManager& rig) {
  rig.Hit();
}
void PlayHit(CreepBodyManager& rig) {
  rig.WasHit();
}
void ShowOnField(DragonBodyManager& rig) {
  rig.EnableDragon(true);
}
// A dragon's mesh belongs to its body, so a rig without a body gives the health bar a null mesh.
engine::MeshRenderer* BodyMesh(const DragonBodyManager& rig) {
  const AnimBody* body = rig.Body();
  return body != nullptr ? body->Mesh() : nullptr;
}
engine::MeshRenderer* BodyMesh(const CreepBodyManager& rig) {
  return rig.Mesh();
}

void TakeLayerOf(SkillManager& effect, const auto& rig) {
  effect.SetLayer(rig.GetCurrentLayer(), rig.GetCurrentLayerOrder());
}

}  // namespace

// The position is kept even without a rig, but no layer is applied then, so the rig has to be set
// first.
template <class Self, class Rig>
void UnitView<Self, Rig>::SetPos(std::string pos) {
  m_pos = std::move(pos);
  SetOrderLayer();
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetOrderLayer() {
  Rig* unitRig = rig();
  if (unitRig == nullptr) return;
  if (auto layer = battle::FieldLayerOf(Self::kSide, m_pos, m_frontLayer, m_centerLayer, m_backLayer)) {
    unitRig->SetLayer(*layer);
  }
  // Read back from the rig, so the cache is right even when the position named no layer and the
  // rig stayed where it was.
  m_cacheCurrentLayer = unitRig->GetCurrentLayer();
  // ShowOnField exists for dragon rigs alone. This must stay an if constexpr, or the branch would
  // fail to compile for Monster.
  if constexpr (Self::kSetsRigOrderOnLayer) {
    unitRig->SetLayerOrder(0);
    ShowOnField(*unitRig);
  }
  // The hit particles are put on the home layer here; SetStrikeLayer does not move them along with
  // the rig.
  if (engine::ParticleSystem* hit = m_hitEffect.Get()) {
    if (engine::ParticleSystemRenderer* renderer = hit->renderer()) {
      renderer->SetSortingLayerName(m_cacheCurrentLayer);
      renderer->SetSortingOrder(kHitEffectOrder);
    }
  }
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetHealthBar(HealthBar* hpbar) {
  Rig* unitRig = rig();
  if (unitRig == nullptr || hpbar == nullptr) return;
  m_healthBar = hpbar;
  hpbar->SetTarget(gameObject(), BodyMesh(*unitRig));
  // Binding a bar restarts the HP count from the derived class's starting value, and the bar gets
  // that count together with MaxHP().
  m_currentHP = self().HpAtSetUp();
  hpbar->SetHPData(self().MaxHP(), m_currentHP);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetDamageText(DamageText* damageText) {
  if (rig() == nullptr || damageText == nullptr) return;
  m_damageText = damageText;
  damageText->SetTarget(gameObject());
  damageText->Hide();
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetAura(engine::GameObject* aura) {
  if (rig() == nullptr) return;
  m_aura = aura;
  if (aura != nullptr) aura->transform().SetLocalScale(engine::Vector3::one() * kAuraScale);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::ScaleAura(bool selected) {
  if (rig() == nullptr) return;
  if (engine::GameObject* aura = m_aura.Get())
    tween::DOScale(aura, selected ? 2.0f : 1.0f, selected ? 0.3 : 0.2);
}

// The sizes are compared first because std::equal reads b for the full length of a. The unsigned
// char parameters keep std::tolower defined for bytes above 127. "Ab1" matches "aB1", and two
// empty ids match too.
template <class Self, class Rig>
bool UnitView<Self, Rig>::IdsMatch(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetBarIcons(DragonClass unitClass, Element element) {
  if (rig() == nullptr) return;
  // There are no icons to set until SetHealthBar has bound a bar, so that call comes first.
  if (HealthBar* bar = m_healthBar.Get()) bar->SetElementClass(unitClass, element);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::ShowDamageText(const std::string& damage) {
  if (DamageText* text = m_damageText.Get(); text != nullptr && rig() != nullptr)
    text->ShowNormalDamageText(damage);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::ShowCritDamageText(const std::string& damage) {
  if (DamageText* text = m_damageText.Get(); text != nullptr && rig() != nullptr)
    text->ShowCritDamageText(damage);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::ShowDodgeText() {
  if (DamageText* text = m_damageText.Get(); text != nullptr && rig() != nullptr) text->ShowDodgeText();
}

template <class Self, class Rig>
void UnitView<Self, Rig>::ShowBuffText(const std::string& buffText) {
  if (DamageText* text = m_damageText.Get(); text != nullptr && rig() != nullptr)
    text->ShowBuffText(buffText);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::Show() {
  if (rig() == nullptr || !self().MayShow()) return;
  gameObject()->SetActive(true);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::Hide() {
  if (rig() == nullptr) return;
  gameObject()->SetActive(false);
  // The bar is hidden by its own call, and Show does not itself bring it back.
  if (HealthBar* bar = m_healthBar.Get()) bar->Hide();
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetVictimLayer(engine::GameObject* victim) {
  if (rig() == nullptr) return;
  m_victim = victim;
  if (victim == nullptr) return;
  // When no layer is found, or the victim is null, m_victimLayer keeps its earlier value, which
  // the next SetStrikeLayer(true) will use.
  if (auto layer = self().LayerOfVictim(*victim)) m_victimLayer = std::move(*layer);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::SetStrikeLayer(bool isGoAttack) {
  Rig* unitRig = rig();
  if (unitRig == nullptr) return;
  unitRig->SetLayer(isGoAttack ? m_victimLayer : m_cacheCurrentLayer);
  unitRig->SetLayerOrder(isGoAttack ? kVictimLayerOrder : 0);
}

// With no rig the callback is not called, so a caller that waits for it must not attack from an
// empty slot.
template <class Self, class Rig>
void UnitView<Self, Rig>::Attack(Callback onComplete) {
  if (Rig* unitRig = rig()) PlayAttack(*unitRig, std::move(onComplete));
}

template <class Self, class Rig>
void UnitView<Self, Rig>::Skill(const std::string& skillName, bool isMagicShot, Callback onComplete) {
  PlaySkill(skillName, isMagicShot, std::move(onComplete));
}

template <class Self, class Rig>
void UnitView<Self, Rig>::Ultimate(const std::string& skillName, bool isMagicShot, Callback onComplete) {
  PlaySkill(skillName, isMagicShot, std::move(onComplete));
}

template <class Self, class Rig>
void UnitView<Self, Rig>::PlaySkill(const std::string& skillName, bool isMagicShot, Callback onComplete) {
  Rig* unitRig = rig();
  if (unitRig == nullptr) return;
  // The flag, not the method called, picks the animation: Skill and Ultimate both come here with
  // the same arguments.
  if (isMagicShot) {
    unitRig->Skill();
  } else {
    unitRig->Ultimate();
  }
  // The delay is counted from the start of the animation, not from its end.
  CastAfterDelay(skillName, std::move(onComplete));
}

template <class Self, class Rig>
void UnitView<Self, Rig>::Buff(const std::string& skillName, Callback onComplete) {
  Rig* unitRig = rig();
  if (unitRig == nullptr) return;
  unitRig->Buff();
  if (SkillManager* effect = m_skillManager.Get()) {
    // The effect is placed before it is activated, so it does not appear at its old position
    // first.
    self().BeforeBuffShown(*effect);
    effect->gameObject()->SetActive(true);
  }
  // This runs even without an effect, since the delayed step is what reports completion in that
  // case.
  CastAfterDelay(skillName, std::move(onComplete));
}

// The name is copied and the callback moved into the step, because this method returns long before
// the step runs. The lambda is mutable so that it can move the callback on.
template <class Self, class Rig>
void UnitView<Self, Rig>::CastAfterDelay(const std::string& skillName, Callback onComplete) {
  // Owned by this view: dropped with it. The effect takes the layer the rig has when the step
  // runs, so an effect cast while the unit stands in a victim's layer is drawn there.
  tween::DelayedCall(
      kEffectDelaySeconds,
      [this, skillName, onComplete = std::move(onComplete)]() mutable {
        // Rig and effect are looked up when the step runs, not captured, since either may have
        // changed during the delay.
        Rig* unitRig = rig();
        SkillManager* effect = m_skillManager.Get();
        if (unitRig == nullptr || effect == nullptr) {
          // An effect gone meanwhile casts nothing; the turn goes on.
          engine::Log::Warning("No skill effect to cast " + skillName + " on " + gameObject()->name());
          if (onComplete) onComplete();
          return;
        }
        TakeLayerOf(*effect, *unitRig);
        // The callback goes to the effect here; this view does not call it on this path.
        effect->SkillCasting(skillName, std::move(onComplete));
      },
      /*unscaled=*/false, this);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::EndOfSkill(Callback /*onComplete*/) {}

template <class Self, class Rig>
void UnitView<Self, Rig>::ShowBuffEffect() {
  if (rig() == nullptr) return;
  HitPartAfterDelay();
}

template <class Self, class Rig>
void UnitView<Self, Rig>::HitPartAfterDelay() {
  tween::DelayedCall(
      kEffectDelaySeconds,
      [this] {
        Rig* unitRig = rig();
        SkillManager* effect = m_skillManager.Get();
        // No callback waits on this step, so a missing rig or effect simply ends it.
        if (unitRig == nullptr || effect == nullptr) return;
        TakeLayerOf(*effect, *unitRig);
        effect->SKillAffection();
      },
      /*unscaled=*/false, this);
}

// Adds to the HP shown and leaves the maximum alone: 500 of 1000 with a bonus of 200 shows 700. A
// negative value lowers the bar but does not start the death step, which belongs to TakeDamage.
template <class Self, class Rig>
void UnitView<Self, Rig>::UpdateHpBonusBar(float hpBonus) {
  if (rig() == nullptr) return;
  m_currentHP += hpBonus;
  if (HealthBar* bar = m_healthBar.Get()) bar->SetHPData(self().MaxHP(), m_currentHP);
}

template <class Self, class Rig>
void UnitView<Self, Rig>::TakeDamageAffection(const std::string& skillName) {
  SkillManager* effect = m_skillManager.Get();
  if (rig() == nullptr || effect == nullptr) return;
  // The text may stand anywhere in the skill name, and the match is case-sensitive. Other skills
  // skip the move but still play their hit part.
  if (skillName.find(kMegaImpact) != std::string::npos) {
    self().BeforeHitEffectShift(*effect);
    engine::Transform& place = effect->gameObject()->transform();
    engine::Vector3 position = place.position();
    // The shift is added to the effect's present world position: with Dragon's -4.5, an x of 2
    // becomes -2.5.
    position.x += Self::kHitEffectShiftX;
    position.z = 0;
    place.SetPosition(position);
  }
  HitPartAfterDelay();
}

// Takes the HP that is left, not the damage dealt, so it replaces m_currentHP instead of
// subtracting from it.
template <class Self, class Rig>
void UnitView<Self, Rig>::TakeDamage(float hpRemain) {
  Rig* unitRig = rig();
  if (unitRig == nullptr) return;
  // Called through the class, without an object, so PlayHitSound has to stay static in each unit
  // class.
  Self::PlayHitSound();
  PlayHit(*unitRig);
  if (engine::ParticleSystem* hit = m_hitEffect.Get()) hit->Play();

  const float floor = self().MaxHP() / kHpFloorDivisor;
  // A small remainder is raised to the floor so that a living unit keeps a visible bar. With a
  // floor of 50, 3 left shows 50, 80 shows 80 and 0 shows 0.
  const float shown = hpRemain > 0 && hpRemain <= floor ? floor : hpRemain;
  // The raised value is stored too, so a later UpdateHpBonusBar adds to what the bar shows.
  m_currentHP = shown;
  if (HealthBar* bar = m_healthBar.Get()) bar->SetHPData(self().MaxHP(), shown);
  // A positive remainder was raised above, so this is reached only when hpRemain itself is zero or
  // less. The unit stays active for the delay, leaving time for the hit to be seen.
  if (shown <= 0) {
    tween::DelayedCall(
        kDeathDelaySeconds, [this] { gameObject()->SetActive(false); }, /*unscaled=*/false, this);
  }
}

// The template's bodies live in this source file, so each unit class needs its instantiation here;
// a new one without it would fail to link.
template class UnitView<Dragon, DragonBodyManager>;
template class UnitView<DragonEnemy, DragonBodyManager>;
template class UnitView<Monster, CreepBodyManager>;
