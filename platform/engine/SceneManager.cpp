/*
 * Passes scene calls on to whichever engine is current at the moment of the call, and keeps no
 * state of its own.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"

namespace engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  Engine::Current().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().IsSceneRegistered(name); }
void SceneManager::LoadScene(std::string_view name) { Engine::Current().LoadScene(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Engine::Current().LoadSceneAsync(name);
}
Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
// A reload is an ordinary load by the active scene's name, made through the same engine call as
// LoadScene.
void SceneManager::ReloadActiveScene() { Engine::Current().LoadScene(Engine::Current().activeScene().name()); }
void SceneManager::DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace engine
