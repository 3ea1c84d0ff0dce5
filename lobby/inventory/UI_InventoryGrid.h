#pragma once
// UI_InventoryGrid: one grid of the inventory screen (body parts, skills or miscellaneous
// items). Its item views live under scrollViewContent and are reused across loads: a load
// with more items than views copies the template for the missing ones, a load with fewer
// hides the surplus views and empties them. Views are never destroyed.
#include <vector>

#include "backend/records/InventoryRecords.h"
#include "frame/ui/UIBase.h"
#include "lobby/inventory/InventoryItemClient.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace QV::Inventory {

class UI_InventoryGrid : public UIBase {
 public:
  // Puts items[i] on view i, attaching onSelect to each view used.
  template <class T>
  void GenerateInventoryItem(const std::vector<InventoryItemServer<T>>& items,
                             const InventoryItemClient::SelectHandler& onSelect);

  // Shows the content; with an item shown, the first view raises its select event (the
  // screen takes it as a click on that item).
  void Show() override;
  void Hide() override;
  // Not implemented: no caller.
  void Back() override;
  void Next() override;

  // The number of item views shown.
  int AmountChild() const;
  bool ContentActiveSelf() const;
  // The item views under scrollViewContent, in order.
  std::vector<InventoryItemClient*> ItemViews() const;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<InventoryItemClient> itemTemplate;  // a view of the grid's kind, outside the content
  engine::Ref<engine::GameObject> scrollViewContent;

 private:
  // Makes views until there are count of them.
  std::vector<InventoryItemClient*> ViewsFor(std::size_t count);
};

template <class T>
void UI_InventoryGrid::GenerateInventoryItem(const std::vector<InventoryItemServer<T>>& items,
                                             const InventoryItemClient::SelectHandler& onSelect) {
  std::vector<InventoryItemClient*> views = ViewsFor(items.size());
  for (std::size_t i = items.size(); i < views.size(); ++i) {
    views[i]->Hide();
    views[i]->UnInstall();
  }
  // A missing template leaves fewer views than items: only those are filled.
  for (std::size_t i = 0; i < items.size() && i < views.size(); ++i) {
    views[i]->UnInstall();
    views[i]->Show();
    views[i]->Install(items[i], onSelect);
  }
}

}  // namespace QV::Inventory
