/*
 * Looks up an item type's name by reflection; an undeclared value gives "".
 */
#include "backend/records/InventoryType.h"

#include <boost/describe/enum_to_string.hpp>

namespace QV::Inventory {

const char* InventoryTypeName(InventoryType type) { return boost::describe::enum_to_string(type, ""); }

}  // namespace QV::Inventory
