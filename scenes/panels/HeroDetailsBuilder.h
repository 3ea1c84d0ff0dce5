#pragma once
// The hero details screen (LobbyCharacter): its content (hidden until shown) with the rig's
// anchor, the portrait, the stat block (name, level, race, the EXP bar and text, attack,
// defence, health and the abilities), four hero toggles, one per race, each with its hero
// record, the select button, BACK and the arena defence list (a dragon list widget). The
// builder binds BACK to Back; the panel wires the toggles and the select button itself.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the screen below the canvas and answers its panel object (active, so the registry
// finds it).
engine::GameObject* BuildHeroDetails(engine::GameObject* canvas);

}  // namespace scenes
