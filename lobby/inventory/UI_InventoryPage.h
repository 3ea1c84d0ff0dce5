#pragma once
// UI_InventoryPage: the inventory screen, opened from the hub's inventory button. Three grids
// behind three tabs (body parts, skills, miscellaneous items), a detail area for the chosen
// item with its action button, the draw and vyre counts, and the result popup of a chest.
//
// Opening a chest is the only action: the chest's first action goes to the server; a reply
// that carries out the action reloads the inventory and, when it holds items, shows the first
// in the result popup; a refusal (or a call that failed) shows "Notice" with its message and
// changes nothing. The action button is disabled while the request runs. An inventory that
// cannot be read shows the gateway's "Failed" box and the grids keep their views.
#include <string>
#include <vector>

#include "backend/records/InventoryRecords.h"
#include "frame/ui/UIBase.h"
#include "lobby/inventory/InventoryItemClient.h"
#include "lobby/inventory/UI_InventoryGrid.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui

namespace QV::Inventory {

class UI_InventoryPage : public UIBase {
 public:
  static constexpr int kBodyPartGrid = 0;
  static constexpr int kSkillGrid = 1;
  static constexpr int kMiscGrid = 2;
  static constexpr int kInfoTab = 0;
  static constexpr const char* kCountFormat = "{}/100";

  // Shows the content and loads the inventory.
  void Show() override;
  // Hides the content and forgets the chosen item.
  void Hide() override;
  // Not implemented: no caller.
  void Back() override;
  void Next() override;

  // ---- tabs and items ----
  void OnDragonPartToggleClick();
  void OnSkillToggleClick();
  void OnMiscToggleClick();
  void OnInfoToggleClick();
  void OnSourceToggleClick();
  void OnItemClick(InventoryItemClient& view);

  // ---- loads and the chest action ----
  void OnClickOpenChest();
  engine::Task<void> StartInventoryAction(std::string action, InventoryType type, MiscMetadataServer data);
  void OnGetUserInventory(const ResponseInventoryServer& reply);
  void OnUpdateUserInventory(const ResponseInventoryServer& reply);
  void SyncInventory();

  // ---- the header buttons ----
  void BackToHome();
  void OpenSetting();

  // The first child panel that is a T; none without one.
  template <class T>
  T* GetUI() const {
    for (const engine::Ref<UIBase>& panel : uiInterfaces) {
      if (auto* hit = dynamic_cast<T*>(panel.Get())) return hit;
    }
    return nullptr;
  }

  const std::vector<engine::Ref<UI_InventoryGrid>>& InventoryGrids() const { return inventoryGrids; }
  InventoryItemClient* ChooseItem() const { return chooseItem_.Get(); }
  bool HasAction() const { return hasAction_; }
  // Whether a chest request is on its way.
  bool IsRequestRunning() const { return requestRunning_; }

  // ---- scene references ----
  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Text> textAmountItem;
  engine::Ref<engine::GameObject> detailItemZone;
  engine::Ref<ui::Image> itemImage;
  engine::Ref<ui::Text> itemName;
  engine::Ref<ui::Text> descriptionText;
  engine::Ref<ui::Button> actionButton;  // its child text is its label
  std::vector<engine::Ref<UI_InventoryGrid>> inventoryGrids;  // body parts, skills, misc
  engine::Ref<ui::Text> drawTokenText;
  engine::Ref<ui::Text> vyreTokenText;
  std::vector<engine::Ref<ui::Toggle>> togglesItemDetail;  // 0: information, 1: source
  std::vector<engine::Ref<ui::Toggle>> togglesInventory;   // in grid order
  std::vector<engine::Ref<UIBase>> uiInterfaces;           // the result popup among them

 private:
  void FillGrids(const ResponseInventoryServer& reply);
  void ShowTokens();
  void OnGridToggleClick(int grid);
  void WriteCount(const UI_InventoryGrid& grid);
  void ShowActionButton(bool shown);
  InventoryItemClient::SelectHandler SelectHandler();
  // The chest a view holds now, when the server offers an action for it; none otherwise.
  static const InventoryItemServer<MiscMetadataServer>* OfferedChest(InventoryItemClient* view);

  engine::Ref<InventoryItemClient> chooseItem_;
  bool hasAction_ = false;
  bool requestRunning_ = false;
};

}  // namespace QV::Inventory
