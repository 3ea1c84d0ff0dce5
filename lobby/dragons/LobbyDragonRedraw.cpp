// LobbyDragon: what the selected dragon shows: rig, header, stats with the hero's bonus, body
// parts, ability bonuses, aura and skill slots.
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <cmath>
#include <string>

#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/dragons/DragonStatText.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/skills/DrawSkillSlots.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"

namespace {

// A member name in capitals ("MAGE", "MYTHICAL"); a value outside the enum reads "".
template <class Enum>
std::string UpperName(Enum value) {
  std::string name = boost::describe::enum_to_string(value, "");
  // The inner cast matters: std::toupper is undefined for a negative char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// The value cut to a whole number, then the hero's share of it (its percentage), rounded to
// the nearest whole number with a half going to the even one: 12.5 gives 12, 13.5 gives 14.
std::string WithHeroBonus(float value, float heroPercent) {
  // The share comes from the uncut value: 99.9 with 10 percent gives 9.99, rounded to 10, so the
  // text shows 99 and +10.
  const float bonus = std::nearbyint(value * heroPercent / 100.0f);
  return dragon_text::Truncated(value) + LobbyDragon::kBonusOpen + dragon_text::Truncated(bonus) +
         LobbyDragon::kBonusClose;
}

void WriteBodyPart(const engine::Ref<ui::Text>& label, const engine::Ref<ui::Text>& rarity,
                   const engine::Ref<ui::Text>& value, const char* labelText, Rare rare,
                   const std::string& valueText) {
  SetText(label, labelText);
  SetText(rarity, UpperName(rare));
  SetText(value, valueText);
}

// Turns a text on but never off, so UpdateRarityBonus must hide the texts first; a value of zero
// or less leaves its text as it is.
void ShowBonus(const engine::Ref<ui::Text>& text, float value, const std::string& before, const char* after) {
  if (value <= 0) return;
  SetText(text, before + dragon_text::Plain(value) + after);
  SetActive(text, true);
}

}  // namespace

// Redraws the whole screen from m_dragonInfo, which OnSelectDragon sets just before; with no
// dragon it leaves everything as it is.
void LobbyDragon::UpdateUI() {
  if (!m_dragonInfo) return;
  const DragonInfo& dragon = *m_dragonInfo;
  CheckingIsHaveDragon();

  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  // The last dragon's rig is turned off before the new one is enabled, or both could show;
  // scaleTemp is the size Responsive chose for the camera's aspect.
  rigs->DisableDragonSkeleton();
  rigs->EnableDragonSkeleton(dragon.ID, {scaleTemp, scaleTemp, scaleTemp});
  if (m_avatarPos) rigs->SetUpSkeletonPosition(dragon.ID, m_avatarPos->transform().position());

  SetText(m_dragonNameText, dragon.Name);
  SetText(m_dragonClassText, UpperName(dragon.DragonClass));

  // The hero's Attack, Health and Defense are used as percentages: a dragon's attack of 250 with a
  // hero's 4 reads 250 (+10). Dodge, crit and speed below take no hero bonus.
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  SetText(m_attackText, WithHeroBonus(dragon.attack, hero.Attack));
  SetText(m_HPText, WithHeroBonus(dragon.HP, hero.Health));
  SetText(m_defText, WithHeroBonus(dragon.defense, hero.Defense));
  SetText(m_dodgeText, dragon_text::Truncated(dragon.dodge) + "%");
  SetText(m_critText, dragon_text::Truncated(dragon.crit) + "%");
  SetText(m_speedMP, dragon_text::Truncated(dragon.speed));

  using dragon_text::Plain;
  // Plain keeps decimals here that Truncated drops in the totals above: a crit value of 1.875
  // reads "Critical 1.875%".
  WriteBodyPart(m_horns_text, m_horns_Rare_text, m_horns_value_text, "Horn", dragon.BodyPartCrit.Rare,
                "Critical " + Plain(dragon.BodyPartCrit.CritValue) + "%");
  WriteBodyPart(m_chest_text, m_chest_Rare_text, m_chest_value_text, "Chest", dragon.BodyPartHP.Rare,
                "Health " + Plain(dragon.BodyPartHP.HPValue));
  WriteBodyPart(m_claws_text, m_claws_Rare_text, m_claws_value_text, "Claw", dragon.BodyPartAttack.Rare,
                "Attack " + Plain(dragon.BodyPartAttack.AttackValue));
  WriteBodyPart(m_eyes_text, m_eyes_Rare_text, m_eyes_value_text, "Eyes", dragon.BodyPartDodge.Rare,
                "Dodge " + Plain(dragon.BodyPartDodge.DodgeValue) + "%");
  WriteBodyPart(m_rune_text, m_rune_Rare_text, m_rune_value_text, "Rune", dragon.BodyPartDefense.Rare,
                "Defense " + Plain(dragon.BodyPartDefense.DefenseValue));
  WriteBodyPart(m_tail_text, m_tail_Rare_text, m_tail_value_text, "Tail", dragon.BodyPartSpeed.Rare,
                "Speed " + Plain(dragon.BodyPartSpeed.SpeedValue));

  if (UI_ElementIcon* badges = uI_ElementIcon.Get()) badges->UpdateUI(dragon);
  UpdateSkillUI(dragon);
  UpdateRarityBonus(dragon);
  LoadAura();
  // The embedded skill tab is pointed at the new dragon's first slot, so it does not go on
  // configuring the dragon selected before.
  if (SkillConfigPanel* panel = tabSkill.Get(); panel != nullptr && !m_UI_SkillItemPreviews.empty()) {
    if (UI_SkillItemPreview* first = m_UI_SkillItemPreviews.front().Get())
      panel->Install(m_dragonInfo, *first);
  }
}

// Judges by the hero's list, not by m_dragonInfo, so Open can call it when there is no card to
// select. A null list counts as empty, and the notice shows exactly when the two areas do not.
void LobbyDragon::CheckingIsHaveDragon() {
  const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  const bool hasDragons = dragons && !dragons->empty();
  SetActive(m_dragonArea, hasDragons);
  SetActive(m_bodyPartInfoArea, hasDragons);
  SetActive(m_noticeText, !hasDragons);
}

// Also run by the skill change handler and by OpenTab, so the slots follow a change without a full
// redraw.
void LobbyDragon::UpdateSkillUI(const DragonInfo& dragon) {
  DrawSkillSlots(m_UI_SkillItemPreviews, dragon);
}

void LobbyDragon::UpdateRarityBonus(const DragonInfo& dragon) {
  // All six are hidden first, or a bonus of the dragon shown before would stay when this one has
  // none.
  for (const engine::Ref<ui::Text>* text : {&bonus_atk_text, &bonus_def_text, &bonus_hp_text,
                                            &bonus_crit_text, &bonus_speed_text, &bonus_avoid_text}) {
    SetActive(*text, false);
  }
  const AbilityStatServer& stats = dragon.ability_stat;
  ShowBonus(bonus_atk_text, stats.att.value, "Attack bonus : ", "");
  ShowBonus(bonus_def_text, stats.def.value, "Defense bonus : ", "");
  ShowBonus(bonus_hp_text, stats.hp.value, "Health bonus : ", "");
  ShowBonus(bonus_crit_text, stats.crit.value, "Critical bonus : ", "%");
  ShowBonus(bonus_speed_text, stats.speed.value, "Speed bonus : ", "");
  // An avoid value of 2.5 reads "Avoid bonus : 2.5%", and a 0 leaves the text hidden.
  ShowBonus(bonus_avoid_text, stats.avoid.value, "Avoid bonus : ", "%");
}

void LobbyDragon::LoadAura() {
  // The old aura goes before the early returns, so a dragon without one does not keep its
  // predecessor's.
  if (engine::GameObject* old = auraObject.Get()) engine::Destroy(old);
  auraObject = nullptr;
  if (!m_dragonInfo || !m_avatarPos) return;
  // An element without an authored aura (or a value outside the enum) has none.
  const engine::GameObject* aura = LoadDragon::Instance()->GetAuraByDragonType(m_dragonInfo->DragonElement);
  if (aura == nullptr) return;
  engine::GameObject* copy = engine::Instantiate(aura, m_avatarPos.Get());
  if (copy == nullptr) return;
  copy->SetActive(true);
  // Kept so that the next LoadAura or Back can destroy this copy.
  auraObject = copy;
}
