#pragma once
// RemoteAssets: the remote asset bundle stand-in, one per engine (Engine::Service). Content
// registers a template builder under a key; a load by reference completes on the main thread
// in a later frame with success and the template, or with failure. Templates are made once,
// outside every scene (GameObject::CreateTemplate), and survive scene loads; a second load of
// one key answers the same template.
//
// Tests choose the order and the failures: by default every load completes in the next frame,
// in request order; SetLoadFrames delays a key, SetFailing makes its loads fail. A callback
// that throws is logged and the other completions of the frame still run.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/engine/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace assets {

struct LoadResult {
  bool succeeded = false;
  engine::GameObject* asset = nullptr;  // the template; nullptr on failure
  std::string error;                    // why it failed; "" on success
};

class RemoteAssets {
 public:
  using Builder = std::function<engine::GameObject*()>;
  using Callback = std::function<void(const LoadResult&)>;

  RemoteAssets();  // registers with the current engine's frame loop
  RemoteAssets(const RemoteAssets&) = delete;
  RemoteAssets& operator=(const RemoteAssets&) = delete;

  // The stand-in of the current engine.
  static RemoteAssets& Current();

  // Content: the builder makes the template the first time its key is loaded.
  void Register(std::string key, Builder builder);
  bool Has(const std::string& key) const;
  std::vector<std::string> Keys() const;  // sorted

  // Starts a load; the callback runs on the main thread in a later frame. An unknown key
  // fails (with a warning in the log).
  void LoadAssetAsync(const AssetReference& reference, Callback onComplete);
  // Loads not completed yet.
  int pendingLoads() const;

  // ---- test controls ----
  // Frames from the request to the completion of this key's loads (at least 1; default 1).
  // A load takes the count set when it is requested.
  void SetLoadFrames(const std::string& key, int frames);
  // Failing is read when a load completes: it fails without making the template.
  void SetFailing(const std::string& key, bool failing);
  void ResetControls();

 private:
  struct Pending {
    std::string key;
    Callback onComplete;
    int dueFrame;  // the frame whose late step completes it
  };
  void Tick();  // completes the loads that are due, in request order
  void Complete(Pending& load);
  // The key's template, made by its builder on first use; nullptr (with `error` set) when
  // the key is unknown or its builder made nothing.
  engine::GameObject* TemplateFor(const std::string& key, std::string& error);

  std::map<std::string, Builder> builders_;
  std::map<std::string, engine::Ref<engine::GameObject>> templates_;
  std::map<std::string, int> loadFrames_;
  std::set<std::string> failing_;
  std::vector<Pending> pending_;  // request order
  engine::Engine* engine_;
};

}  // namespace assets
