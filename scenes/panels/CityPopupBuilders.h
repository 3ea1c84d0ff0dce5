#pragma once
// The city's building menu, activation confirm and detail popup, one of each per zone, made
// under a zone's popup container. Each panel stays active with its "Content" hidden until it
// shows, and freezes the map camera (whose CameraController it finds) while a popup shows.
//
//   ActiveMenu/Content: Title, DetailsButton, UpgradeButton, SkipButton
//       (DETAILS, UPGRADE and SKIP bound to the menu's three hand-overs)
//   ConfirmActive/Content: Title, Icon, Description, Costs/Gold, Iron, Wood, ActivateButton
//       (its caption the first child), CloseButton (Hide)
//       The elemental instance binds ActivateButton to ClickActiveBuilding; the resource
//       instance's button takes the action the zone hands over each time it opens.
//   DetailPopup/Content: Title, Icon, Description, Rows/Row0..Row2 (Title, Bar, Time),
//       Exp (the experience bar), CloseButton (Hide)
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace QV::Building {
class UI_ActiveMenu;
class UI_ConfirmActive;
class UI_DetailPopup;
}  // namespace QV::Building

namespace scenes {

// A static menu keeps its place instead of following its building over the map.
QV::Building::UI_ActiveMenu* BuildActiveMenu(engine::GameObject* parent, engine::Camera* mapCamera,
                                             engine::GameObject* canvas, bool isStatic);
QV::Building::UI_ConfirmActive* BuildConfirmActive(engine::GameObject* parent, engine::Camera* mapCamera,
                                                   bool elemental);
QV::Building::UI_DetailPopup* BuildDetailPopup(engine::GameObject* parent, engine::Camera* mapCamera);

}  // namespace scenes
