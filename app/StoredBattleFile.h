#pragma once
// Watching a stored battle: a file holding a battle reply with its team and opponents
// (tools/devserver/fixtures/battles/ has two) put where scene "Battle" reads it, and the scene
// opened through the scene flow, as after a fight the server answered. The game's templates
// must have loaded (the first-start bar has run), or the units come without rigs.
#include <filesystem>
#include <string>

namespace app {

// Empty when the battle scene is on its way; else why the file could not be watched.
std::string WatchStoredBattle(const std::filesystem::path& file);

}  // namespace app
