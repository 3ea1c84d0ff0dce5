/*
 * Manages a pool of item views found among the children of scrollViewContent. ViewsFor grows the
 * pool for a load, and AmountChild counts the views whose content is active. Show relies on loads
 * filling views from the front, so the first view is the one to select.
 */
#include "lobby/inventory/UI_InventoryGrid.h"

#include <stdexcept>

#include "frame/ui/PanelAccess.h"

namespace QV::Inventory {

void UI_InventoryGrid::Show() {
  SetActive(contentNode, true);
  if (AmountChild() > 0) {
    std::vector<InventoryItemClient*> views = ItemViews();
    // After a load of three items onto five views, views 0 to 2 are shown and this picks item 0.
    if (!views.empty()) views.front()->InvokeCallback();
  }
}

void UI_InventoryGrid::Hide() {
  SetActive(contentNode, false);
}

void UI_InventoryGrid::Back() {
  throw std::logic_error("UI_InventoryGrid::Back is not implemented");
}

void UI_InventoryGrid::Next() {
  throw std::logic_error("UI_InventoryGrid::Next is not implemented");
}

int UI_InventoryGrid::AmountChild() const {
  int shown = 0;
  for (InventoryItemClient* view : ItemViews()) {
    if (view->contentNode && view->contentNode->activeSelf()) ++shown;
  }
  return shown;
}

bool UI_InventoryGrid::ContentActiveSelf() const {
  return contentNode && contentNode->activeSelf();
}

std::vector<InventoryItemClient*> UI_InventoryGrid::ItemViews() const {
  std::vector<InventoryItemClient*> views;
  engine::GameObject* parent = scrollViewContent.Get();
  if (parent == nullptr) return views;
  for (int i = 0; i < parent->childCount(); ++i) {
    // Children without a view component are skipped, so an index in this list can differ from the
    // child index.
    if (auto* view = parent->GetChild(i)->GetComponent<InventoryItemClient>()) views.push_back(view);
  }
  return views;
}

std::vector<InventoryItemClient*> UI_InventoryGrid::ViewsFor(std::size_t count) {
  std::vector<InventoryItemClient*> views = ItemViews();
  engine::GameObject* parent = scrollViewContent.Get();
  const InventoryItemClient* original = itemTemplate.Get();
  // With two views and a count of five, three copies are made; without a parent or template the
  // list stays short, which the caller must allow for.
  while (views.size() < count && parent != nullptr && original != nullptr) {
    InventoryItemClient* copy = engine::Instantiate(original, parent);
    copy->gameObject()->SetActive(true);
    views.push_back(copy);
  }
  return views;
}

}  // namespace QV::Inventory
