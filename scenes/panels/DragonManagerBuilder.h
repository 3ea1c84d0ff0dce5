#pragma once
// The dragon manager (LobbyDragon): its content (hidden until shown) with the dragon list, an
// expanded list behind the EXPAND button, the selected dragon's information side (rig anchor,
// name, class, badges, stats, body parts, ability bonuses, the notice for an empty
// collection) and two tabs: INFO (body parts and bonuses) and SKILLS (the three skill slots
// over an embedded skill choice, shown with its tab and without a close button of its own).
// The builder binds the tab buttons to OpenTab with their index, EXPAND, FORMATION (the
// formation editor, OnShowFormation) and BACK; the panel subscribes the cards and the slots
// itself.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the dragon manager below the canvas and answers its panel object (active, so the
// registry finds it).
engine::GameObject* BuildDragonManager(engine::GameObject* canvas);

}  // namespace scenes
