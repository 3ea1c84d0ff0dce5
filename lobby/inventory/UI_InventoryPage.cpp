/*
 * Runs the inventory screen from load to detail area. A reply fills the grids, the tab handler
 * shows one grid, and that grid's first view raises the select event that lands in OnItemClick.
 * The first load resets the tabs, while a later sync refreshes the views in place. The chosen view
 * and hasAction_ link the detail area to the chest action, and OfferedChest decides whether that
 * action is available.
 */
#include "lobby/inventory/UI_InventoryPage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/inventory/DragonPartInventoryItem.h"
#include "lobby/inventory/MiscInventoryItem.h"
#include "lobby/inventory/SkillInventoryItem.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace QV::Inventory {
namespace {

// A missing or unset toggle reads as off, so its tab handler does nothing.
bool IsOn(const std::vector<engine::Ref<ui::Toggle>>& toggles, int index) {
  return index < static_cast<int>(toggles.size()) && toggles[index] && toggles[index]->isOn();
}

// Sets the toggle without its change event; the load calls the tab handler itself, so the grid is
// not shown and selected twice.
void TurnOnQuietly(const std::vector<engine::Ref<ui::Toggle>>& toggles, int index) {
  if (index < static_cast<int>(toggles.size()) && toggles[index]) toggles[index]->SetIsOnWithoutNotify(true);
}

bool Shown(const engine::Ref<ui::Text>& label) {
  return label && label->gameObject()->activeSelf();
}

}  // namespace

void UI_InventoryPage::Show() {
  SetActive(contentNode, true);
  // The callback holds a reference that it checks when the reply arrives, so a reply that outlives
  // the page is dropped.
  const engine::Ref<UI_InventoryPage> self(this);
  GameDataManager::Instance()->GetUserInventory(
      [self](ResponseInventoryServer reply) {
        if (UI_InventoryPage* page = self.Get()) page->OnGetUserInventory(reply);
      },
      {});
}

void UI_InventoryPage::Hide() {
  SetActive(contentNode, false);
  // The frame must go off before the reference is cleared, as chooseItem_ is how the page finds
  // the framed view.
  if (InventoryItemClient* chosen = chooseItem_.Get()) chosen->Deselect();
  chooseItem_ = nullptr;
}

void UI_InventoryPage::Back() {
  throw std::logic_error("UI_InventoryPage::Back is not implemented");
}

void UI_InventoryPage::Next() {
  throw std::logic_error("UI_InventoryPage::Next is not implemented");
}

// ---- tabs and items ----

void UI_InventoryPage::OnDragonPartToggleClick() {
  OnGridToggleClick(kBodyPartGrid);
}

void UI_InventoryPage::OnSkillToggleClick() {
  OnGridToggleClick(kSkillGrid);
}

void UI_InventoryPage::OnMiscToggleClick() {
  OnGridToggleClick(kMiscGrid);
}

void UI_InventoryPage::OnGridToggleClick(int index) {
  // A toggle change that leaves this tab off stops here, so only a tab that is on switches grids.
  if (!IsOn(togglesInventory, index)) return;
  UI_InventoryGrid* grid = index < static_cast<int>(inventoryGrids.size()) ? inventoryGrids[index].Get() : nullptr;
  if (grid == nullptr) return;
  // Decided before the grid is shown, because showing a grid with items selects its first view and
  // fills this area.
  SetActive(detailItemZone, grid->AmountChild() > 0);
  grid->Show();
  // Leaves one grid active, which OnUpdateUserInventory counts on when it stops at the first
  // active grid.
  for (int other = 0; other < static_cast<int>(inventoryGrids.size()); ++other) {
    if (other != index && inventoryGrids[other]) inventoryGrids[other]->Hide();
  }
  WriteCount(*grid);
}

void UI_InventoryPage::OnInfoToggleClick() {
  SetActive(descriptionText, true);
  // hasAction_ keeps its value while the source tab hides the button, so coming back restores it
  // for the chosen item.
  ShowActionButton(hasAction_);
}

void UI_InventoryPage::OnSourceToggleClick() {
  SetActive(descriptionText, false);
  ShowActionButton(false);
}

void UI_InventoryPage::OnItemClick(InventoryItemClient& view) {
  // Deselecting before selecting matters when the same view is clicked again: the other order
  // would end with its frame off.
  if (InventoryItemClient* previous = chooseItem_.Get()) previous->Deselect();
  chooseItem_ = &view;
  view.Select();
  SetActive(detailItemZone, true);

  SetSprite(itemImage, view.GetInventoryImage());
  SetText(itemName, view.GetInventoryItemName());
  std::string description = view.GetInventoryItemDescription();
  // Cleared for each click, so a body part or skill does not inherit the action of a chest chosen
  // earlier.
  hasAction_ = false;

  if (dynamic_cast<MiscInventoryItem*>(&view) != nullptr) {
    // A chest the server offers no action for shows no button.
    const InventoryItemServer<MiscMetadataServer>* item = OfferedChest(&view);
    if (item != nullptr && actionButton) {
      // All chests share this button; without the removal, each chest click would add one more
      // listener and a press would run them all.
      actionButton->onClick.RemoveAllListeners();
      const engine::Ref<UI_InventoryPage> self(this);
      actionButton->onClick.AddListener([self] {
        // The listener carries no item. OnClickOpenChest looks up the chosen view's chest at press
        // time, so a reload in between is respected.
        if (UI_InventoryPage* page = self.Get()) page->OnClickOpenChest();
      });
      hasAction_ = true;
      if (auto* label = actionButton->gameObject()->GetComponentInChildren<ui::Text>(true))
        label->text = item->actions.front();
    }
  } else if (auto* part = dynamic_cast<DragonPartInventoryItem*>(&view)) {
    const BodyPartMetadataServer& data = part->Metadata;
    // Appended to a local copy; the description held by the item is unchanged.
    description += "\n\nClass: " + data.for_dragon_class + " \nElement: " + data.for_dragon_element +
                   " \nRarity: " + data.rarity;
  }

  SetText(descriptionText, description);
  // A hidden description means the source tab is open; the button then waits for
  // OnInfoToggleClick.
  ShowActionButton(hasAction_ && Shown(descriptionText));
}

