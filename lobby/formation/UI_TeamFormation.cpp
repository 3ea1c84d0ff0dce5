// UI_TeamFormation: loading a stored team, placing, removing and resetting.
#include "lobby/formation/UI_TeamFormation.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "backend/records/BattleFormation.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/UIHandler.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using engine::Log;

// Guards the 1-based slot ids before they become indexes: ids 1 to 9 map to entries 0 to 8.
bool IsSlotId(int slotId) {
  return slotId >= 1 && slotId <= TeamFormation::kSlots;
}

// The battle positions the grid keeps in step; none before the holder exists.
std::vector<DragonsPos>* Positions() {
  GameDataManager* holder = GameDataManager::Instance();
  // Made on first need, so callers can use the result at once. The pointer is good while the
  // holder keeps this formation.
  if (!holder->battleFormation) holder->battleFormation = std::make_shared<BattleFormation>();
  return &holder->battleFormation->BattlePos.ListOfDragonPos;
}

// Finds the first record with this id, skipping null entries; null when the hero has no list or
// does not own the dragon.
std::shared_ptr<DragonInfo> OwnedDragon(const std::string& id) {
  const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (!dragons) return nullptr;
  for (const std::shared_ptr<DragonInfo>& dragon : *dragons) {
    if (dragon && dragon->ID == id) return dragon;
  }
  return nullptr;
}

}  // namespace

// The team that placements write to: outside the arena the campaign team at currentTeamIndex,
// inside it the defence or attack team by isDefensePVPTeam. The result refers to the hero's own
// data, so a write takes effect there at once.
std::vector<std::string>& UI_TeamFormation::EditedTeam() const {
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  std::vector<std::string>& team = !GameDataManager::Instance()->isInPvp ? hero.GetFormation(currentTeamIndex)
                                   : isDefensePVPTeam                    ? hero.pvpDefenseTeam
                                                                         : hero.pvpAttackTeam;
  const auto slots = static_cast<std::size_t>(TeamFormation::kSlots);
  if (team.size() < slots) {
    Log::Info("Formation: the team held " + std::to_string(team.size()) + " slots; padded to 9");
    // Grows and does not shrink: a team of 5 gains four empty entries, while a longer one keeps
    // its extra ids. Callers can then index by slot id minus one.
    team.resize(slots);
  }
  return team;
}

void UI_TeamFormation::Show() {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_dragon_formation);
  const engine::Ref<UI_TeamFormation> self(this);
  for (const engine::Ref<UI_TeamFormationSlot>& slot : m_slots) {
    if (!slot) continue;
    slot->AttachGrid(
        [self](UI_TeamFormationSlot& tapped) {
          if (self) self->AssignSlot(tapped);
        },
        [self](UI_TeamFormationSlot& tapped) {
          if (self) self->RemoveSlot(tapped);
        });
  }
  // Zeroed with the text before the load, which then counts each dragon up through AssignSlot.
  totalSlotRemain = 0;
  UpdateAmountDragonText();
  KeepServerTeams();
  if (GameDataManager::Instance()->isInPvp) {
    LoadPVPFormation();
  } else {
    LoadFormation(1);
  }
}

// Switches the grid to a campaign team. The index is set before the team is placed, since each
// placement writes through EditedTeam, which chooses by that index.
void UI_TeamFormation::LoadFormation(int index) {
  ResetFormation();
  UpdateAmountDragonText();
  currentTeamIndex = index;
  PlaceTeam(HeroManager::Instance()->PlayerHero().GetFormation(index));
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // Tab i stands for team i + 1, and the loaded team's tab is disabled: for index 2, tabs[1] is.
    if (ui::Button* tab = tabs[i].Get()) tab->interactable = index != static_cast<int>(i) + 1;
  }
  OnChangeFormation.Invoke();
}

void UI_TeamFormation::LoadPVPFormation() {
  ResetFormation();
  UpdateAmountDragonText();
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  PlaceTeam(isDefensePVPTeam ? hero.pvpDefenseTeam : hero.pvpAttackTeam);
  OnChangeFormation.Invoke();
}

