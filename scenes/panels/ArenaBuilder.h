#pragma once
// The arena screen (LobbyArena): its content (hidden until shown) with the title, the player's
// box (portrait, name, power, rank, the two ticket counters and the refresh counter), the
// opponent area with its card container (the opponent card kept as a template), the REFRESH,
// LOG, RANKING, PROFILE, DEFENSE, REWARDS and BACK buttons, the reward information popup, the
// battle log and ranking popups (each with its CLOSE), the pre-battle selection as a child
// panel with the arena's FIGHT button, and the layout handles. The builder binds every button
// but the two reward-info ones, which the panel binds on its first frame.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the arena below the canvas and answers its panel object (active, so the registry finds
// it). The hero details, when already built under the canvas, become its profile panel.
engine::GameObject* BuildArena(engine::GameObject* canvas);

}  // namespace scenes
