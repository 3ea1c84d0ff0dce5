#pragma once
// The resource zone of scene "Building": a world map under "ResourceZone" with the resource
// zone's manager and its construct nodes, one per building code the dev server's fixture
// player owns, each holding its building:
//
//   ResourceZone/BuildingCityManage/GOLD_MINE/Building     (BuildingController, gold)
//   ResourceZone/BuildingCityManage/IRON_MINE/Building     (iron)
//   ResourceZone/BuildingCityManage/LUMBER_MILL/Building   (wood)
//   ResourceZone/BuildingCityManage/WH                     (StorageController; tap area "TapArea")
//   ResourceZone/BuildingCityManage/GoldSlots, IronSlots, WoodSlots   (construct slots, hidden)
//
// A building's object carries the collider a tap hits (a BuildingTapArea); each building has
// its "Lock" (shown until it is activated) and "Effect" (shown once it is) children.
namespace engine {
class GameObject;
}
namespace QV::Building {
class BuildingCityManage;
}

namespace scenes {

struct CityMap {
  engine::GameObject* root = nullptr;  // "ResourceZone"
  QV::Building::BuildingCityManage* manage = nullptr;
};

CityMap BuildCityMap();

}  // namespace scenes
