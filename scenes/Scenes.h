#pragma once
// Registers the builders of every scene of the game with the engine.
namespace engine {
class Engine;
}

namespace scenes {

inline constexpr const char* kGame = "Game";
inline constexpr const char* kBattle = "Battle";
inline constexpr const char* kBuilding = "Building";

void RegisterAll(engine::Engine& engine);

}  // namespace scenes