// Replays a stored team through AssignSlot, the same path as a player's tap, so the slots, cards,
// count and battle positions all come out as after tapping. An entry that cannot be placed is
// logged and skipped, and the rest go on.
void UI_TeamFormation::PlaceTeam(std::vector<std::string>& stored) {
  // A copy to walk: each placement writes the team it is read from.
  const std::vector<std::string> team = stored;
  for (std::size_t i = 0; i < team.size(); ++i) {
    const std::string& id = team[i];
    if (id.empty()) continue;
    const int slotId = static_cast<int>(i) + 1;
    // The tenth entry, i = 9, would be slot 10: it is not placed but stays in the stored team.
    if (!IsSlotId(slotId)) {
      Log::Info("Formation: the team holds more than 9 slots; " + id + " in slot " + std::to_string(slotId) +
                " is not placed");
      continue;
    }
    const std::shared_ptr<DragonInfo> dragon = OwnedDragon(id);
    if (!dragon) {
      // Dropped from the team, so the next save does not send it again.
      Log::Info("Formation: the player owns no dragon " + id + "; it leaves slot " + std::to_string(slotId));
      stored[i].clear();
      continue;
    }
    // Without this test AssignSlot would take the second entry for a move and lift the dragon out
    // of its first slot.
    const bool placed =
        std::any_of(m_slots.begin(), m_slots.end(), [&](const engine::Ref<UI_TeamFormationSlot>& s) {
          return s && s->Dragon() && s->Dragon()->ID == id;
        });
    if (placed) {
      Log::Info("Formation: dragon " + id + " is in the team twice; slot " + std::to_string(slotId) +
                " stays empty");
      continue;
    }
    DragonRecuitItem* card = nullptr;
    if (UI_DragonListPanel* list = m_dragonList.Get()) {
      for (const engine::Ref<DragonRecuitItem>& candidate : list->m_List) {
        // Compared by record, not by id, so the cards have to come from the hero's current list;
        // cards holding records since replaced do not match.
        if (candidate && candidate->DragonInfo() == dragon) {
          card = candidate.Get();
          break;
        }
      }
    }
    UI_TeamFormationSlot* slot = nullptr;
    for (const engine::Ref<UI_TeamFormationSlot>& candidate : m_slots) {
      if (candidate && candidate->SlotID() == slotId) {
        slot = candidate.Get();
        break;
      }
    }
    if (card == nullptr || slot == nullptr) {
      Log::Info("Formation: no card or no slot " + std::to_string(slotId) + " for dragon " + id);
      continue;
    }
    selectedDragon = card;
    AssignSlot(*slot);
    // A placement the grid refused (five placed) leaves no pick behind for the next tap.
    selectedDragon = nullptr;
  }
}

// Puts the picked dragon in a slot and brings the team, count, card and battle positions into
// line. Refusals come before any change, so a refused tap leaves the grid as it was.
void UI_TeamFormation::AssignSlot(UI_TeamFormationSlot& slot) {
  DragonRecuitItem* card = selectedDragon.Get();
  const std::shared_ptr<DragonInfo> dragon = card != nullptr ? card->DragonInfo() : nullptr;
  // The limit holds for a sixth dragon only: a swap onto a filled slot, or a placed dragon
  // moving to another slot, keeps the count.
  const bool placedElsewhere =
      dragon && std::any_of(m_slots.begin(), m_slots.end(), [&](const engine::Ref<UI_TeamFormationSlot>& s) {
        return s && s.Get() != &slot && s->Dragon() && s->Dragon()->ID == dragon->ID;
      });
  // Checked before the missing pick, so on a full grid a tap on an empty slot brings up the
  // message even with nothing picked.
  if (totalSlotRemain >= kMaxDragons && slot.IsEmpty() && !placedElsewhere) {
    Log::Info("Formation: " + std::to_string(totalSlotRemain) + " dragons placed; no more");
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(kFullTitle, kFullText);
    return;
  }
  if (!dragon) return;
  // Refused before the occupant is removed, because the id is about to index the team.
  if (!IsSlotId(slot.SlotID())) {
    Log::Warning("Formation: slot id " + std::to_string(slot.SlotID()) +
                 " is outside 1 to 9; nothing placed");
    return;
  }
  // Removal lowers the count and frees the occupant's card. With five placed, a swap goes 5, 4, 5;
  // a placed dragon moved onto another goes 5, 4, 3, 4.
  if (!slot.IsEmpty()) RemoveSlot(slot);
  // A dragon stands in one slot only: placed elsewhere already, it moves.
  for (const engine::Ref<UI_TeamFormationSlot>& other : m_slots) {
    if (other && other.Get() != &slot && other->Dragon() && other->Dragon()->ID == dragon->ID)
      RemoveSlot(*other);
  }

  // Written after the removals, which blank the team entries of the slots they empty, this one
  // included.
  EditedTeam()[static_cast<std::size_t>(slot.SlotID() - 1)] = dragon->ID;
  ++totalSlotRemain;
  slot.AssignSlot(*card);
  // Also after the removals: putting a dragon back in its own slot has just enabled this same
  // card.
  card->Enable(false);
  for (const engine::Ref<UI_TeamFormationSlot>& each : m_slots) {
    if (each) each->HighlightSlot(false);
  }
  std::vector<DragonsPos>& positions = *Positions();
  const bool listed = std::any_of(positions.begin(), positions.end(),
                                  [&](const DragonsPos& pos) { return pos.DragonID == dragon->ID; });
  // Positions stand in order of placement, not of slot, with the slot id as text. A moved dragon's
  // old entry went with RemoveSlot, so it is added afresh at the end.
  if (!listed) positions.push_back({dragon->ID, std::to_string(slot.SlotID())});

  // The pick is used up before listeners run, so the next tap places nothing until another card is
  // chosen.
  selectedDragon = nullptr;
  OnSelectingFinished.Invoke();
  UpdateAmountDragonText();
}

