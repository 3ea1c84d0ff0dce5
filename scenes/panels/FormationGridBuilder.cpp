/*
 * Builds a formation grid as a tree of slots plus optional team tabs, and wires the clicks. A
 * slot's clicks go to the slot itself, while a tab's click goes to the grid with its team number.
 * Slot ids and team numbers count from 1, whereas the grid's lists count from 0.
 */
#include "scenes/panels/FormationGridBuilder.h"

#include <string>

#include "backend/records/TeamFormation.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddImage;
using kit::UiObject;

constexpr kit::ButtonLook kTabButton{"tab_button", {160, 56}, "Label"};
constexpr kit::ButtonLook kRemoveButton{"button_remove", {40, 40}, "Label"};
constexpr int kCampaignTeams = 3;

// Button and slot component share one object, so the whole slot picture is the click target. The
// empty look starts shown and the filled look, highlight and remove button hidden, which is the
// state of a slot without a dragon.
UI_TeamFormationSlot* BuildSlot(int slotId, GameObject* parent) {
  auto* go = UiObject("Slot" + std::to_string(slotId), parent);
  kit::AddImageTo(go, "formation_slot", {160, 160});
  auto* button = go->AddComponent<ui::Button>();
  auto* slot = go->AddComponent<UI_TeamFormationSlot>();
  slot->m_slotID = slotId;
  slot->m_slotOff = AddImage("SlotOff", go, "formation_slot_empty", {160, 160})->gameObject();
  GameObject* on = AddImage("SlotOn", go, "formation_slot_filled", {160, 160})->gameObject();
  on->SetActive(false);
  slot->m_slotOn = on;
  GameObject* highlight = AddImage("Highlight", go, "formation_slot_highlight", {170, 170})->gameObject();
  highlight->SetActive(false);
  slot->m_highlightObject = highlight;
  slot->m_dragonPosition = UiObject("DragonPosition", go);
  ui::Button* remove = kit::AddButton("RemoveButton", go, "X", kRemoveButton);
  remove->gameObject()->SetActive(false);
  // The slot keeps the button's object rather than the button, so it can show or hide the whole
  // thing.
  slot->m_removeButton = remove->gameObject();
  kit::OnClick(button, slot, &UI_TeamFormationSlot::OnSelectSlot);
  kit::OnClick(remove, slot, &UI_TeamFormationSlot::OnEmptySlotClick);
  return slot;
}

}  // namespace

UI_TeamFormation* BuildTeamFormation(std::string_view name, GameObject* parent, bool campaignTabs) {
  auto* go = UiObject(name, parent);
  auto* grid = go->AddComponent<UI_TeamFormation>();
  kit::AddLabel("AmountCaption", go, "DRAGONS");
  // The count carries colour markup, so code that rewrites it must include the tags to keep the
  // green.
  grid->dragonAmountText = kit::AddLabel("DragonAmount", go, "<color=green>0</color>");
  if (campaignTabs) {
    auto* tabs = UiObject("TeamTabs", go);
    for (int team = 1; team <= kCampaignTeams; ++team) {
      ui::Button* tab =
          kit::AddButton("TeamTab" + std::to_string(team), tabs, "TEAM " + std::to_string(team), kTabButton);
      // The team number is bound with the handler: TeamTab2 calls LoadFormation with 2 and sits at
      // index 1 of the tabs. Without campaign tabs the list stays empty.
      kit::OnClick(tab, grid, &UI_TeamFormation::LoadFormation, team);
      grid->tabs.emplace_back(tab);
    }
  }
  auto* slots = UiObject("Slots", go);
  // Slots are added in id order, so slot id 5 is m_slots[4].
  for (int slotId = 1; slotId <= TeamFormation::kSlots; ++slotId)
    grid->m_slots.emplace_back(BuildSlot(slotId, slots));
  return grid;
}

}  // namespace scenes
