#pragma once
// The kinds of inventory items; they travel as their member names.
#include <boost/describe/enum.hpp>

namespace QV::Inventory {

enum class InventoryType {
  dragon_stone = 0,
  body_parts = 1,
  skill = 2,
  vyre_small_chest = 3,
  dragon_bodypart_rare_chest = 4,
  dragon_part_common = 5,
  dragon_part_uncommon = 6,
  dragon_part_rare = 7,
  gold = 8,
  vyre = 9,
};
BOOST_DESCRIBE_ENUM(InventoryType, dragon_stone, body_parts, skill, vyre_small_chest, dragon_bodypart_rare_chest,
                    dragon_part_common, dragon_part_uncommon, dragon_part_rare, gold, vyre)

// Declared with the inventory; nothing reads it.
enum class DragonPartBodyName { Tail = 0, ChestJade = 1, Claws = 2, Horn = 3, Eyes = 4, Rune = 5 };
BOOST_DESCRIBE_ENUM(DragonPartBodyName, Tail, ChestJade, Claws, Horn, Eyes, Rune)

// The member name of a type, as "type" carries it ("vyre_small_chest").
const char* InventoryTypeName(InventoryType type);

}  // namespace QV::Inventory
