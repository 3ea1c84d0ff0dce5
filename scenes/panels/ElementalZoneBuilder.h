#pragma once
// The elemental zone of scene "Building", in the city canvas: its manager with the zone's
// popup container (the template of the elemental countdown icon, the building menu, the
// activation confirm and the detail popup), and the zone's layer
// with the five elemental buildings, one per element, each a button named by its code, and
// the layer the buildings make their icons in:
//
//   ElementalZoneUI/Popups/Cooldown, ActiveMenu, ConfirmActive, DetailPopup
//   ElementalZoneUI/ElementalZone/FIRE_TEMPLE ... WOOD_TEMPLE   (ElementalBuildingController:
//       Lock, Mask, Effect, CollectAnchor, TimerAnchor)
//   ElementalZoneUI/ElementalZone/Icons
//
// The manager stays active; the scene controller shows and hides "ElementalZone".
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace QV::Building {
class UI_ElementalZoneManage;
}

namespace scenes {

struct ElementalZone {
  QV::Building::UI_ElementalZoneManage* manage = nullptr;
  engine::GameObject* zoneRoot = nullptr;  // "ElementalZone"
};

ElementalZone BuildElementalZone(engine::GameObject* canvas, engine::Camera* mapCamera);

}  // namespace scenes
