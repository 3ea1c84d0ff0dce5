#pragma once
// The hub (LobbyMainMenu): hero header, header counters, the navigation buttons in three menu
// groups, the badges, the offer buttons, the promotion popup and the update prompt.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the hub below the canvas and answers its panel object. The panel object is active
// (so the registry finds it) with its content hidden until the hub is shown. The panel wires
// its own buttons on its first frame; the builder binds the ones only the scene reaches: the
// refresh, online-gift, mail and settings buttons and the promotion popup's two links.
engine::GameObject* BuildHub(engine::GameObject* canvas);

}  // namespace scenes
