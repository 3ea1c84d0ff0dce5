/*
 * Fills a unit's stat card from a dragon or monster record and turns it into view. Showing and
 * filling are independent: Show only moves and activates the content, while UpdateUI only writes
 * sprites and texts, so either may come first. The running turn-in is kept in a member so that a
 * repeated Show can replace it.
 */
#include "battle/ui/CardInfo.h"

#include <string>

#include "backend/records/DragonInfo.h"
#include "backend/records/MonsterInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace {

std::string Number(float value) {
  return engine::Culture::Current().FormatGeneral(value);
}

// "value (value + the hero's share)".
std::string WithHeroShare(float value, float heroStat) {
  // With a value of 100 and a hero stat of 40 this gives "100 (120)": half of 40 is added to the
  // value.
  return Number(value) + " (" + Number(heroStat * CardInfo::kHeroShare + value) + ")";
}

}  // namespace

void CardInfo::Show() {
  // An earlier turn-in is stopped first, or two tweens would write the same rotation.
  if (tween) tween->Kill();
  engine::GameObject* content = m_content.Get();
  if (content == nullptr) return;
  // Turned away before it is activated, so the card is never seen face-on ahead of its turn.
  content->transform().SetLocalEulerAngles({0, kTurnedAwayDegrees, 0});
  content->SetActive(true);
  tween = tween::DOLocalRotate(content, engine::Vector3::zero(), kTurnInSeconds);
}

void CardInfo::Hide() {
  SetActive(m_content, false);
}

void CardInfo::Back() {
  SetActive(m_content, false);
}

void CardInfo::Next() {
  if (m_loggedNext) return;
  m_loggedNext = true;
  engine::Log::Warning("CardInfo: Next is not used by the card; nothing done");
}

void CardInfo::UpdateUI(const DragonInfo* dragonData, const MonsterInfo* monsterData) {
  // The dragon branch returns, so a monster passed along with a dragon is ignored.
  if (dragonData != nullptr) {
    const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    const float claw = dragonData->BodyPartAttack.AttackValue;
    SetSprite(m_avatar, dragonData->Avatar);
    SetSprite(m_element, dragonData->ElementIcon);
    SetText(m_hpMiniValue, Number(dragonData->CurrentHP));
    SetText(m_attackMiniValue, Number(claw));
    SetText(m_hpValue, WithHeroShare(dragonData->CurrentHP, hero.Defense));
    SetText(m_attackValue, WithHeroShare(claw, hero.Attack));
    // The sign is appended without scaling: a stored 5 reads "5%".
    SetText(m_dodgeValue, Number(dragonData->BodyPartDodge.DodgeValue) + "%");
    SetText(m_critValue, Number(dragonData->BodyPartCrit.CritValue) + "%");
    return;
  }
  if (monsterData != nullptr) {
    SetSprite(m_avatar, monsterData->Icon);
    SetSprite(m_element, monsterData->ElementIcon);
    // A monster gets no hero share, so its small and full fields show the same number.
    SetText(m_hpMiniValue, std::to_string(monsterData->CurrentHP));
    SetText(m_hpValue, std::to_string(monsterData->CurrentHP));
    SetText(m_attackMiniValue, std::to_string(monsterData->Attack));
    SetText(m_attackValue, std::to_string(monsterData->Attack));
    SetText(m_dodgeValue, std::to_string(monsterData->DodgeRate) + "%");
    SetText(m_critValue, std::to_string(monsterData->CritRate) + "%");
  }
}
