#pragma once
// The lobby's top bar (UI_HUD) with the stamina widget (UI_StaminaInfo) on its stamina group.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the top bar below the canvas and answers its panel object. The stamina group starts
// hidden, so its countdown starts only once the bar is refreshed for a player with a hero.
engine::GameObject* BuildHud(engine::GameObject* canvas);

}  // namespace scenes
