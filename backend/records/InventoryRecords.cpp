/*
 * Turns a miscellaneous item into the request that uses it.
 */
#include "backend/records/InventoryRecords.h"

namespace QV::Inventory {

SendInventoryAction SendInventoryAction::For(const InventoryItemServer<MiscMetadataServer>& item) {
  // front() needs a non-empty vector, hence the test.
  return SendInventoryAction{item.actions.empty() ? std::string() : item.actions.front(), InventoryTypeName(item.type),
                             item.data};
}

}  // namespace QV::Inventory
