/*
 * Draws one dragon's stats and skill slots, and keeps the slots current while the skill popup
 * edits them. Install stores the record and Show reads it, so Install comes first; without a
 * record Show draws nothing. The first Show also hooks up the slots, whose clicks open the skill
 * popup and leave one handler on its change event.
 */
#include "lobby/dragons/UI_DragonPreviewInfoPanel.h"

#include <fmt/format.h>

#include <string>

#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/dragons/DragonStatText.h"
#include "lobby/skills/DrawSkillSlots.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

// The hero's stat is a percentage of the dragon's: a value of 200 with 15 percent gives 200 * 15 /
// 100, shown as +30.00 after the dragon's own value.
std::string WithHeroBonus(float value, float heroPercent) {
  return dragon_text::Truncated(value) + UI_DragonPreviewInfoPanel::kBonusOpen +
         fmt::format("{:.2f}", value * heroPercent / 100) + UI_DragonPreviewInfoPanel::kBonusClose;
}

}  // namespace

void UI_DragonPreviewInfoPanel::Start() {
  // Drawn in its own order (set in the template), above the screen that opened it.
  if (m_canvas) m_canvas->overrideSorting = true;
}

void UI_DragonPreviewInfoPanel::Install(std::shared_ptr<DragonInfo> dragon) {
  m_dragonInfo = std::move(dragon);
}

void UI_DragonPreviewInfoPanel::Show() {
  if (!m_dragonInfo) return;
  const DragonInfo& dragon = *m_dragonInfo;
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  SetText(m_attackText, WithHeroBonus(dragon.attack, hero.Attack));
  SetText(m_HPText, WithHeroBonus(dragon.HP, hero.Health));
  SetText(m_defText, WithHeroBonus(dragon.defense, hero.Defense));
  // Dodge and crit are percentages themselves and, like speed, take no hero bonus.
  SetText(m_dodgeText, dragon_text::Truncated(dragon.dodge) + "%");
  SetText(m_critText, dragon_text::Truncated(dragon.crit) + "%");
  SetText(m_speedMP, dragon_text::Truncated(dragon.speed));
  SubscribeSlotsOnce();
  UpdateSkillUI(dragon);
}

void UI_DragonPreviewInfoPanel::SubscribeSlotsOnce() {
  // Show runs on each opening; without this flag a slot would gain another listener each time and
  // one click would open the popup repeatedly.
  if (m_slotsSubscribed) return;
  m_slotsSubscribed = true;
  const engine::Ref<UI_DragonPreviewInfoPanel> self(this);
  for (const engine::Ref<UI_SkillItemPreview>& slot : m_UI_SkillItemPreviews) {
    if (!slot) continue;
    slot->onClickSelect.AddListener([self](UI_SkillItemPreview& clicked) {
      if (self) self->OnSelectSkillIcon(clicked);
    });
  }
}

void UI_DragonPreviewInfoPanel::UpdateSkillUI(const DragonInfo& dragon) {
  DrawSkillSlots(m_UI_SkillItemPreviews, dragon);
}

void UI_DragonPreviewInfoPanel::OnSelectSkillIcon(UI_SkillItemPreview& slot) {
  if (!m_dragonInfo || !UIHandler::Active()) return;
  UIHandler* registry = UIHandler::Instance();
  // Opened before the look-up below, which then finds the popup to listen to; with no popup the
  // click ends there.
  registry->ShowSkillPoppInfo(m_dragonInfo, slot);
  SkillConfigPanel* popup = registry->GetUI<SkillConfigPanel>();
  if (popup == nullptr) return;
  // One redraw handler at a time, however often a slot is clicked before the popup closes.
  if (SkillConfigPanel* earlier = m_changeSkillPanel.Get(); earlier != nullptr && m_changeSkillListener) {
    earlier->OnChangeSkill.RemoveListener(*m_changeSkillListener);
  }
  const engine::Ref<UI_DragonPreviewInfoPanel> self(this);
  // The handler shares ownership of the clicked dragon, so its record outlives a replaced list and
  // a later Install does not change which dragon is redrawn.
  const std::shared_ptr<DragonInfo> dragon = m_dragonInfo;
  m_changeSkillPanel = popup;
  m_changeSkillListener = popup->OnChangeSkill.AddListener([self, dragon] {
    if (self) self->UpdateSkillUI(*dragon);
  });
}
