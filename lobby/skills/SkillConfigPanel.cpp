/*
 * Builds a grid of skill cells for one dragon's slot, filters it by fit and decides which button
 * the info box offers. Install sets the state the other methods read, in a fixed order: cell
 * count, dragon and slot, skill list, cells, then the filter. The filters and the selection reach
 * cells through CellsWithSkill, so they see just the cells that hold a skill. CheckStateSkill
 * refreshes the fit and equipped marks after each filter, and OnSelectSkillInList relies on those
 * marks.
 */
#include "lobby/skills/SkillConfigPanel.h"

#include <algorithm>

#include "backend/records/HeroInfo.h"
#include "backend/state/DragonManager.h"
#include "backend/state/HeroManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/skills/SkillFit.h"
#include "lobby/skills/UI_SkillInfoPreview.h"
#include "lobby/skills/UI_SkillItem.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

bool SlotHolds(const DragonInfo& dragon, const std::string& skillId) {
  return std::any_of(dragon.Skills.begin(), dragon.Skills.end(),
                     [&](const std::shared_ptr<Skill>& slot) { return slot && slot->ID == skillId; });
}

}  // namespace

void SkillConfigPanel::Install(std::shared_ptr<DragonInfo> dragon, UI_SkillItemPreview& slot) {
  const int owned = static_cast<int>(DragonManager::Instance()->skills.size());
  // With 12 skills owned the grid gets 20 cells; with 23 it gets 28, the last 5 empty. At exactly
  // 20 the second rule already applies and gives 25.
  totalSlotSkill = owned < kFewestCells ? kFewestCells : owned + kSpareCells;
  selectedDragon = std::move(dragon);
  dragonSkillSlot = &slot;
  AddSkill();
  InitSkillList();
  // CellsWithSkill looks no further than this count, so it must be set before the filter below
  // runs; a stale value would hide new skills from it.
  totalActiveSlotSkill = static_cast<int>(skillList.size());
  OnChangeTabUI(tabs.empty() ? nullptr : tabs.front().Get());
  ChangeAvailableTabSkill();

  const std::shared_ptr<Skill>& inSlot = slot.GetSkill();
  // A skill with an empty ID counts as an empty slot, the same as no skill at all.
  if (!inSlot || inSlot->ID.empty()) {
    ShowInfoBox(false);
    return;
  }
  for (UI_SkillItem* cell : CellsWithSkill()) {
    // Compared by ID, so the slot may hold a different object for the same skill.
    if (cell->skill->ID == inSlot->ID) {
      OnSelectSkillInList(*cell);
      return;
    }
  }
  ShowInfoBox(false);
}

void SkillConfigPanel::Show() {
  SetActive(content, true);
}

void SkillConfigPanel::Back() {
  SoundsManager::Instance()->PlayButtonSound();
  if (OnActionBack) OnActionBack();
  // The handlers go after the back action has run. Whoever opens the panel again has to subscribe
  // again.
  OnChangeSkill.RemoveAllListeners();
  SetActive(content, false);
}

void SkillConfigPanel::AddSkill() {
  // The vector is copied but its pointers are shared: a skill gained later appears only after the
  // next Install, while a change inside a listed skill is seen here.
  skillList = DragonManager::Instance()->skills;
}

void SkillConfigPanel::InitSkillList() {
  engine::Log::Info("InitSkillList");
  // The old cells go with their events, and with them this panel's subscriptions.
  for (auto it = listSkillItemUI.rbegin(); it != listSkillItemUI.rend(); ++it) {
    if (UI_SkillItem* cell = it->Get()) engine::Destroy(cell->gameObject());
  }
  listSkillItemUI.clear();
  // These would otherwise still refer to the cells just destroyed.
  availableSkillUIs.clear();
  selectedSkill = nullptr;
  UI_SkillItem* source = skillItemTemplate.Get();
  ui::RectTransform* container = skillContainer.Get();
  if (source == nullptr || container == nullptr) {
    engine::Log::Warning("InitSkillList: no cell template or container; the grid stays empty");
    return;
  }
  // The cells' handlers hold this reference instead of a bare this, so a selection raised after
  // the panel is gone does nothing.
  const engine::Ref<SkillConfigPanel> self(this);
  for (int i = 0; i < totalSlotSkill; ++i) {
    UI_SkillItem* cell = engine::Instantiate(source, container->gameObject());
    if (cell == nullptr) continue;
    // Numbered in creation order, so each cell has a path of its own.
    cell->gameObject()->SetName(source->gameObject()->name() + std::to_string(i + 1));
    cell->gameObject()->SetActive(true);
    // Cell i takes skill i. The cells past the list get no handler, so selecting an empty one
    // never reaches the panel.
    if (i < static_cast<int>(skillList.size())) {
      cell->OnSelecteSkill.AddListener([self](UI_SkillItem& selected) {
        if (self) self->OnSelectSkillInList(selected);
      });
      cell->AddSkill(skillList[static_cast<std::size_t>(i)]);
    } else {
      cell->HideSkill();
    }
    listSkillItemUI.emplace_back(cell);
  }
}

