/*
 * Gives the item views their common parts: the content node to show or hide, the selection frame
 * and the single select handler. A reused view goes through DetachSelect on UnInstall and
 * AttachSelect on Install, so InvokeCallback reaches the handler of the latest load.
 */
#include "lobby/inventory/InventoryItemClient.h"

#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/ui/Image.h"

namespace QV::Inventory {

void InventoryItemClient::Show() {
  SetActive(contentNode, true);
}

void InventoryItemClient::Hide() {
  SetActive(contentNode, false);
}

void InventoryItemClient::Back() {
  throw std::logic_error("InventoryItemClient::Back is not implemented");
}

void InventoryItemClient::Next() {
  throw std::logic_error("InventoryItemClient::Next is not implemented");
}

// The empty bodies let a view override just the overload of its own kind.
void InventoryItemClient::Install(const InventoryItemServer<BodyPartMetadataServer>&, const SelectHandler&) {}
void InventoryItemClient::Install(const InventoryItemServer<SkillMetadataServer>&, const SelectHandler&) {}
void InventoryItemClient::Install(const InventoryItemServer<MiscMetadataServer>&, const SelectHandler&) {}

void InventoryItemClient::Select() {
  SetActive(frameSelected, true);
}

void InventoryItemClient::Deselect() {
  SetActive(frameSelected, false);
}

void InventoryItemClient::InvokeCallback() {
  OnSelectItem.Invoke(*this);
}

engine::Sprite InventoryItemClient::GetInventoryImage() const {
  return coreImage ? coreImage->sprite : engine::Sprite{};
}

void InventoryItemClient::AttachSelect(const SelectHandler& onSelect) {
  // Dropping the earlier listener first keeps repeated installs from stacking handlers; an empty
  // onSelect therefore leaves none attached.
  DetachSelect();
  if (!onSelect) return;
  selectListener_ = OnSelectItem.AddListener(onSelect);
  hasSelectListener_ = true;
}

void InventoryItemClient::DetachSelect() {
  // The flag, not the id, tells whether a listener exists, so a repeated detach does nothing.
  if (hasSelectListener_) OnSelectItem.RemoveListener(selectListener_);
  hasSelectListener_ = false;
}

}  // namespace QV::Inventory
