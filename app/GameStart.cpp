/*
 * Registers what the engine can load and then loads one scene, either the game's own or a named
 * development scene. Both starts register before they load, and the game start also sets the pace
 * of the remote loads before its scene can ask for them.
 */
#include "app/GameStart.h"

#include <algorithm>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/RemoteAssets.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/content/RemoteContent.h"
#include "scenes/dev/DevScenes.h"

namespace app {

void StartGame(engine::Engine& engine) {
  scenes::RegisterAll(engine);
  PaceRemoteDownloads(kDownloadFrames);
  engine.LoadScene(scenes::kGame);
}

void StartDevScene(engine::Engine& engine, const std::string& name) {
  scenes::RegisterAll(engine);
  scenes::dev::RegisterDevScenes(engine);
  engine.LoadScene(name);
}

void PaceRemoteDownloads(int frames) {
  const LoadManager::ReferenceLists lists = content::ContentReferences();
  std::vector<assets::AssetReference> all = lists.dragons;
  all.insert(all.end(), lists.creeps.begin(), lists.creeps.end());
  all.insert(all.end(), lists.skills.begin(), lists.skills.end());
  const auto count = static_cast<long>(all.size());
  for (long i = 0; i < count; ++i) {
    // Using i + 1 makes the last reference due exactly at `frames`: 7 references over 180 frames
    // fall due at 25, 51, 77 and so on up to 180. With 400 references the first quotient is 0,
    // which the max below raises to frame 1.
    const long due = (i + 1) * frames / count;
    assets::RemoteAssets::Current().SetLoadFrames(all[static_cast<std::size_t>(i)].key,
                                                  static_cast<int>(std::max(1L, due)));
  }
}

}  // namespace app
