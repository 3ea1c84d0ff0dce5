#pragma once
// How the app starts the game in an engine: the scenes and content registered, the remote
// bundles paced like downloads, and the home scene "Game" loaded (it activates in the next frame).
#include <string>

namespace engine {
class Engine;
}

namespace app {

// How long the app's simulated template downloads take in all, in frames of 1/60 s.
inline constexpr int kDownloadFrames = 180;

void StartGame(engine::Engine& engine);

// The game's scenes and content registered as for StartGame, the development scenes beside
// them, and the development scene `name` loaded instead of "Game" (no download pacing: the
// benches copy their rigs from the content on the spot).
void StartDevScene(engine::Engine& engine, const std::string& name);

// Spreads the completions of the loader's template references evenly over `frames` frames, in
// reference order, so the first-start bar is seen counting as it would over a network.
void PaceRemoteDownloads(int frames);

}  // namespace app