void SkillConfigPanel::OnChangeTabUI(ui::Button* tab) {
  for (const engine::Ref<ui::Button>& each : tabs) {
    if (each) each->interactable = true;
  }
  if (tab != nullptr) tab->interactable = false;
}

void SkillConfigPanel::ChangeAvailableTabSkill() {
  availableSkillUIs.clear();
  if (selectedDragon) {
    const std::string element = skill_fit::ElementName(selectedDragon->DragonElement);
    for (UI_SkillItem* cell : CellsWithSkill()) {
      const Skill& skill = *cell->skill;
      if (!skill_fit::Fits(skill, selectedDragon->DragonClass, selectedDragon->DragonElement)) {
        cell->HideSkill();
        continue;
      }
      availableSkillUIs.emplace_back(cell);
      cell->ShowSkill();
      // Each fitting cell moves to the very front, so they end up in reverse: A, B, C are
      // displayed as C, B, A. Only the display order changes; listSkillItemUI keeps its own.
      cell->gameObject()->SetAsFirstSibling();
    }
  }
  CheckStateSkill();
}

void SkillConfigPanel::ChangeAllTabSkill() {
  for (UI_SkillItem* cell : CellsWithSkill()) {
    cell->ShowSkill();
    if (selectedDragon) cell->SetDragonClass(selectedDragon->DragonClass, selectedDragon->DragonElement);
  }
  CheckStateSkill();
}

void SkillConfigPanel::CheckStateSkill() {
  const std::vector<UI_SkillItem*> cells = CellsWithSkill();
  // All marks are cleared in a pass of their own before any is set, so a dragon without the skill
  // cannot undo the mark another dragon gave. If the hero has no list, every cell stays
  // unequipped.
  for (UI_SkillItem* cell : cells) {
    SetActive(cell->notAvailableLayout, false);
    cell->SetEquip(false);
    if (selectedDragon) cell->SetDragonClass(selectedDragon->DragonClass, selectedDragon->DragonElement);
  }
  const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (!dragons) return;
  for (const std::shared_ptr<DragonInfo>& dragon : *dragons) {
    if (!dragon) continue;
    for (UI_SkillItem* cell : cells) {
      // Equipped means held by any of the hero's dragons, not just the one being edited.
      if (SlotHolds(*dragon, cell->skill->ID)) cell->SetEquip(true);
    }
  }
}

void SkillConfigPanel::OnSelectSkillInList(UI_SkillItem& cell) {
  selectedSkill = &cell;
  for (UI_SkillItem* each : CellsWithSkill()) SetActive(each->selectedLayout, false);
  SetActive(cell.selectedLayout, true);
  UI_SkillInfoPreview* box = skillInfoPreview.Get();
  ShowInfoBox(true);
  if (box != nullptr && cell.skill) box->SetInfo(*cell.skill);
  if (box == nullptr) return;
  SetActive(box->unequipButton, false);

  const bool fits = cell.isSameDragonClassAndElement;
  const UI_SkillItemPreview* slot = dragonSkillSlot.Get();
  const std::shared_ptr<Skill> inSlot = slot ? slot->GetSkill() : nullptr;
  // A fitting skill that no dragon holds offers equip, one in the edited slot offers unequip, and
  // one in another slot offers neither. A skill that does not fit offers neither as well.
  const bool inEditedSlot = fits && cell.skill && inSlot && inSlot->ID == cell.skill->ID;
  SetActive(box->equipButton, fits && !inEditedSlot);
  SetActive(box->unequipButton, inEditedSlot);
  // A skill sitting in any slot is removed before it can be equipped elsewhere.
  if (cell.isEquiped) SetActive(box->equipButton, false);
}

std::vector<UI_SkillItem*> SkillConfigPanel::CellsWithSkill() const {
  std::vector<UI_SkillItem*> cells;
  // The smaller of the grid size and the skill count, with a negative count taken as 0: 3 skills
  // in a grid of 20 means only the first 3 cells are looked at.
  const std::size_t held =
      std::min(listSkillItemUI.size(), static_cast<std::size_t>(std::max(totalActiveSlotSkill, 0)));
  for (std::size_t i = 0; i < held; ++i) {
    UI_SkillItem* cell = listSkillItemUI[i].Get();
    if (cell != nullptr && cell->HoldsSkill()) cells.push_back(cell);
  }
  return cells;
}

void SkillConfigPanel::ShowInfoBox(bool shown) {
  SetActive(skillInfoPreview, shown);
}
