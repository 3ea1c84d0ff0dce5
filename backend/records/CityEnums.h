#pragma once
// The city's enumerations. BuildingType and SpendAction travel as their member names;
// ResourceType and BuildingState never leave the client.
#include <boost/describe/enum.hpp>

namespace QV::Building {

// ATTACK is an elemental building.
enum class BuildingType { ATTACK = 0, RESOURCE_GOLD = 1, RESOURCE_IRON = 2, RESOURCE_WOOD = 3, WAREHOUSE = 4 };
BOOST_DESCRIBE_ENUM(BuildingType, ATTACK, RESOURCE_GOLD, RESOURCE_IRON, RESOURCE_WOOD, WAREHOUSE)

enum class ResourceType { Vyre = 0, Gold = 1, Iron = 2, Wood = 3 };
BOOST_DESCRIBE_ENUM(ResourceType, Vyre, Gold, Iron, Wood)

// ACTIVE activates, UPGRADE upgrades a resource building or the warehouse, LVLUP levels an
// elemental building up, TIMESKIP finishes a running upgrade at once.
enum class SpendAction { ACTIVE = 0, LVLUP = 1, UPGRADE = 2, TIMESKIP = 3 };
BOOST_DESCRIBE_ENUM(SpendAction, ACTIVE, LVLUP, UPGRADE, TIMESKIP)

}  // namespace QV::Building

// A building's state on the map.
enum class BuildingState { UnActive = 0, Active = 1 };
BOOST_DESCRIBE_ENUM(BuildingState, UnActive, Active)
