#pragma once
// Scenes are made by builder functions registered by name. Loading replaces the active
// scene at the next frame's activation step: every object of the old scene is destroyed
// except those marked to survive loads, the builder runs, then every Awake and OnEnable
// of the new scene runs before any Start.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {

class Scene;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

// The handle of an asynchronous scene load.
class AsyncOperation {
 public:
  // Rises over frames to 0.9 and stays there until activation is allowed; 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Raised once, right after the new scene is active (its Awakes have run).
  Event<AsyncOperation&> completed;

 private:
  friend class Engine;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();
  static void ReloadActiveScene();
  // Keeps a root object (and its tree) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace engine
