/*
 * Reads a whole file, parses it as a stored battle, puts the result where the battle scene finds
 * it and then asks the scene flow for that scene. Each failure returns its own message.
 */
#include "app/StoredBattleFile.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "backend/records/StoredBattle.h"
#include "battle/director/StoreBattle.h"
#include "frame/startup/SceneLoadManager.h"
#include "platform/json/JsonUtility.h"

namespace app {

std::string WatchStoredBattle(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return "cannot read " + file.string();
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<StoredBattle> stored = json::JsonUtility::FromJson<StoredBattle>(text);
  if (!stored) return file.string() + " holds no stored battle";
  // Checked before anything is stored, so a refusal leaves the previously stored battle in place.
  if (!SceneLoadManager::Active()) return "the game has not started its scene flow yet";
  battle::StoreBattle(*stored);
  SceneLoadManager::Instance()->LoadSceneBattle();
  return {};
}

}  // namespace app