// Takes a dragon out of the team, the battle positions and the slot, and makes its card selectable
// again. An empty slot returns at once, so the count does not drop for it.
void UI_TeamFormation::RemoveSlot(UI_TeamFormationSlot& slot) {
  const std::shared_ptr<DragonInfo> dragon = slot.Dragon();
  if (!dragon) return;
  if (IsSlotId(slot.SlotID())) EditedTeam()[static_cast<std::size_t>(slot.SlotID() - 1)] = "";
  std::vector<DragonsPos>& positions = *Positions();
  const auto pos = std::find_if(positions.begin(), positions.end(),
                                [&](const DragonsPos& entry) { return entry.DragonID == dragon->ID; });
  if (pos != positions.end()) positions.erase(pos);
  // The card is read before EmptySlot clears the slot.
  if (DragonRecuitItem* card = slot.Card()) {
    card->Enable(true);
    card->DisableCheckbox();
  }
  slot.EmptySlot();
  OnSelectingFinished.Invoke();
  // Lowered after the listeners have run, so one that reads the count still sees the former
  // number; it stops at 0.
  totalSlotRemain = std::max(0, totalSlotRemain - 1);
  UpdateAmountDragonText();
}

// Clears the grid without touching the stored teams: the slots are emptied directly, since
// RemoveSlot would also blank entries of the team being edited. That lets a switch of tabs keep
// the team it leaves.
void UI_TeamFormation::ResetFormation() {
  for (const engine::Ref<UI_TeamFormationSlot>& slot : m_slots) {
    if (slot) slot->EmptySlot();
  }
  if (UI_DragonListPanel* list = m_dragonList.Get()) {
    for (const engine::Ref<DragonRecuitItem>& card : list->m_List) {
      if (card) card->Enable(true);
    }
  }
  Positions()->clear();
  OnSelectingFinished.Invoke();
  totalSlotRemain = 0;
}

void UI_TeamFormation::HighlightEmptySlot() {
  for (const engine::Ref<UI_TeamFormationSlot>& slot : m_slots) {
    // Filled slots are switched off in the same pass, so no highlight from an earlier pick remains
    // on them.
    if (slot) slot->HighlightSlot(slot->IsEmpty());
  }
}

// Shows how many dragons are placed, which is what totalSlotRemain counts: 0 after a reset, one
// more with each placement.
void UI_TeamFormation::UpdateAmountDragonText() {
  if (ui::Text* text = dragonAmountText.Get())
    text->text = "<color=green>" + std::to_string(totalSlotRemain) + "</color>";
}

// Needed before a load, because PlaceTeam finds its cards in this list and ResetFormation enables
// them there.
void UI_TeamFormation::SetDragonList(UI_DragonListPanel* list) {
  m_dragonList = list;
}

// Sets the card that the next AssignSlot places; null leaves nothing to place.
void UI_TeamFormation::SetDragonSelected(DragonRecuitItem* card) {
  selectedDragon = card;
}
