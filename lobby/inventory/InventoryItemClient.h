#pragma once
// InventoryItemClient: one cell of an inventory grid, the base of the three item views
// (body part, skill, miscellaneous item). A view is reused from one load of the inventory to
// the next: UnInstall forgets its item and its select handler, Install shows a new item and
// attaches the handler. A view installs only items of its own kind; an item of another kind
// leaves it holding none.
#include <functional>

#include "backend/records/InventoryRecords.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::Inventory {

class InventoryItemClient : public UIBase {
 public:
  // What a click on a view (or the grid choosing its first view) hands to the screen.
  using SelectHandler = std::function<void(InventoryItemClient&)>;

  void Show() override;
  void Hide() override;
  // Not implemented: no caller.
  void Back() override;
  void Next() override;

  // Shows item and attaches onSelect; each view takes only its own kind (the others do
  // nothing here).
  virtual void Install(const InventoryItemServer<BodyPartMetadataServer>& item, const SelectHandler& onSelect);
  virtual void Install(const InventoryItemServer<SkillMetadataServer>& item, const SelectHandler& onSelect);
  virtual void Install(const InventoryItemServer<MiscMetadataServer>& item, const SelectHandler& onSelect);
  // Forgets the item and detaches the select handler Install attached.
  virtual void UnInstall() = 0;

  virtual void Select();
  virtual void Deselect();
  // Raises OnSelectItem with this view.
  void InvokeCallback();

  engine::Sprite GetInventoryImage() const;
  virtual std::string GetInventoryItemName() const = 0;
  virtual std::string GetInventoryItemDescription() const = 0;
  // Whether the view holds an item now.
  virtual bool HoldsItem() const = 0;

  engine::Event<InventoryItemClient&> OnSelectItem;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Image> coreImage;
  engine::Ref<ui::Button> coreButton;
  engine::Ref<engine::GameObject> frameSelected;
  engine::Ref<ui::Text> amountText;

 protected:
  // Attaches onSelect as the one select handler (none when it is empty).
  void AttachSelect(const SelectHandler& onSelect);
  void DetachSelect();

 private:
  engine::ListenerId selectListener_ = 0;
  bool hasSelectListener_ = false;
};

}  // namespace QV::Inventory
