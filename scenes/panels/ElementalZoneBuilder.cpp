/*
 * Assembles the city's elemental zone in dependency order: popups first, then the zone root, then
 * the manager component, then the temples that point back to it. One table of sites drives both
 * the temples and the codes handed to the level-up announcement, so a building added there reaches
 * both. The popups and the zone root are siblings below the manager's object, so hiding the zone
 * root leaves the popups and the manager untouched.
 */
#include "scenes/panels/ElementalZoneBuilder.h"

#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "city/ElementalBuildingController.h"
#include "city/UI_ElementalZoneManage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/panels/CityIconBuilders.h"
#include "scenes/panels/CityPopupBuilders.h"
#include "scenes/panels/CityUpgradeBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;

// One row per temple. The code serves twice, as the temple's object name and as its entry in the
// level-up list.
struct ElementalSite {
  const char* code;
  ::Element element;
  const char* sprite;
  engine::Vector2 position;
};
// Neighbours sit 250 apart across and alternate between 150 above and 150 below. With buttons 200
// wide that leaves a gap of 50 between columns, so no two temples overlap.
constexpr ElementalSite kElementalSites[] = {
    {"FIRE_TEMPLE", ::Element::Fire, "temple_fire", {-500, 150}},
    {"EARTH_TEMPLE", ::Element::Earth, "temple_earth", {-250, -150}},
    {"THUNDER_TEMPLE", ::Element::Thunder, "temple_thunder", {0, 150}},
    {"WATER_TEMPLE", ::Element::Water, "temple_water", {250, -150}},
    {"WOOD_TEMPLE", ::Element::Wood, "temple_wood", {500, 150}},
};

// An empty sprite name gives a bare object without an image; the pointer itself must not be null,
// as its first character is read.
GameObject* AddChildImage(const char* name, GameObject* parent, const char* sprite, bool shown) {
  GameObject* child = kit::UiObject(name, parent);
  if (sprite[0] != '\0') kit::AddImageTo(child, sprite, {160, 160});
  child->SetActive(shown);
  return child;
}

// The controller sits on the button's own object, so the look, the click target and the building
// state live and hide together. The manager must already exist, since its pointer is stored here.
QV::Building::ElementalBuildingController* AddTemple(GameObject* zone, const ElementalSite& site,
                                                     QV::Building::UI_ElementalZoneManage* manage) {
  ui::Button* button = kit::AddButton(site.code, zone, "", kit::ButtonLook{site.sprite, {200, 200}});
  GameObject* temple = button->gameObject();
  temple->transform().SetLocalPosition({site.position.x, site.position.y, 0});
  auto* building = temple->AddComponent<QV::Building::ElementalBuildingController>();
  building->button = button;
  building->BuildingElement = site.element;
  building->uiManage = manage;
  // Lock and mask start shown and the glow hidden, so a temple looks locked until its controller
  // changes that.
  building->lockNode = AddChildImage("Lock", temple, "building_lock", true);
  building->maskNode = AddChildImage("Mask", temple, "temple_mask", true);
  building->buildingEffect = AddChildImage("Effect", temple, "temple_glow", false);
  GameObject* collect = kit::UiObject("CollectAnchor", temple);
  // Anchors are relative to the temple: for FIRE_TEMPLE at (-500, 150) the collect anchor lands at
  // (-500, 270) and the timer anchor at (-500, 30) in the zone's layer.
  collect->transform().SetLocalPosition({0, 120, 0});
  building->collectAvatar = collect;
  GameObject* timer = kit::UiObject("TimerAnchor", temple);
  timer->transform().SetLocalPosition({0, -120, 0});
  building->timeUpgradeAvatar = timer;
  return building;
}

// Keeps the table's order, so the announcement's codes line up with the manager's building list.
std::vector<std::string> ElementalCodes() {
  std::vector<std::string> codes;
  for (const ElementalSite& site : kElementalSites) codes.emplace_back(site.code);
  return codes;
}

}  // namespace

ElementalZone BuildElementalZone(GameObject* canvas, engine::Camera* mapCamera) {
  ElementalZone made;
  GameObject* managerObject = kit::UiObject("ElementalZoneUI", canvas);
  GameObject* popups = kit::UiObject("Popups", managerObject);
  BuildCooldownTemplate(popups, mapCamera, canvas);
  // The temples are UI objects, so the menu keeps its place rather than following one.
  BuildActiveMenu(popups, mapCamera, canvas, true);
  BuildConfirmActive(popups, mapCamera, true);
  BuildDetailPopup(popups, mapCamera);
  // The upgrade popup, the skip popup, the leader list and the level-up announcement.
  BuildElementalUpgradePopup(popups);
  BuildSkipPopup(popups);
  BuildDragonList(popups);
  BuildLevelUp(popups, ElementalCodes());
  made.zoneRoot = kit::UiObject("ElementalZone", managerObject);
  GameObject* icons = nullptr;
  // The manager registers the container's panels as it wakes, so it is added once they exist.
  made.manage = managerObject->AddComponent<QV::Building::UI_ElementalZoneManage>();
  made.manage->uiBaseContainer = popups;
  // The manager's list follows the table: index 0 is the fire temple, index 4 the wood temple.
  for (const ElementalSite& site : kElementalSites)
    made.manage->listBuilding.emplace_back(AddTemple(made.zoneRoot, site, made.manage));
  // Made after the temples, so the icon layer is the zone root's last child.
  icons = kit::UiObject("Icons", made.zoneRoot);
  made.manage->iconUITransform = icons;
  return made;
}

}  // namespace scenes
