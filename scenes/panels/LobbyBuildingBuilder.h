#pragma once
// The city entry (LobbyBuilding) in the "Game" canvas, over the hub, hidden until the hub's
// city button shows it. It binds its buttons: RESOURCES and TEMPLES load the city into the
// resource or the elemental zone, CLOSE hides the entry (which shows the hub).
//
//   LobbyBuilding/Content/ResourceZoneButton, ElementalZoneButton, CloseButton
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildLobbyBuilding(engine::GameObject* canvas);

}  // namespace scenes