// ---- loads ----

void UI_InventoryPage::OnGetUserInventory(const ResponseInventoryServer& reply) {
  // The grids must be filled before the tab handler runs, since it counts the shown views and
  // selects the first.
  FillGrids(reply);
  TurnOnQuietly(togglesInventory, kBodyPartGrid);
  TurnOnQuietly(togglesItemDetail, kInfoTab);
  OnDragonPartToggleClick();
  ShowTokens();
}

void UI_InventoryPage::OnUpdateUserInventory(const ResponseInventoryServer& reply) {
  // Refills the views without touching the tabs, so the grid on display stays.
  FillGrids(reply);
  ShowTokens();
  for (const engine::Ref<UI_InventoryGrid>& grid : inventoryGrids) {
    if (grid && grid->ContentActiveSelf()) {
      WriteCount(*grid);
      break;
    }
  }
  // The detail area stays as it was; a chosen view that no longer holds a chest (the opened
  // chest was the last, and the view now holds the next item or none) offers no action.
  if (chooseItem_ && OfferedChest(chooseItem_.Get()) == nullptr) {
    hasAction_ = false;
    ShowActionButton(false);
  }
}

const InventoryItemServer<MiscMetadataServer>* UI_InventoryPage::OfferedChest(InventoryItemClient* view) {
  // The cast gives null for a null view as well as for another kind, so callers may pass an empty
  // choice.
  auto* misc = dynamic_cast<MiscInventoryItem*>(view);
  if (misc == nullptr || !misc->Item()) return nullptr;
  // The returned pointer refers to the item inside the view and holds only until the view is
  // uninstalled or refilled.
  const InventoryItemServer<MiscMetadataServer>& item = *misc->Item();
  const bool chest =
      item.type == InventoryType::vyre_small_chest || item.type == InventoryType::dragon_bodypart_rare_chest;
  // A non-null result guarantees a first action, which both callers read with front() unchecked.
  return chest && !item.actions.empty() ? &item : nullptr;
}

void UI_InventoryPage::SyncInventory() {
  const engine::Ref<UI_InventoryPage> self(this);
  // The same request as in Show, but the reply goes to the update handler, which keeps the current
  // tab.
  GameDataManager::Instance()->GetUserInventory(
      [self](ResponseInventoryServer reply) {
        if (UI_InventoryPage* page = self.Get()) page->OnUpdateUserInventory(reply);
      },
      {});
}

void UI_InventoryPage::FillGrids(const ResponseInventoryServer& reply) {
  const InventoryItemClient::SelectHandler onSelect = SelectHandler();
  const auto grid = [this](int index) {
    // A grid that is absent or unset gives null, and its part of the reply is skipped.
    return index < static_cast<int>(inventoryGrids.size()) ? inventoryGrids[index].Get() : nullptr;
  };
  if (UI_InventoryGrid* parts = grid(kBodyPartGrid)) parts->GenerateInventoryItem(reply.body_part, onSelect);
  if (UI_InventoryGrid* skills = grid(kSkillGrid)) skills->GenerateInventoryItem(reply.skill, onSelect);
  if (UI_InventoryGrid* misc = grid(kMiscGrid)) misc->GenerateInventoryItem(reply.misc, onSelect);
}

void UI_InventoryPage::ShowTokens() {
  const GameDataManager* holder = GameDataManager::Instance();
  // The counts come from GameDataManager, not from the reply passed to the load handlers.
  SetText(drawTokenText, std::to_string(holder->draw));
  SetText(vyreTokenText, std::to_string(holder->vyre));
}

void UI_InventoryPage::WriteCount(const UI_InventoryGrid& grid) {
  // Seven shown views read "7/100"; the 100 is fixed text in the format.
  SetText(textAmountItem, fmt::format(kCountFormat, grid.AmountChild()));
}

void UI_InventoryPage::ShowActionButton(bool shown) {
  SetActive(actionButton, shown);
}

InventoryItemClient::SelectHandler UI_InventoryPage::SelectHandler() {
  const engine::Ref<UI_InventoryPage> self(this);
  // The views keep this handler across loads, so it holds a checked reference instead of a bare
  // pointer to the page.
  return [self](InventoryItemClient& view) {
    if (UI_InventoryPage* page = self.Get()) page->OnItemClick(view);
  };
}

// ---- the header buttons ----

void UI_InventoryPage::BackToHome() {
  Hide();
  if (auto* hub = Panel<LobbyMainMenu>()) hub->Show();
}

void UI_InventoryPage::OpenSetting() {
  // The settings popup is not part of this build's home scene yet.
  engine::Log::Info("OpenSetting: no UI_Setting_Popup panel in this scene");
}

}  // namespace QV::Inventory
