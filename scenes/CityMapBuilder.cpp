/*
 * Builds the object tree of the resource zone and hands back its root and manager. BuildCityMap
 * works from the top down: the ground first, then the manager object, then the three mines and the
 * warehouse, then the slot groups, all parented under the manager. Each helper returns the object
 * or component it made, and BuildCityMap files it in one of the manager's two lists. The position
 * in those lists therefore follows the order of the calls.
 */
#include "scenes/CityMapBuilder.h"

#include <string>

#include "backend/records/CityEnums.h"
#include "city/BuildingCityManage.h"
#include "city/BuildingController.h"
#include "city/BuildingTapArea.h"
#include "city/ConstructButtonController.h"
#include "city/StorageController.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::Building::ResourceType;

// Changing this resizes the colliders of the mines and the warehouse together. The sprites keep
// their look, since their sizes are given separately where they are created.
constexpr engine::Vector2 kBuildingSize{2.0f, 2.0f};  // world units, the tap area too

// One row gives one building: code becomes the node's name, type goes to the controller, and
// position is local to the manager object.
struct ResourceSite {
  const char* code;
  ResourceType type;
  const char* sprite;
  engine::Vector3 position;
};

// Row order is also the order in listConstructNode: gold at 0, iron at 1, wood at 2, with the
// warehouse appended after them at 3.
constexpr ResourceSite kResourceSites[] = {
    {"GOLD_MINE", ResourceType::Gold, "building_gold_mine", {-4.5f, 1.5f, 0}},
    {"IRON_MINE", ResourceType::Iron, "building_iron_mine", {0.0f, 2.5f, 0}},
    {"LUMBER_MILL", ResourceType::Wood, "building_lumber_mill", {4.5f, 1.5f, 0}},
};
constexpr engine::Vector3 kWarehousePosition{0.0f, -2.0f, 0};

// The look children: the lock over a building not yet activated, the effect once it is.
void AddLook(GameObject* building, engine::Ref<GameObject>& lock, engine::Ref<GameObject>& effect) {
  // Both references are the controller's own fields, filled in place. The lock stays as created,
  // while the effect is switched off, so a new building starts in its locked look.
  GameObject* lockNode = GameObject::Create("Lock", building);
  lockNode->AddComponent<engine::SpriteRenderer>(engine::Sprite{"building_lock", {64, 64}});
  lock = lockNode;
  GameObject* effectNode = GameObject::Create("Effect", building);
  effectNode->AddComponent<engine::SpriteRenderer>(engine::Sprite{"building_smoke", {96, 96}});
  effectNode->SetActive(false);
  effect = effectNode;
}

// A tap area on go: the collider and the component that hands the tap to the building.
void AddTapArea(GameObject* go) {
  go->AddComponent<engine::BoxCollider2D>(kBuildingSize);
  go->AddComponent<QV::Building::BuildingTapArea>();
}

// Returns the outer node, not the building. The node carries the code and the position; its child
// "Building" carries the sprite, the collider and the controller, and sits at the node's origin.
GameObject* AddResourceBuilding(GameObject* manageObject, const ResourceSite& site) {
  GameObject* node = GameObject::Create(site.code, manageObject);
  node->transform().SetLocalPosition(site.position);
  GameObject* building = GameObject::Create("Building", node);
  auto* renderer = building->AddComponent<engine::SpriteRenderer>(engine::Sprite{site.sprite, {200, 200}});
  AddTapArea(building);
  auto* controller = building->AddComponent<QV::Building::BuildingController>();
  controller->buildingRenderer = renderer;
  controller->buildingResourceInfo.ResourceType = site.type;
  AddLook(building, controller->lockNode, controller->buildingEffect);
  return node;
}

// Unlike a mine, the sprite and the controller sit on the named node itself, and only the tap area
// is a child. The tag goes on that child because it is the object with the collider.
GameObject* AddWarehouse(GameObject* manageObject) {
  GameObject* node = GameObject::Create(QV::Building::StorageController::kNodeName, manageObject);
  node->transform().SetLocalPosition(kWarehousePosition);
  node->AddComponent<engine::SpriteRenderer>(engine::Sprite{"building_warehouse", {240, 200}});
  node->AddComponent<QV::Building::StorageController>();
  GameObject* tapArea = GameObject::Create("TapArea", node);
  tapArea->SetTag(QV::Building::StorageController::kTapTag);
  AddTapArea(tapArea);
  return node;
}

// The construct slots of one type: all hidden until the level opens them.
QV::Building::ConstructButtonController* AddSlots(GameObject* manageObject, const char* name, ResourceType type,
                                                  int count) {
  GameObject* group = GameObject::Create(name, manageObject);
  auto* slots = group->AddComponent<QV::Building::ConstructButtonController>();
  slots->resourceType = type;
  for (int i = 1; i <= count; ++i) {
    // Names count from 1 but the list counts from 0: with a count of 3, "Slot1" is
    // constructNode[0] and "Slot3" is constructNode[2].
    GameObject* slot = GameObject::Create("Slot" + std::to_string(i), group);
    slot->AddComponent<engine::SpriteRenderer>(engine::Sprite{"construct_slot", {96, 96}});
    slot->SetActive(false);
    slots->constructNode.emplace_back(slot);
  }
  return slots;
}

}  // namespace

CityMap BuildCityMap() {
  CityMap map;
  map.root = GameObject::Create("ResourceZone");
  GameObject* ground = GameObject::Create("Map", map.root);
  // The negative sorting order draws the ground behind sprites that have a higher one.
  ground->AddComponent<engine::SpriteRenderer>(engine::Sprite{"city_map", {1920, 1080}})->SetSortingOrder(-10);
  GameObject* manageObject = GameObject::Create("BuildingCityManage", map.root);
  map.manage = manageObject->AddComponent<QV::Building::BuildingCityManage>();
  for (const ResourceSite& site : kResourceSites) map.manage->listConstructNode.emplace_back(AddResourceBuilding(manageObject, site));
  map.manage->listConstructNode.emplace_back(AddWarehouse(manageObject));
  map.manage->listConstructButton.emplace_back(AddSlots(manageObject, "GoldSlots", ResourceType::Gold, 6));
  map.manage->listConstructButton.emplace_back(AddSlots(manageObject, "IronSlots", ResourceType::Iron, 3));
  map.manage->listConstructButton.emplace_back(AddSlots(manageObject, "WoodSlots", ResourceType::Wood, 3));
  return map;
}

}  // namespace scenes
